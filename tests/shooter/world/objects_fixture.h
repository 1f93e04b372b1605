// A world at the start of play for the object tests: empty lists, the default view, a
// fresh craft and progress, normal difficulty, no input, the seeded random numbers and
// the tables of angles and glow sprites.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fixture_pictures.h"

#include "handheld/crt.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sine_cosine_table.h"
#include "shooter/world/glow_sprites.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/spawn_object.h"
#include "shooter/world/world_rules.h"
#include "world_probe.h"

namespace korvane::testing {

class ObjectsTest : public WorldTest {
 protected:
  ObjectsTest() {
    device_.emplace(std::vector<FixturePicture>{});
    FillSineCosineTable();
    MakeGlowSprites();
    ResetWorld();
  }
  ~ObjectsTest() override { ResetWorld(); }

  std::optional<FixturePictures> device_;

  static void ResetWorld() {
    DestroyAllObjects();
    gPlayView = {};
    gGameProgress = {};
    gPlayerShip = PlayerShip{};
    gCraftGlows = {};
    gInputState = {};
    gDataFile.difficulty = kNormal;
    gFrameCounter = 0;
    ResetVolleyPhases();
    handheld::crt::srand(1);
  }

  // The objects of a group, head first.
  static std::vector<GameObject*> InGroup(std::int32_t group) {
    std::vector<GameObject*> objects;
    for (GameObject* o = GroupList(group); o != nullptr; o = o->next) objects.push_back(o);
    return objects;
  }
  static int CountKind(std::int32_t group, std::int32_t kind) {
    int n = 0;
    for (GameObject* o : InGroup(group)) n += o->kind == kind ? 1 : 0;
    return n;
  }
  template <typename T>
  static T* Spawn(std::int32_t kind) {
    return dynamic_cast<T*>(SpawnObject(kind, 0, 0));
  }
  // An enemy placed at (x, y, z), still.
  static ScriptedEnemy* Enemy(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t z) {
    auto* enemy = Spawn<ScriptedEnemy>(kind);
    enemy->x = x, enemy->y = y, enemy->z = z;
    enemy->vx = enemy->vy = enemy->vz = 0;
    return enemy;
  }
  // The craft active in the middle at its playing depth.
  static PlayerShip& ActiveCraft(std::int32_t craft = 0, std::int32_t level = 0) {
    PlayerShip& ship = gPlayerShip;
    ship.craft = craft;
    ship.x = 74, ship.y = 100, ship.z = 650;
    ship.width = 92, ship.height = 110, ship.depth = 140;
    ship.insetX = 40, ship.insetY = 43, ship.insetZ = 0;
    ship.state = kActive;
    SetWeaponLevel(ship, level);
    return ship;
  }
};

}  // namespace korvane::testing
