// The two script runners on small fixture scripts: which records run on which tick and
// in what order, what a spawn record makes, and when an enemy's script stands still.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/script_runner.h"
#include "shooter/world/stage_script.h"
#include "fixture_pictures.h"
#include "world_probe.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

class StageRunnerTest : public WorldTest {
 protected:
  StageRunnerTest() { Start(nullptr); }
  ~StageRunnerTest() override { SetStageScript(nullptr); }
  FixturePictures device_{{}};  // spawning reads the enemy sheets
  static void Start(const std::int32_t* script) {
    SetStageScript(script);
    gStageScriptCursor = 0;
    gFrameCounter = 0;
  }
  static void RunTo(std::int32_t lastFrame) {
    for (; gFrameCounter <= lastFrame; ++gFrameCounter) RunStageScript();
  }
  // The enemies on the list, oldest first (the list keeps the newest at its head).
  static std::vector<GameObject*> Enemies() {
    std::vector<GameObject*> enemies;
    for (GameObject* o = GroupList(kGroupEnemies); o != nullptr; o = o->next) enemies.insert(enemies.begin(), o);
    return enemies;
  }
};

TEST_F(StageRunnerTest, RecordsOfOneTickRunInListOrderAndLaterOnesWaitForTheirFrame) {
  const std::int32_t script[] = {
      0, 200000, 7, 30021, 10, 20, 3000, 0, 0, 0,  //
      0, 200000, 7, 30025, 30, 40, 4000, 1, 1, 0,  //
      0, 200001, 3, 100, 150, 200,                 //
      3, 200001, 3, 130, 160, 400,                 //
      -1, 0, 0};
  Start(script);
  RunTo(2);
  const std::vector<GameObject*> enemies = Enemies();
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_EQ(enemies[0]->kind, 30021);
  EXPECT_EQ(enemies[1]->kind, 30025);
  EXPECT_EQ(gPlayView.focal, 200);
  RunTo(5);
  EXPECT_EQ(gPlayView.vanishX, 130);
  EXPECT_EQ(gPlayView.focal, 400);
  EXPECT_EQ(gStageScriptCursor, 10 + 10 + 6 + 6);
}

TEST_F(StageRunnerTest, ASpawnIsPlacedMirroredAndActivated) {
  const std::int32_t script[] = {0, 200000, 7, 30021, -480, -340, 6000, 1, 0, 0,  //
                                 0, 200000, 7, 29000, 0, 0, 0, 0, 0, 0,         // no such kind: nothing
                                 -1, 0, 0};
  Start(script);
  RunTo(0);
  const std::vector<GameObject*> enemies = Enemies();
  ASSERT_EQ(enemies.size(), 1u);
  const GameObject& e = *enemies[0];
  EXPECT_EQ(std::vector<std::int32_t>({e.x, e.y, e.z, e.mirrorX, e.mirrorY, e.state}),
            std::vector<std::int32_t>({-480, -340, 6000, 1, 0, kActive}));
}

TEST_F(StageRunnerTest, ARecordWhoseFrameHasPassedStopsTheScriptForGood) {
  const std::int32_t script[] = {5, 200001, 3, 1, 2, 300, 9, 200001, 3, 4, 5, 500, -1, 0, 0};
  Start(script);
  gFrameCounter = 6;  // frame 5 was missed
  RunTo(20);
  EXPECT_EQ(gPlayView.focal, 600);
  EXPECT_EQ(gStageScriptCursor, 0);
}

TEST_F(StageRunnerTest, TheClearCommandEndsTheStageUnlessTheGameIsOver) {
  const std::int32_t script[] = {0, 200002, 0, -1, 0, 0};
  for (std::int32_t before : {kPlaying, kGameOver}) {
    gPlayView.status = before;
    Start(script);
    RunTo(0);
    EXPECT_EQ(gPlayView.status, before == kPlaying ? kStageClear : kGameOver);
  }
}

// An enemy that writes down each command its script gives it.
class Recorder : public ScriptedEnemy {
 public:
  void OnScriptCommand(std::int32_t opcode, const std::int32_t* a) override {
    commands.push_back(std::to_string(opcode) + ":" + std::to_string(a[0]));
    // A fixture "rewind" command puts the cursor back on itself: a list that would spin
    // forever inside one tick.
    if (opcode == 100009) scriptCursor -= 4;
  }
  std::vector<std::string> commands;
};

TEST(EnemyRunner, ItRunsTheRecordsDueAtItsAgeInOrderAndOnlyWhileActive) {
  const std::int32_t script[] = {0, 100000, 3, 1, 0, 0,  //
                                 0, 100002, 3, 2, 0, 3,  //
                                 2, 100008, 1, 90,       //
                                 -1, 0, 0};
  Recorder enemy;
  enemy.scriptRecords = script;
  enemy.state = kActive;
  RunEnemyScript(enemy);
  EXPECT_THAT(enemy.commands, ElementsAre("100000:1", "100002:2"));
  EXPECT_EQ(enemy.scriptCursor, 12);
  enemy.age = 1;
  RunEnemyScript(enemy);
  enemy.age = 2;
  enemy.state = 20;  // a dying boss: its script stands still
  RunEnemyScript(enemy);
  EXPECT_EQ(enemy.commands.size(), 2u);
  EXPECT_EQ(enemy.scriptCursor, 12);
  enemy.state = kActive;
  RunEnemyScript(enemy);
  EXPECT_THAT(enemy.commands, ElementsAre("100000:1", "100002:2", "100008:90"));
  RunEnemyScript(enemy);  // at the end record nothing more runs
  EXPECT_EQ(enemy.commands.size(), 3u);
}

// A loop through the runner with the enemy's own commands: count 1 runs its stretch
// twice, the age goes back with each jump, and the record jumped to runs in the same tick.
TEST(EnemyRunner, ALoopRunsItsStretchCountPlusOneTimesWithTheAgeGoingBack) {
  const std::int32_t script[] = {2, 100008, 1, 50,       // shot speed: counts the runs
                                 4, 100006, 2, 2, 1,     // back to 2, once
                                 5, 100000, 3, 1, 2, 3,  // after the loop
                                 -1, 0, 0};
  ScriptedEnemy enemy;
  enemy.scriptRecords = script;
  enemy.state = kActive;
  std::vector<std::int32_t> speedSetAt;
  for (int tick = 0; tick < 12; ++tick) {
    enemy.shotSpeed() = 0;
    RunEnemyScript(enemy);
    if (enemy.shotSpeed() == 50) speedSetAt.push_back(tick);
    ++enemy.age;
  }
  // Ages 2, 3, 4 -> 2 (runs again at once), 3, 4 -> on; then 5 sets the velocity.
  EXPECT_THAT(speedSetAt, ElementsAre(2, 4));
  EXPECT_EQ(enemy.loopActive, 0);
  EXPECT_EQ(enemy.vz, 3);
  EXPECT_EQ(enemy.age, 12 - 2);
}

TEST(EnemyRunner, MirroringAppliesWhenAVelocityIsSetNotLater) {
  const std::int32_t script[] = {0, 100000, 3, 8, 5, -60, 1, 100000, 3, 8, 5, -60, -1, 0, 0};
  ScriptedEnemy enemy;
  enemy.scriptRecords = script;
  enemy.state = kActive;
  RunEnemyScript(enemy);
  enemy.mirrorX = 1;  // placed mirrored after its first command
  EXPECT_EQ(enemy.vx, 8);
  enemy.age = 1;
  RunEnemyScript(enemy);
  EXPECT_EQ(std::vector<std::int32_t>({enemy.vx, enemy.vy, enemy.vz}), std::vector<std::int32_t>({-8, 5, -60}));
}

TEST_F(StageRunnerTest, AnEnemySpawnedOnATickRunsItsFirstRecordsOnThatTick) {
  const std::int32_t script[] = {0, 200000, 7, 30021, 0, 0, 5000, 1, 0, 0, -1, 0, 0};
  Start(script);
  RunStageScript();
  RunEnemyScripts();
  const std::vector<GameObject*> enemies = Enemies();
  ASSERT_EQ(enemies.size(), 1u);
  // The small fighter drifts sideways (mirrored here) while it approaches.
  EXPECT_EQ(std::vector<std::int32_t>({enemies[0]->vx, enemies[0]->vz}), std::vector<std::int32_t>({-8, -60}));
}

TEST(EnemyRunner, AListThatSpinsInOneTickIsCutOff) {
  const std::int32_t script[] = {0, 100009, 1, 7, -1, 0, 0};
  Recorder enemy;
  enemy.scriptRecords = script;
  enemy.state = kActive;
  RunEnemyScript(enemy);
  EXPECT_EQ(enemy.commands.size(), static_cast<std::size_t>(kMaxCommandsPerTick));
}

TEST(EnemyRunner, AnEnemyWithoutAScriptIsLeftAlone) {
  Recorder enemy;
  enemy.state = kActive;
  RunEnemyScript(enemy);
  EXPECT_TRUE(enemy.commands.empty());
}

}  // namespace
}  // namespace korvane::testing
