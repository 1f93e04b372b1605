// The idle scheduler: each scene's timers in their order, each at most once a call, on a
// virtual clock; nothing while no stage runs; a scene change stops the rest of a call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_module.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

std::vector<std::string> g_calls;
bool g_stepEndsStage = false;
bool g_stepChangesScene = false;

void Spawn() { g_calls.push_back("spawn"); }
void Step() {
  g_calls.push_back("step");
  if (g_stepEndsStage) g.stageRunning = 0;
  if (g_stepChangesScene) g.scene = SceneCode::GameOver;
}
void Holes() { g_calls.push_back("holes"); }
void Countdown() { g_calls.push_back("countdown"); }

// Rows shaped like the real ones: a plain stage, a stage that steps before it spawns, and
// one whose first three timers run only while the stage runs.
const StageModule kFakes[] = {
    {2, nullptr, {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(1200, Countdown)}, 3},
    {31, nullptr, {AtStepPeriod(Step), AtSpawnPeriod(Spawn), Every(100, Holes), Every(1200, Countdown)}, 4},
    {22, nullptr,
     {AtSpawnPeriod(Spawn, true), AtStepPeriod(Step, true), Every(100, Holes, true), Every(1200, Countdown)}, 4},
    {61, nullptr, {AtSpawnPeriod(nullptr), AtStepPeriod(Step), Every(100, Holes), Every(1200, Countdown)}, 4},
};

class IdleSchedulerTest : public GalleryTest {
 protected:
  IdleSchedulerTest() : GalleryTest(false) {
    SetStageModules(kFakes);
    g_calls.clear();
    g_stepEndsStage = false;
    g_stepChangesScene = false;
    g.stageRunning = 1;
    g.spawnPeriodMs = 30;
    g.stepPeriodMs = 60;
  }
  std::vector<std::string> Tick() {
    g_calls.clear();
    RunIdleTick();
    return g_calls;
  }
  using Calls = std::vector<std::string>;
};

TEST_F(IdleSchedulerTest, EveryTimerFiresInTheFirstCallThenAtItsPeriodAtMostOnceACall) {
  g.scene = 2;
  EXPECT_EQ(Tick(), (Calls{"spawn", "step", "countdown"}));
  EXPECT_EQ(Tick(), Calls{});
  Wait(30);
  EXPECT_EQ(Tick(), Calls{"spawn"});
  Wait(30);
  EXPECT_EQ(Tick(), (Calls{"spawn", "step"}));
  // A long gap (a pause, the game in the background) runs each timer once, not to catch up.
  Wait(5000);
  EXPECT_EQ(Tick(), (Calls{"spawn", "step", "countdown"}));
  // The periods are read when tested: a stage may shorten them as it runs.
  g.stepPeriodMs = 10;
  Wait(10);
  EXPECT_EQ(Tick(), Calls{"step"});
}

TEST_F(IdleSchedulerTest, TheTableOrderHoldsPerScene) {
  g.scene = 31;
  EXPECT_EQ(Tick(), (Calls{"step", "spawn", "holes", "countdown"}));
  g.scene = 61;  // the spawn timer only takes its time
  EXPECT_EQ(Tick(), (Calls{"step", "holes", "countdown"}));
}

TEST_F(IdleSchedulerTest, NothingRunsAndNoClockMovesWhileNoStageRuns) {
  g.scene = 2;
  g.stageRunning = 0;
  Wait(2000);
  EXPECT_EQ(Tick(), Calls{});
  EXPECT_EQ(gSchedule.stageLastFire[2], (std::array<DWORD, kMaxStageTimers>{}));
  g.scene = SceneCode::TitleMenu;  // scenes without a row do nothing either
  g.stageRunning = 1;
  EXPECT_EQ(Tick(), Calls{});
}

TEST_F(IdleSchedulerTest, AStepThatEndsTheStageSkipsTheGuardedTimersButNotTheCountdown) {
  g.scene = 22;
  g_stepEndsStage = true;
  EXPECT_EQ(Tick(), (Calls{"spawn", "step", "countdown"}));
  // The skipped timer still took its reading.
  EXPECT_NE(gSchedule.stageLastFire[22][2], 0u);
}

TEST_F(IdleSchedulerTest, AnOperationThatChangesTheSceneEndsTheCallForTheOldScene) {
  g.scene = 31;
  g_stepChangesScene = true;
  EXPECT_EQ(Tick(), Calls{"step"});
  for (int i = 0; i < 4; ++i) EXPECT_NE(gSchedule.stageLastFire[31][static_cast<std::size_t>(i)], 0u) << i;
}

TEST(ElapsedAtLeastTest, CountsAcrossTheTickCountsWrap) {
  EXPECT_TRUE(ElapsedAtLeast(5, 0xFFFFFFF0u, 21));
  EXPECT_FALSE(ElapsedAtLeast(5, 0xFFFFFFF0u, 22));
  EXPECT_TRUE(ElapsedAtLeast(1000, 0, 1000));
  EXPECT_FALSE(ElapsedAtLeast(999, 0, 1000));
}

// The intro: frames 1 to 61 every 40 ms, the title menu in the tick that drew frame 61,
// and the counter never reset.
TEST_F(GalleryTest, TheIntroRunsSixtyOneFramesAndChangesSceneInTheLast) {
  ASSERT_EQ(g.scene, SceneCode::Intro);
  Wait(40);
  for (int frame = 1; frame <= 60; ++frame) {
    RunIdleTick();
    RunIdleTick();  // a second call in the same millisecond draws nothing
    ASSERT_EQ(g.introFrame, frame);
    Wait(40);
  }
  EXPECT_EQ(g.scene, SceneCode::Intro);
  RunIdleTick();
  EXPECT_EQ(g.introFrame, 61);
  EXPECT_NE(g.scene, SceneCode::Intro);
  RunFor(1000);
  EXPECT_EQ(g.introFrame, 61);
}

}  // namespace
}  // namespace tumbalo::testing
