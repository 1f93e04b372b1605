// The scenery of each stage: pools of static objects (clouds, rocks, towers, asteroids,
// moons, far ships, the fortress's corridor frames) that fly toward the viewer and are
// recycled far away once they pass it. They are made once and never released.
#pragma once

#include <cstdint>
#include <vector>

#include "shooter/world/object_classes.h"

namespace korvane {

// A scenery object: frame 0 of its picture in its box. Once it has passed the viewer it
// comes back far away on half the ticks, at ground height.
class SceneryObject : public ScriptedEnemy {
 public:
  SceneryObject();
  // Flies by its velocity while active.
  void Move() override;
  // Recycles the object once it has passed the viewer.
  void Think() override;
  // 1002 activates and 1004 deactivates; scenery is never released.
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  void Draw() override;

 protected:
  // Puts a recycled object back into the distance.
  virtual void Recycle();
};

// The fortress's frames: a passed frame returns 9200 deeper in the same screen place.
class LoopingScenery : public SceneryObject {
 protected:
  void Recycle() override;
};

// Asteroids and moons: come back anywhere, at a new speed.
class DriftingScenery : public SceneryObject {
 protected:
  void Recycle() override;
};

// Clouds: the whole picture scaled into the box, come back anywhere in the sky.
class FullImageScenery : public SceneryObject {
 public:
  void Draw() override;

 protected:
  void Recycle() override;
};

// Where a passed object is recycled, and the depth it comes back at.
inline constexpr std::int32_t kSceneryNearest = 200;
inline constexpr std::int32_t kSceneryFarthest = 13800;
inline constexpr std::int32_t kLoopLength = 9200;

// The current stage's scenery in the order the move and think passes take it: the pools
// of each row of the stage interleaved by object number.
const std::vector<SceneryObject*>& StageScenery(std::int32_t stageIndex);
// The same in the order they are drawn (the stage by Jupiter draws its big ship first).
const std::vector<SceneryObject*>& StageSceneryDrawOrder(std::int32_t stageIndex);

}  // namespace korvane
