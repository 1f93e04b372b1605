// Each stage played through its script with a craft that only sits there: everything the
// stage sends comes and goes, the boss arrives last and stays in the fight, keeps firing
// for as long as it lives, and its death clears the stage.
#include <gtest/gtest.h>

#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sine_cosine_table.h"
#include "shooter/world/kind_catalogue.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/scripts/script_tables.h"
#include "shooter/world/stage_script.h"
#include "fixture_pictures.h"
#include "world_probe.h"

namespace korvane::testing {
namespace {

class StageCourseTest : public WorldTest {
 protected:
  StageCourseTest() { FillSineCosineTable(); }  // the turns of fans and spreads
  ~StageCourseTest() override { SetStageScript(nullptr); }
  // One tick of the world without the craft's control, collision or drawing.
  static void Tick() {
    RunStageScript();
    MoveAllObjects();
    RunEnemyScripts();
    ThinkAllObjects();
    FlushReleaseList();
    ++gFrameCounter;
  }
  static Boss* StageBoss() {
    for (GameObject* o = GroupList(kGroupEnemies); o != nullptr; o = o->next) {
      auto* boss = dynamic_cast<Boss*>(o);
      if (boss != nullptr && boss->stageBoss != 0) return boss;
    }
    return nullptr;
  }
  static int Count(std::int32_t group) {
    int n = 0;
    for (GameObject* o = GroupList(group); o != nullptr; o = o->next) ++n;
    return n;
  }
  FixturePictures device_{{}};
};

TEST_F(StageCourseTest, EachStageRunsToItsBossWhoFightsOnUntilBeatenAndThenClearsTheStage) {
  constexpr std::int32_t kFightTicks = 2500;  // well past any boss's whole cycle
  for (std::int32_t stage = 0; stage < scripts::kStageCount; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    Reset();
    gPlayerShip = PlayerShip{};
    gPlayerShip.x = 84, gPlayerShip.y = 110, gPlayerShip.z = 650;
    gPlayerShip.width = 72, gPlayerShip.height = 90, gPlayerShip.depth = 140;
    gPlayerShip.state = kActive;
    SetStageScript(StageScriptFor(stage));
    gStageScriptCursor = 0;
    gFrameCounter = 0;
    int mostObjects = 0;
    Boss* boss = nullptr;
    while (boss == nullptr && gFrameCounter < 4000) {
      Tick();
      boss = StageBoss();
      mostObjects = std::max(mostObjects, Count(kGroupEnemies) + Count(kGroupEnemyFire) + Count(kGroupEffects));
    }
    ASSERT_NE(boss, nullptr);
    const std::int32_t shotsBefore = Count(kGroupEnemyFire);
    int fired = 0;
    for (int t = 0; t < kFightTicks; ++t) {
      Tick();
      ASSERT_EQ(StageBoss(), boss) << "the boss left the fight at age " << boss->age;
      ASSERT_EQ(boss->state, kActive);
      fired = std::max(fired, Count(kGroupEnemyFire) - shotsBefore);
      mostObjects = std::max(mostObjects, Count(kGroupEnemies) + Count(kGroupEnemyFire) + Count(kGroupEffects));
    }
    EXPECT_GT(fired, 0) << "the boss never fired";
    // Shots and missiles come and go: nothing piles up in the air.
    EXPECT_LT(mostObjects, 300);
    boss->OnMessage(kMsgHit, 0, boss->hitPoints);
    for (int t = 0; t < 200 && gPlayView.status != kStageClear; ++t) Tick();
    EXPECT_EQ(gPlayView.status, kStageClear);
  }
}

}  // namespace
}  // namespace korvane::testing
