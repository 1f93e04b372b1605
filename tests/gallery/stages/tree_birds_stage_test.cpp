// Stage 41, tree birds: a bird's life in the leaves, the hit box that grows with the
// frame counter, what a shot at each kind counts, the late periods, and the stage played
// to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/tree_birds_stage.h"
#include "gallery/stages/world_five_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = TreeBirdsStage;
namespace sheet = world_five_sheet;

class TreeBirdsTest : public GalleryTest {
 protected:
  TreeBirdsTest() {
    StartAndPlay(41);
    TakeSounds();
  }
  stage::Bird& Put(int slot, stage::Kind kind, int x, int y, int frame) {
    stage::Bird& b = stage::birds[static_cast<std::size_t>(slot)];
    const SheetRect& cell = kind == stage::kYellow ? sheet::kYellowBird : sheet::kBlueBird;
    b = stage::Bird{stage::kShowing, kind, x, y, cell.x, cell.y, cell.w, cell.h, frame, 1};
    return b;
  }
  void Shoot(int x, int y) {
    if (g.bullets == 0) Tap(220, 10);
    Tap(x, y);
  }
  // Plays the stage to its end, shooting every showing bird of `target` once fully up.
  void PlayShooting(stage::Kind target) {
    for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
      RunFor(10);
      for (const stage::Bird& b : stage::birds) {
        if (b.state == stage::kShowing && b.kind == target && b.frame == 4) {
          Shoot(b.x + b.width / 2, b.y + b.height - 3);
          break;
        }
      }
    }
  }
  int ActiveHoles() const {
    int n = 0;
    for (const BulletHole& h : g.bulletHoles) n += h.active;
    return n;
  }
};

TEST_F(TreeBirdsTest, ABirdRisesAndSinksThroughNineFramesAndIsErasedAtTheTenthStep) {
  stage::Spawn();
  const stage::Bird& b = stage::birds[0];
  ASSERT_EQ(b.state, stage::kShowing);
  EXPECT_GE(b.x, 27);
  EXPECT_LT(b.x, 201);
  EXPECT_GE(b.y, 27);
  EXPECT_LT(b.y, 194);
  std::vector<int> drawn;
  while (b.state == stage::kShowing) {
    drawn.push_back(b.frame);
    stage::Step();
  }
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
  EXPECT_EQ(b.state, stage::kErase);
  stage::Step();
  EXPECT_EQ(b.state, stage::kFree);
  EXPECT_TRUE(ShowsBackground(b.x, b.y, b.width, b.height));
}

TEST_F(TreeBirdsTest, OnlyTheVisiblePartAtTheFrameCounterCanBeStruck) {
  struct Case {
    stage::Kind kind;
    int frame;
    int dy;  // from the cell's top
    bool struck;
  };
  // The shot is (tap - 1) to (tap + 1); the box is the bottom `visible` rows of the cell.
  const std::vector<Case> cases{
      {stage::kYellow, 0, 15 - 7, true},  {stage::kYellow, 0, 15 - 7 - 1, false}, {stage::kYellow, 4, 0, true},
      {stage::kYellow, 2, 15 - 11 - 1, false}, {stage::kBlue, 0, 18 - 9, true},  {stage::kBlue, 0, 18 - 9 - 1, false},
      {stage::kBlue, 4, 0, true},         {stage::kYellow, 4, 16, false},
  };
  for (const Case& c : cases) {
    stage::Reset();
    Put(3, c.kind, 100, 100, c.frame);
    const int struck = g.hits + g.misses;
    Shoot(105, 100 + c.dy);
    EXPECT_EQ(g.hits + g.misses - struck, c.struck ? 1 : 0) << c.kind << " frame " << c.frame << " dy " << c.dy;
  }
}

TEST_F(TreeBirdsTest, YellowScoresBlueIsAMissAndLeavesCountNothing) {
  ClearBulletHoles();
  Put(0, stage::kYellow, 60, 60, 4);
  Put(1, stage::kYellow, 62, 60, 4);  // under the first: only the lower slot is struck
  Put(2, stage::kBlue, 150, 150, 4);
  Shoot(65, 65);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 40);
  EXPECT_EQ(stage::birds[0].state, stage::kStruckYellow);
  EXPECT_EQ(stage::birds[1].state, stage::kShowing);
  EXPECT_EQ(ActiveHoles(), 0);
  Shoot(155, 160);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(stage::birds[2].state, stage::kStruckBlue);
  Shoot(200, 250);  // nothing there
  Shoot(65, 65);    // the struck bird is passed over: the one behind it is struck now
  Shoot(155, 160);  // the struck blue bird neither
  EXPECT_EQ(g.hits, 2);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(ActiveHoles(), 2);
  EXPECT_EQ(g.shots, 5);
}

TEST_F(TreeBirdsTest, AStruckBirdSparksSevenStepsThenFallsToTheGround) {
  stage::Bird& b = Put(0, stage::kYellow, 100, 100, 4);
  Shoot(105, 107);
  int steps = 0;
  while (b.state == stage::kStruckYellow) {
    stage::Step();
    ++steps;
  }
  EXPECT_EQ(steps, 7);
  EXPECT_EQ(b.state, stage::kFalling);
  EXPECT_EQ(b.srcX, sheet::kYellowFallingX);
  EXPECT_EQ(b.srcY, sheet::kYellowBird.y);
  while (b.state == stage::kFalling) stage::Step();
  EXPECT_GT(b.y, 270);
  stage::Step();
  EXPECT_EQ(b.state, stage::kFree);
}

TEST_F(TreeBirdsTest, LatePeriodsStickAndAFullTreeSpawnsNothing) {
  g.timeLeft = 9;
  stage::Step();
  EXPECT_EQ(g.spawnPeriodMs, 300);
  EXPECT_EQ(g.stepPeriodMs, 100);
  g.timeLeft = 20;
  stage::Step();
  EXPECT_EQ(g.spawnPeriodMs, 300);
  for (int i = 0; i < stage::kSlots; ++i) Put(i, stage::kBlue, 10 * i, 100, 2);
  stage::Spawn();
  for (const stage::Bird& b : stage::birds) EXPECT_EQ(b.frame, 2);
}

TEST_F(TreeBirdsTest, ShootingTheYellowBirdsPasses) {
  PlayShooting(stage::kYellow);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_GE(g.hits, g.requirement);
  EXPECT_EQ(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_EQ(g.lives, 3);
}

TEST_F(TreeBirdsTest, ShootingTheBlueBirdsFails) {
  PlayShooting(stage::kBlue);
  EXPECT_EQ(g.hits, 0);
  EXPECT_GT(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
