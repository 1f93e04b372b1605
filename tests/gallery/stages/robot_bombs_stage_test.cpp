// Stage 23, robot bombs: spawning five robots a tick, the robot's beam, walk and throw,
// the bomb's swelling to the failing step, what a shot can strike, the masks the
// never-erased drawings rely on, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/robot_bombs_stage.h"
#include "gallery/stages/world_three_sheet.h"
#include "handheld/gdi.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = RobotBombsStage;
using namespace world_three_sheet;

class RobotBombsTest : public GalleryTest {
 protected:
  RobotBombsTest() {
    StartAndPlay(23);
    TakeSounds();
  }
  static stage::Robot& Beaming(int slot, int x, int y) {
    stage::Robot& r = stage::robots[static_cast<std::size_t>(slot)];
    r = stage::Robot{1, x, y, 32, 28, 174, 340, 0};
    return r;
  }
  static int LiveBombs() {
    int live = 0;
    for (const stage::Bomb& b : stage::bombs) live += b.state != 0 ? 1 : 0;
    return live;
  }
  bool Opaque(int x, int y) const { return GetPixel(g.sceneSheetDc, x, y) != 0; }
};

TEST_F(RobotBombsTest, ASpawnTickFillsAtMostFiveFreeSlots) {
  stage::Spawn();
  for (int i = 0; i < stage::kRobotCount; ++i) {
    const stage::Robot& r = stage::robots[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.state, i < 5 ? 1 : 0) << i;
    if (i >= 5) continue;
    EXPECT_LE(r.x, 207);
    EXPECT_GE(r.y, 20);
    EXPECT_LE(r.y, 219);
  }
  stage::Spawn();
  for (const stage::Robot& r : stage::robots) EXPECT_EQ(r.state, 1);
}

TEST_F(RobotBombsTest, ARobotBeamsInWalksThrowsInItsFifthCycleAndBeamsOut) {
  stage::Robot& r = Beaming(0, 100, 100);
  std::vector<int> states;
  int thrownAt = 0;
  for (int n = 1; n <= 33; ++n) {
    stage::Step();
    states.push_back(r.state);
    if (thrownAt != 0 || LiveBombs() != 1) continue;
    thrownAt = n;
    EXPECT_EQ(stage::bombs[0].x, 112);
    EXPECT_EQ(stage::bombs[0].y, 114);
  }
  EXPECT_EQ((std::vector<int>(states.begin(), states.begin() + 7)), (std::vector<int>{2, 1, 2, 3, 4, 5, 3}));
  EXPECT_EQ(thrownAt, 4 + 4 * 3 + 2);
  EXPECT_EQ(states[27], 6);  // 4 beaming in + 24 walking
  EXPECT_EQ(states[31], 99);
  EXPECT_EQ(states[32], 0);
}

TEST_F(RobotBombsTest, ABombSwellsEveryThirdStepAndFailsTheStageAtItsFifteenthGrowth) {
  stage::Bomb& b = stage::bombs[3];
  b = stage::Bomb{1, 100, 100, 160, 295, 11, 0};
  g.hits = 99;  // a met requirement does not save the stage
  for (int n = 0; n < 44; ++n) stage::Step();
  EXPECT_EQ(g.stageOver, 0);
  EXPECT_EQ(b.size, 39);
  EXPECT_EQ(b.x, 86);
  stage::Step();
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.stagePassed, 0);
}

TEST_F(RobotBombsTest, ShotsStrikeBombsFirstAndOnlyWalkingRobots) {
  stage::Robot& r = Beaming(0, 100, 100);
  stage::Bomb& b = stage::bombs[0];
  b = stage::Bomb{2, 110, 110, 160, 295, 11, 0};
  Tap(115, 115);
  EXPECT_EQ(b.state, 10);
  EXPECT_EQ(g.score, 30);
  EXPECT_EQ(g.hits, 0);
  Tap(105, 105);  // beaming: not struck
  EXPECT_EQ(r.state, 1);
  r.state = 4;
  Tap(105, 105);
  EXPECT_EQ(r.state, 10);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 80);
  Tap(110, 110);  // bursting: not struck again
  EXPECT_EQ(g.hits, 1);
}

TEST_F(RobotBombsTest, TheSheetKeepsTheMasksTheUnerasedDrawingsRelyOn) {
  // Rows 0-24 of the walking frames share one outline that covers the last beam frame.
  for (int y = 0; y < kRobotSharedRows; ++y) {
    for (int x = 0; x < kRobotWalk.w; ++x) {
      const bool first = Opaque(kRobotWalk.x + x, kRobotWalk.y + y);
      for (int k = 1; k < kRobotWalkFrames; ++k) {
        EXPECT_EQ(Opaque(kRobotWalk.x + kRobotWalk.w * k + x, kRobotWalk.y + y), first) << x << "," << y;
      }
      if (Opaque(kRobotBeam.x + kRobotBeam.w + x, kRobotBeam.y + y)) {
        EXPECT_TRUE(first) << x << "," << y;
      }
    }
  }
  // The bomb is a disc centred in its square: each row's opaque run is centred and no
  // wider than the middle row's.
  int middle = 0;
  for (int x = 0; x < kBomb.w; ++x) middle += Opaque(kBomb.x + x, kBomb.y + kBomb.h / 2) ? 1 : 0;
  EXPECT_EQ(middle, kBomb.w);
  for (int y = 0; y < kBomb.h; ++y) {
    int left = kBomb.w;
    int right = -1;
    for (int x = 0; x < kBomb.w; ++x) {
      if (!Opaque(kBomb.x + x, kBomb.y + y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    ASSERT_GE(right, left) << y;
    EXPECT_EQ(left, kBomb.w - 1 - right) << y;
    for (int x = left; x <= right; ++x) EXPECT_TRUE(Opaque(kBomb.x + x, kBomb.y + y)) << x << "," << y;
  }
}

TEST_F(RobotBombsTest, ShootingWalkingRobotsAndTheirBombsPasses) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Bomb& b : stage::bombs) {
      if (b.state < 1 || b.state > 3) continue;
      if (g.bullets == 0) Tap(220, 10);
      Tap(b.x + b.size / 2, b.y + b.size / 2);
    }
    for (const stage::Robot& r : stage::robots) {
      if (r.state < 3 || r.state > 5) continue;
      if (g.bullets == 0) Tap(220, 10);
      Tap(r.x + 16, r.y + 4);
    }
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 0);
  EXPECT_GE(g.hits, g.requirement);
  EXPECT_EQ(g.stagePassed, 1);
}

TEST_F(RobotBombsTest, ABombLeftAloneFailsTheStage) {
  RunFor(40000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
