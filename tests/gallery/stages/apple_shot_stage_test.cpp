// Stage 13, apple shot: the one shot against the apple's drawn box, the pauses it shows,
// the bobbing boat and waves driven by waveFrame (a repaint included), the boat's erase
// place kept between plays, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/apple_shot_stage.h"
#include "gallery/stages/world_two_sheet.h"
#include "handheld/clock.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = AppleShotStage;
using namespace world_two_sheet;

class AppleShotTest : public GalleryTest {
 protected:
  AppleShotTest() {
    StartAndPlay(13);
    TakeSounds();
  }
};

TEST_F(AppleShotTest, OnlyAShotOverlappingTheDrawnAppleHitsAndAnyShotEndsTheStage) {
  struct Case {
    int dx, dy;
    bool hit;
  };
  // The apple is 10 x 11 from (appleX, appleY); the shot is 2 x 2 round the tap.
  const std::vector<Case> cases{{5, 5, true},    {0, 0, true},   {10, 11, true}, {-1, 5, false},
                                {11, 5, false},  {5, -1, false}, {5, 12, false}, {5, 40, false}};
  for (const Case& c : cases) {
    StartAndPlay(13);
    EXPECT_EQ(g.bullets, 1);
    const int ax = stage::boat.appleX;
    const int ay = stage::boat.appleY;
    ASSERT_NE(ax, 0);
    const DWORD before = GetTickCount();
    Tap(ax + c.dx, ay + c.dy);
    const DWORD paused = GetTickCount() - before;
    EXPECT_EQ(g.hits, c.hit ? 1 : 0) << c.dx << "," << c.dy;
    EXPECT_EQ(g.misses, c.hit ? 0 : 1);
    EXPECT_EQ(g.bullets, 0);
    EXPECT_EQ(g.stageOver, 1);
    EXPECT_EQ(g.stageRunning, 0);
    EXPECT_EQ(g.stagePassed, c.hit ? 1 : 0);
    // Six burst frames and the pause, or the miss mark's pause, before the result card.
    EXPECT_GE(paused, c.hit ? 1100u : 1000u);
    g.lives = 3;
    g.score = 0;
  }
}

TEST_F(AppleShotTest, ATapInTheReloadCornerSpendsTheOneBulletAndLaterTapsDoNothing) {
  Tap(10, 10);  // the reload zone of the other stages
  EXPECT_EQ(g.shots, 1);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(g.stagePassed, 0);
  Tap(stage::boat.appleX + 5, stage::boat.appleY + 5);
  EXPECT_EQ(g.shots, 1);
  EXPECT_EQ(g.hits, 0);
}

TEST_F(AppleShotTest, TheBoatAndAppleFollowTheWaveFrameTableAndARepaintSteps) {
  for (int n = 0; n < 8; ++n) {
    const int before = g.waveFrame;
    if (n % 2 == 0) {
      stage::Step();
    } else {
      RepaintNow();
    }
    EXPECT_EQ(g.waveFrame, (before + 1) % 4);
    const stage::AppleOffset& offset = stage::kAppleOffsets[static_cast<std::size_t>(g.waveFrame)];
    EXPECT_EQ(stage::boat.appleX, stage::boat.boatX + offset.x);
    EXPECT_EQ(stage::boat.appleY, stage::boat.boatY + offset.y);
    EXPECT_GE(stage::boat.boatX, 75);
    EXPECT_LE(stage::boat.boatX, 114);
    EXPECT_GE(stage::boat.boatY, 199);
    EXPECT_LE(stage::boat.boatY, 213);
    EXPECT_EQ(stage::boat.lastBoatX, stage::boat.boatX);
    // The lowest strip is the frame after the one at y 230.
    const int low = (g.waveFrame == 0 ? 2 : g.waveFrame == 2 ? 1 : 0);
    EXPECT_TRUE(ShowsScene({0, kWaveY + kWaveH * low + 5, kWaveW, 28}, 0, 245));
  }
}

TEST_F(AppleShotTest, TheBoatsLastPlaceSurvivesTheNextPlaysSetUp) {
  RunFor(8000);
  ASSERT_EQ(g.stageOver, 1);
  const int x = stage::boat.lastBoatX;
  const int y = stage::boat.lastBoatY;
  Tap(200, 270);  // Next
  StartStage(13);
  EXPECT_EQ(stage::boat.lastBoatX, x);
  EXPECT_EQ(stage::boat.lastBoatY, y);
  EXPECT_EQ(stage::boat.appleX, 0);
  EXPECT_EQ(g.waveFrame, 0);
}

TEST_F(AppleShotTest, ShootingTheAppleAsTheBoatBobsPasses) {
  for (int ms = 0; ms < 3000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    if (ms > 1000) Tap(stage::boat.appleX + 5, stage::boat.appleY + 5);
  }
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(AppleShotTest, WithoutAShotTheShortTimeRunsOutAndTheStageFails) {
  RunFor(5 * 1200);
  EXPECT_EQ(g.stageOver, 0);
  RunFor(1300);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.shots, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
