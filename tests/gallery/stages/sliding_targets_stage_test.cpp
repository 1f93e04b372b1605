// Stage 2, sliding targets: the slide to the goal, the standing time, what can be hit,
// the repaint, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/sliding_targets_stage.h"
#include "gallery/stages/world_one_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = SlidingTargetsStage;

// Tests five rails, of which the even ones bring their target in from the left and the odd ones
// from the right. Slide puts a rail in motion towards a chosen goal without a spawn, and
// StepsUntilStanding then runs the stage until that target stops, which is where most tests begin
// their own count. A target passes from sliding to standing, and from there either leaves by
// itself or explodes when shot, and the rail is empty again. Step moves all rails at once, so a
// second sliding rail advances too.
class SlidingTargetsTest : public GalleryTest {
 protected:
  SlidingTargetsTest() {
    StartAndPlay(2);
    TakeSounds();
  }
  // Rail `i` sliding in from its side towards `goal`.
  stage::Rail& Slide(int i, int goal) {
    stage::Rail& r = stage::rails[static_cast<std::size_t>(i)];
    r.state = stage::kSliding;
    r.goalX = goal;
    // An odd rail is parked at 210 but slides in from 240, the same start that Spawn gives it. The
    // direction is left as the set-up made it.
    r.x = i % 2 == 0 ? 0 : 240;
    return r;
  }
  int StepsUntilStanding(const stage::Rail& r) {
    int steps = 0;
    // The limit of 100 turns a target that never stops into a failed check and not an endless
    // loop.
    while (r.state == stage::kSliding && steps < 100) {
      stage::Step();
      ++steps;
    }
    return steps;
  }
};

TEST_F(SlidingTargetsTest, TheSetUpParksFiveEmptyRails) {
  EXPECT_EQ(g.spawnPeriodMs, 30);
  EXPECT_EQ(g.stepPeriodMs, 60);
  EXPECT_EQ(g.bullets, 6);
  for (int i = 0; i < stage::kRailCount; ++i) {
    const stage::Rail& r = stage::rails[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.state, stage::kEmpty);
    EXPECT_EQ(r.x, i % 2 == 0 ? 0 : 210);
    EXPECT_EQ(r.y, 35 + 47 * i);
    EXPECT_EQ(r.direction, i % 2 == 0 ? 1 : -1);
  }
}

TEST_F(SlidingTargetsTest, EachSpawnFillsTheFirstEmptyRailWithAGoalInRange) {
  for (int n = 0; n < stage::kRailCount; ++n) stage::Spawn();
  for (int i = 0; i < stage::kRailCount; ++i) {
    const stage::Rail& r = stage::rails[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.state, stage::kSliding);
    EXPECT_EQ(r.x, i % 2 == 0 ? 0 : 240);
    EXPECT_GE(r.goalX, 20);
    EXPECT_LE(r.goalX, 189);
  }
  // This is a copy and not a reference, so it keeps the old goal if the sixth spawn should
  // overwrite the rail.
  const stage::Rail before = stage::rails[4];
  stage::Spawn();  // every rail busy: nothing changes
  EXPECT_EQ(stage::rails[4].goalX, before.goalX);
}

TEST_F(SlidingTargetsTest, ATargetStopsAtTheFirstPlaceWithinTwoPixelsOfItsGoal) {
  struct Case {
    int rail, goal, stopsAt, steps;
  };
  // Targets move 4 pixels a step. From 240 to 20 is 220 pixels, or 55 steps; a goal of 21 is met
  // at 20 after 5 steps, since 20 is within two pixels of it.
  for (const Case c : {Case{1, 20, 20, 55}, Case{0, 21, 20, 5}, Case{0, 189, 188, 47}, Case{3, 97, 96, 36}}) {
    const stage::Rail& r = Slide(c.rail, c.goal);
    EXPECT_EQ(StepsUntilStanding(r), c.steps) << "goal " << c.goal;
    EXPECT_EQ(r.state, stage::kStanding);
    EXPECT_EQ(r.x, c.stopsAt);
    EXPECT_EQ(r.width, world_one_sheet::kTargetFaceUp.w);
    EXPECT_TRUE(ShowsScene(world_one_sheet::kTargetFaceUp, r.x, r.y)) << "goal " << c.goal;
    // Exactly one sound belongs to a slide. Taking the list also empties it, so the next case
    // starts from nothing.
    EXPECT_EQ(TakeSounds(), std::vector<int>{SoundId::Launch});
  }
}

TEST_F(SlidingTargetsTest, AStandingTargetGoesOnThe26thStepAndOnThe21stBelowTenUnits) {
  // The pairs 10 and 9 lie on either side of the limit: at 10 units the target still stands after
  // 25 steps, at 9 it stands for 20.
  for (const auto& [timeLeft, lastStep] : {std::pair{30, 25}, std::pair{10, 25}, std::pair{9, 20}}) {
    g.timeLeft = timeLeft;
    const stage::Rail& r = Slide(0, 100);
    StepsUntilStanding(r);
    for (int n = 0; n < lastStep; ++n) stage::Step();
    EXPECT_EQ(r.state, stage::kStanding) << timeLeft;
    stage::Step();
    EXPECT_EQ(r.state, stage::kEmpty) << timeLeft;
    EXPECT_EQ(r.x, 0);
    // The place is given as 100 because r.x is already back at 0. The goal of 100 is a multiple of
    // 4, so the target stood exactly there.
    EXPECT_TRUE(ShowsBackground(100, r.y, 23, 32));
  }
}

TEST_F(SlidingTargetsTest, OnlyAStandingTargetIsHitAndItExplodesForEightSteps) {
  stage::Rail& r = Slide(2, 100);
  stage::Step();
  Tap(r.x + 1, r.y + 10);  // still sliding: the bullet counts, nothing is hit
  EXPECT_EQ(g.hits, 0);
  StepsUntilStanding(r);
  Tap(r.x + 20, r.y + 30);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 50);
  EXPECT_EQ(r.state, stage::kExplodingFirst);
  EXPECT_EQ(r.width, 32);
  Tap(r.x + 10, r.y + 10);  // exploding: nothing more
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.misses, 0);
  // Sets the counters to zero so that the eight steps are counted from a known start.
  stage::explosionCounters = {};
  for (int n = 0; n < 8; ++n) stage::Step();
  EXPECT_EQ(r.state, stage::kExploded);
  // The eighth step ends the explosion, and a ninth is needed to clear the picture and free the
  // rail.
  stage::Step();
  EXPECT_EQ(r.state, stage::kEmpty);
  EXPECT_TRUE(ShowsBackground(100, r.y, 32, 32));
}

TEST_F(SlidingTargetsTest, ARepaintMovesSlidingTargetsOnAndShowsStandingOnes) {
  const stage::Rail& sliding = Slide(0, 150);
  const stage::Rail& standing = Slide(1, 200);
  StepsUntilStanding(standing);
  // Rail 1 needs 10 steps from 240 to 200, and in that time rail 0 has come to 40, still far from
  // 150. A repaint therefore finds one sliding and one standing target, and moves the first on by
  // a full step.
  const int x = sliding.x;
  RepaintNow();
  EXPECT_EQ(sliding.x, x + 4);
  EXPECT_TRUE(ShowsScene(world_one_sheet::kTargetFaceUp, standing.x, standing.y));
}

TEST_F(SlidingTargetsTest, ShootingEveryStandingTargetPassesTheStage) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Rail& r : stage::rails) {
      if (r.state != stage::kStanding) continue;
      if (g.bullets == 0) Tap(220, 10);
      Tap(r.x + 11, r.y + 12);
    }
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_GE(g.hits, 40);
  EXPECT_EQ(g.misses, 0);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(SlidingTargetsTest, ShootingTooLittleFailsTheStage) {
  int shot = 0;
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Rail& r : stage::rails) {
      // The gun is never refilled here, so the six bullets run out before the limit of ten shots
      // is reached.
      if (r.state != stage::kStanding || shot >= 10 || g.bullets == 0) continue;
      Tap(r.x + 11, r.y + 12);
      ++shot;
    }
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.hits, 6);  // no reload after the sixth bullet
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
