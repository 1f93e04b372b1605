// Stage 71, small fish: the spawn, the shot rectangle against the fish's box, the burst
// and the flashes, fish swimming off, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/small_fish_stage.h"
#include "gallery/stages/world_eight_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = SmallFishStage;
namespace sheet = world_eight_sheet;

// Uses the state of a fish to tell its kind as well as what it is doing: small fish are the
// targets, big fish and puffers are to be spared. Put writes a motionless fish into a chosen slot,
// so a test can aim at fixed points and count steps without the fish swimming away. A struck small
// fish bursts and counts as a hit, a struck spared fish flashes and counts as a miss. The two full
// plays let the stage spawn its own fish and shoot one group or the other.
class SmallFishTest : public GalleryTest {
 protected:
  SmallFishTest() {
    StartAndPlay(71);
    TakeSounds();
  }
  stage::Fish& Put(int slot, stage::State state, int x, int y, int direction) {
    stage::Fish& f = stage::fish[static_cast<std::size_t>(slot)];
    const SheetRect& p = state == stage::kSmall ? sheet::kSmallFish : state == stage::kBig ? sheet::kBigFish : sheet::kPufferPicture;
    // The speed is left at zero. A test that needs the fish to swim sets it afterwards, and
    // direction 1 means to the right.
    f = stage::Fish{state, x, y, 0, p.x, p.y, p.w, p.h, 0, direction};
    return f;
  }
  void Shoot(int x, int y) {
    if (g.bullets == 0) Tap(220, 10);
    Tap(x, y);
  }
};

TEST_F(SmallFishTest, SpawnsFillTheFirstFreeSlotAndNothingWhenAllAreBusy) {
  // One spawn shows one draw of kind, side, speed and height, so the ranges are tried 200 times.
  // The reset makes slot 0 the first free one each time.
  for (int i = 0; i < 200; ++i) {
    stage::Reset();
    stage::Spawn();
    const stage::Fish& f = stage::fish[0];
    EXPECT_EQ(f.x, f.direction == 1 ? -30 : 242);
    EXPECT_GE(f.speed, 5);
    EXPECT_LE(f.speed, 14);
    EXPECT_GE(f.y, 30);
    EXPECT_LT(f.y, 220);
    EXPECT_TRUE(f.state >= stage::kSmall && f.state <= stage::kPuffer);
  }
  for (stage::Fish& f : stage::fish) f.state = stage::kBig;
  // A spawned fish starts at -30 or 242, so 77 can remain here only if the spawn left the slot
  // alone.
  stage::fish[29].x = 77;
  stage::Spawn();
  EXPECT_EQ(stage::fish[29].x, 77);
}

TEST_F(SmallFishTest, TheShotReachesTwoPixelsRightAndDownFromTheTap) {
  struct Case {
    int dx, dy;
    bool hits;
  };
  // The small fish's box is (x + 2, y + 1) to (x + 23, y + 11).
  const std::vector<Case> cases{{1, 5, true}, {0, 5, false}, {22, 5, true}, {23, 5, false},
                                {10, 0, true}, {10, -1, false}, {10, 10, true}, {10, 11, false}};
  for (const Case& c : cases) {
    // Removes a fish that the previous case missed, which could otherwise still take a shot.
    stage::Reset();
    Put(4, stage::kSmall, 100, 100, 0);
    const int hits = g.hits;
    // A tap at dx 1 covers columns 1 and 2 and touches the box at 2, while dx 0 covers 0 and 1 and
    // misses. On the right, 22 is the last column inside.
    Shoot(100 + c.dx, 100 + c.dy);
    EXPECT_EQ(g.hits - hits, c.hits ? 1 : 0) << c.dx << "," << c.dy;
  }
}

TEST_F(SmallFishTest, ASmallFishBurstsInFourFramesAndASparedFishFlashesSevenTimes) {
  stage::Fish& small = Put(0, stage::kSmall, 60, 60, 1);
  Shoot(70, 65);
  EXPECT_EQ(small.state, stage::kBursting);
  EXPECT_EQ(g.score, 50);
  int frames = 0;
  while (small.state == stage::kBursting) {
    stage::Step();
    ++frames;
  }
  EXPECT_EQ(frames, 4);

  stage::Fish& big = Put(1, stage::kBig, 120, 150, 1);
  Shoot(135, 160);
  EXPECT_EQ(big.state, stage::kBigStruck);
  EXPECT_EQ(g.misses, 1);
  std::vector<int> drawn;
  while (big.state == stage::kBigStruck) {
    // The picture is noted before the step, so the first entry is the one the shot itself set and
    // the seven entries are the seven flashes.
    drawn.push_back(big.srcX);
    Shoot(135, 160);  // a struck fish cannot be struck again
    stage::Step();
  }
  EXPECT_EQ(drawn.size(), 7u);
  EXPECT_EQ(drawn.front(), sheet::kBigFishStruckX);
  EXPECT_EQ(big.x, 120);
  EXPECT_EQ(g.misses, 1);
  // The flashing is over, but the picture is still on the screen until this step paints the
  // background over it.
  stage::Step();
  EXPECT_TRUE(ShowsBackground(120, 146, 12, 36));  // beside the holes the taps left

  stage::Fish& puffer = Put(2, stage::kPuffer, 40, 200, 0);
  Shoot(55, 215);
  EXPECT_EQ(puffer.state, stage::kPufferStruck);
  // The struck picture is in place straight after the shot, before any step.
  EXPECT_EQ(puffer.srcX, sheet::kPufferStruckX);
  EXPECT_EQ(g.misses, 2);
}

TEST_F(SmallFishTest, AFishSwimmingOffIsFreed) {
  stage::Fish& right = Put(0, stage::kSmall, 235, 80, 1);
  right.speed = 6;
  stage::Fish& left = Put(1, stage::kBig, -25, 120, 0);
  left.speed = 6;
  // At speed 6 the fish reach 241 and -31, both off the screen. They wait one step in kErase, and
  // the slot is free after the next.
  stage::Step();
  EXPECT_EQ(right.state, stage::kErase);
  EXPECT_EQ(left.state, stage::kErase);
  stage::Step();
  EXPECT_EQ(right.state, stage::kFree);
  EXPECT_EQ(left.state, stage::kFree);
}

TEST_F(SmallFishTest, ShootingOnlySmallFishPasses) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Fish& f : stage::fish) {
      // The limits on x leave out fish still coming in or about to leave, and stageOver is read
      // again because the stage may have ended in this same pass.
      if (g.stageOver == 0 && f.state == stage::kSmall && f.x > 0 && f.x < 210) Shoot(f.x + 12, f.y + 6);
    }
  }
  EXPECT_EQ(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(SmallFishTest, ShootingTheSparedFishFails) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Fish& f : stage::fish) {
      const bool spared = f.state == stage::kBig || f.state == stage::kPuffer;
      // The aim is further in and the right limit lower than for small fish, as the spared kinds
      // are larger.
      if (g.stageOver == 0 && spared && f.x > 0 && f.x < 200) Shoot(f.x + 16, f.y + 14);
    }
  }
  EXPECT_GT(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
}

}  // namespace
}  // namespace tumbalo::testing
