// Stage 42, bee swarm: the hive and its burst, the swarm it lets out, a struck bee's way
// to the ground, the early end after the 49th bee, and the stage played to a pass and to
// a fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/bee_swarm_stage.h"
#include "gallery/stages/world_five_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = BeeSwarmStage;
namespace sheet = world_five_sheet;

// Follows stage 42 from the hanging hive to the verdict. A shot at the hive starts its burst and
// fills the bee slots at once; struck bees then pass through their states under Step until their
// slots are free, and beesLeft counts them down from 50. Tests of a single rule set beesLeft or a
// bee's state by hand and call Step, while the longer ones run the timers and shoot as a player
// would. The hive, the bees and g are shared with the stage, so the order of shots and steps
// matters in each test.
class BeeSwarmTest : public GalleryTest {
 protected:
  BeeSwarmTest() {
    StartAndPlay(42);
    TakeSounds();
  }
  void Shoot(int x, int y) {
    if (g.bullets == 0) Tap(220, 10);
    Tap(x, y);
  }
  void ShootHive() { Shoot(stage::hive.x + 20, stage::hive.y + 20); }
  // The range test relies on the states from kResting to kMovedLeft being consecutive. It returns
  // the lowest such slot, as a pointer into the stage's own array, or null when no bee can be
  // struck.
  stage::Bee* FirstFlying() {
    auto it = std::find_if(stage::bees.begin(), stage::bees.end(), [](const stage::Bee& b) {
      return b.state >= stage::kResting && b.state <= stage::kMovedLeft;
    });
    return it == stage::bees.end() ? nullptr : &*it;
  }
};

TEST_F(BeeSwarmTest, TheHiveBurstsInFiveFramesAndLetsOutFiftyBeesOnce) {
  EXPECT_EQ(stage::hive.state, stage::kHanging);
  EXPECT_EQ(stage::beesLeft, 50);
  ShootHive();
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 200);
  EXPECT_EQ(stage::hive.state, stage::kBursting);
  EXPECT_EQ(stage::hive.x, sheet::kHiveX + 5);
  for (const stage::Bee& b : stage::bees) {
    ASSERT_EQ(b.state, stage::kResting);
    EXPECT_TRUE(b.x >= 10 && b.x < 230 && b.y >= 25 && b.y < 235) << b.x << "," << b.y;
  }
  int frames = 0;
  while (stage::hive.state == stage::kBursting) {
    // The frame is checked before each Step, so frames 0 to 4 are seen and the fifth Step ends the
    // burst.
    EXPECT_EQ(stage::hive.srcX, sheet::kHiveBurst.x + sheet::kHiveBurst.w * frames);
    stage::Step();
    ++frames;
  }
  EXPECT_EQ(frames, 5);
  // The finished burst needs one more Step before the hive's state becomes kNoHive.
  stage::Step();
  EXPECT_EQ(stage::hive.state, stage::kNoHive);
  for (stage::Bee& b : stage::bees) b.state = stage::kFree;  // clear the way to the branch
  ShootHive();
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.misses, 0);
}

TEST_F(BeeSwarmTest, BeesAreStruckBeforeTheHiveWithABoxOnePixelWider) {
  stage::Bee& b = stage::bees[7];
  // The bee is laid over the hanging hive. It is 10 wide and the tap lands 11 right of its corner,
  // which is also 21 right of and 14 below the hive's corner, so the score of 30 instead of 200
  // shows which was tried first.
  b = stage::Bee{stage::kMovedUp, sheet::kHiveX + 10, sheet::kHiveY + 10, sheet::kBee.x, sheet::kBee.y, 10, 9, 0};
  Shoot(b.x + b.width + 1, b.y + 4);  // reaches the bee only through its widened box
  EXPECT_EQ(b.state, stage::kStruck);
  EXPECT_EQ(stage::hive.state, stage::kHanging);
  EXPECT_EQ(g.score, 30);
}

TEST_F(BeeSwarmTest, AStruckBeeSparksFallsAndCountsDownWhenItsFallEnds) {
  ShootHive();
  // The burst has just set every bee to kResting, so the pointer cannot be null here.
  stage::Bee& b = *FirstFlying();
  Shoot(b.x + 5, b.y + 4);
  ASSERT_EQ(b.state, stage::kStruck);
  std::vector<int> states;
  while (b.state != stage::kFree) {
    // A state kept over several steps is recorded once, so the list gives the order of states and
    // not their length.
    if (states.empty() || states.back() != b.state) states.push_back(b.state);
    stage::Step();
  }
  EXPECT_EQ(states, (std::vector<int>{stage::kStruck, stage::kStruckDone, stage::kFalling, stage::kFallen}));
  EXPECT_EQ(stage::beesLeft, 49);
  Shoot(b.x + 5, b.y + 4);  // nothing left to strike there
  EXPECT_EQ(g.misses, 0);
}

TEST_F(BeeSwarmTest, TheStepThatErasesThe49thFallenBeeEndsTheStageAndMovesNoBee) {
  ShootHive();
  stage::beesLeft = 2;
  stage::bees[10].state = stage::kFallen;
  // A copy, not a reference, so that it still holds the place from before the step.
  const stage::Bee last = stage::bees[20];
  // Erasing the fallen bee takes beesLeft from 2 to 1, which ends the stage before the other bees
  // get their move.
  stage::Step();
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageRunning, 0);
  EXPECT_EQ(stage::bees[20].x, last.x);
  EXPECT_EQ(stage::bees[20].y, last.y);
  EXPECT_EQ(stage::bees[20].state, last.state);
}

TEST_F(BeeSwarmTest, TheCountdownDueInTheTickOfAnEarlyEndLeavesTheResultAlone) {
  ShootHive();
  RunFor(200);
  stage::beesLeft = 2;
  stage::bees[10].state = stage::kFallen;
  // A countdown that still ran would change this 5 and sound the time warning, so both are
  // checked.
  g.timeLeft = 5;
  TakeSounds();
  Wait(1200);  // the swarm's step, the holes and the countdown all fall due at once
  RunIdleTick();
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.timeLeft, 5);
  const std::vector<int> sounds = TakeSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundId::TimeWarning), 0);
}

TEST_F(BeeSwarmTest, ShootingTheHiveAndTheSwarmPasses) {
  ShootHive();
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    RunFor(10);
    if (stage::bees[49].state == stage::kFree) continue;
    if (stage::Bee* b = FirstFlying()) Shoot(b->x + 5, b->y + 4);
  }
  EXPECT_EQ(g.stageOver, 1);
  // The stage ends after 49 of the 50 bees, so one is still counted.
  EXPECT_EQ(stage::beesLeft, 1);
  EXPECT_GT(g.timeLeft, 0);
  EXPECT_EQ(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_EQ(g.lives, 3);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(BeeSwarmTest, LeavingTheHiveAloneFailsAtTheEndOfTime) {
  for (int i = 0; i < 10; ++i) Shoot(30 + 15 * i, 60);  // shots into the leaves count nothing
  RunFor(40000, 50);
  // With the hive unhurt no bee is let out, so the count stays at its starting value.
  EXPECT_EQ(stage::beesLeft, 50);
  EXPECT_EQ(g.hits, 0);
  EXPECT_EQ(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
}

}  // namespace
}  // namespace tumbalo::testing
