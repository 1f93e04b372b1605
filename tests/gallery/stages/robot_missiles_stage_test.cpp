// Stage 22, robot missiles: the missile's rise and the bomb's growth to the failing step,
// the robot's walk and its one missile, what a shot strikes first, and the stage played
// to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/robot_missiles_stage.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = RobotMissilesStage;

// Sets up missiles and robots by writing whole structs into the stage's slots, then counts steps
// to pin down when each change of state falls. A missile in state 1 rises, in state 2 it is a
// growing bomb that fails the stage if left alone, and a shot puts it in state 4. A robot walks in
// state 1, fires once at its own step and turns to state 2 when struck. The full plays at the end
// run on the idle tick, with and without shooting.
class RobotMissilesTest : public GalleryTest {
 protected:
  RobotMissilesTest() {
    StartAndPlay(22);
    TakeSounds();
  }
  static stage::Missile& Rising(int slot, int x, int y) {
    stage::Missile& m = stage::missiles[static_cast<std::size_t>(slot)];
    m = stage::Missile{1, x, y, 160, 306, 8, 34, 8, 34, 0, 12, 0, 7, 1};
    return m;
  }
  static stage::Robot& Walker(int slot, int x, int movesRight, int fireStep) {
    stage::Robot& r = stage::robots[static_cast<std::size_t>(slot)];
    r = stage::Robot{1, movesRight, x, 200, 32, 28, 0, 369, 0, fireStep};
    return r;
  }
};

TEST_F(RobotMissilesTest, AMissileRisesInShrinkingPhasesThenFallsBackAsAGrowingBomb) {
  stage::Missile& m = Rising(0, 100, 200);
  struct Mark {
    int steps, y, phase, frameX, height;
  };
  // 84, 36, 15, 4 and 0 pixels over phases of 7, 6, 5, 4 and 3 steps.
  const std::vector<Mark> marks{{7, 116, 1, 176, 28}, {13, 80, 2, 192, 21}, {18, 65, 3, 208, 18}, {22, 61, 4, 224, 15}};
  int done = 0;
  for (const Mark& mark : marks) {
    // The marks hold total steps, so done carries over: after the first mark at 7, the second at
    // 13 runs 6 more. Those 6 steps lift the missile from 116 to 80, or 6 pixels a step.
    for (; done < mark.steps; ++done) stage::Step();
    EXPECT_EQ(m.y, mark.y) << mark.steps;
    EXPECT_EQ(m.phase, mark.phase);
    EXPECT_EQ(m.frameX, mark.frameX);
    EXPECT_EQ(m.sourceHeight, mark.height);
    EXPECT_EQ(m.state, 1);
  }
  // The last phase lasts 3 steps, 22 to 25, and moves nothing, so the missile turns into a bomb at
  // the same height of 61.
  for (; done < 25; ++done) stage::Step();
  EXPECT_EQ(m.state, 2);
  EXPECT_EQ(m.y, 61);
  EXPECT_EQ(m.width, 8);
  for (int n = 0; n < 18; ++n) stage::Step();
  EXPECT_EQ(m.width, 38);
  EXPECT_EQ(m.x, 100 - 12);
  // These two bring the count since the turn to 20, the last step at which the stage still runs.
  stage::Step();
  stage::Step();
  EXPECT_EQ(g.stageOver, 0);
  stage::Step();  // the 21st step after the turn
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(m.state, 0);
}

TEST_F(RobotMissilesTest, ARobotFiresOnceAtItsStepAndLeavesAcrossTheField) {
  stage::Robot& r = Walker(0, -32, 1, 10);
  for (int n = 1; n <= 14; ++n) {
    stage::Step();
    int live = 0;
    for (const stage::Missile& m : stage::missiles) live += m.state != 0 ? 1 : 0;
    // The count stays at 1 after step 10, so the robot does not fire a second time on its way.
    EXPECT_EQ(live, n >= 10 ? 1 : 0) << n;
    EXPECT_EQ(r.state, n < 14 ? 1 : 99) << n;
  }
  // The robot walks 20 pixels a step: ten steps take it from -32 to 168, and the missile starts 12
  // pixels further in. Step 14 brings it to 248, beyond the right edge, hence state 99.
  EXPECT_EQ(stage::missiles[0].x, -32 + 200 + 12);
  // With every missile slot busy the next robot's missile is lost.
  for (stage::Missile& m : stage::missiles) m.state = 1;
  stage::Robot& other = Walker(1, 240, 0, 1);
  stage::Step();
  // One counted step means that the firing step has come, so the missing missile is due to the
  // full slots and not to a robot that had yet to fire.
  EXPECT_EQ(other.stepCount, 1);
  for (const stage::Missile& m : stage::missiles) EXPECT_NE(m.x, other.x + 12);
}

TEST_F(RobotMissilesTest, AShotStrikesTheMissileBeforeTheRobotAndABurstingRobotOnlyOnce) {
  stage::Robot& r = Walker(0, 100, 1, 99);
  stage::Missile& m = Rising(0, 110, 195);
  // The point lies inside both the missile, which starts at (110, 195), and the robot behind it.
  // The missile takes the shot for 30 points, and hits stays 0 because it counts robots.
  Tap(112, 205);
  EXPECT_EQ(m.state, 4);
  EXPECT_EQ(m.width, 13);
  EXPECT_EQ(g.score, 30);
  EXPECT_EQ(g.hits, 0);
  EXPECT_EQ(r.state, 1);
  Tap(105, 210);
  EXPECT_EQ(r.state, 2);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 80);
  EXPECT_EQ(r.x, 103);
  Tap(110, 215);  // the burst is not struck again
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 80);
}

TEST_F(RobotMissilesTest, ShootingRobotsAndTheirMissilesPasses) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Missile& m : stage::missiles) {
      if (m.state != 1 && m.state != 2) continue;
      if (g.bullets == 0) Tap(220, 10);
      // A rising missile changes its source size as it shrinks, while a bomb grows in width and
      // height, so the middle is worked out from the pair that fits the state.
      Tap(m.x + (m.state == 1 ? m.sourceWidth : m.width) / 2, m.y + (m.state == 1 ? m.sourceHeight : m.height) / 2);
    }
    for (const stage::Robot& r : stage::robots) {
      // From 0 to 208 the robot, 32 wide, is wholly on the 240 pixel screen.
      if (r.state != 1 || r.x < 0 || r.x > 208) continue;
      if (g.bullets == 0) Tap(220, 10);
      Tap(r.x + 16, r.y + 8);
    }
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 0);
  EXPECT_GE(g.hits, g.requirement);
  EXPECT_EQ(g.stagePassed, 1);
}

TEST_F(RobotMissilesTest, ABombLeftAloneFailsTheStageBeforeTheTimeIsUp) {
  RunFor(40000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 1);
  // Time left on the clock proves that the bomb ended the stage and not the end of play.
  EXPECT_GT(g.timeLeft, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
