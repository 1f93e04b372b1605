// The hole in play: its HoleModel, the pin and tee, the yard scale that turns the course's
// yardages into model units, and the whole 3-D view (sky, distant ground, terrain, trees,
// flag, markers) rendered into the back buffer. And the camera that follows the ball.
#pragma once

#include "golf/engine/hole_model.h"
#include "golf/engine/math3d.h"

namespace teevale2 {

class Ball;
class GolfCamera;
class GolfDisplay;
struct TxrPicture;

// The practice green's scale: the float with bits 0x408907DA.
inline constexpr float kPracticeYardScale = 4.2822084f;

class CourseScene {
 public:
  CourseScene();
  // Looks up the ground tile and the hole's pictures.
  void FindPictures(GolfDisplay& display);

  // Loads hole `index` (0 to 17; the practice green in practice putting) of the course in
  // play. False when the hole is refused (missing, not fitting, tee on the pin, or no
  // length in the course's table): the scene then holds no hole.
  bool LoadHole(int index);
  void Update() {}
  // Sky, distant ground, a cleared z-buffer, then the hole through the camera's view.
  void Render(GolfDisplay& display, const Ball& ball, const GolfCamera& camera);

  HoleModel hole;
  Matrix4 modelMatrix;
  float yardScale = 1;
  MotionState pin;
  MotionState tee;
  const std::int32_t* par = nullptr;
  const std::int32_t* yards = nullptr;
  const TxrPicture* groundTile = nullptr;  // "m_fairway.txr"
  int mapBounds[4] = {0, 0, 0, 0};         // for MenuPanel::mapBounds: x, z, width, depth
};

}  // namespace teevale2
