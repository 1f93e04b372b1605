// Stage 82, comet shot: the one shot against the head spot in both directions, the pauses
// it shows, the comet's turns, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/comet_shot_stage.h"
#include "handheld/clock.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = CometShotStage;

class CometShotTest : public GalleryTest {
 protected:
  CometShotTest() {
    StartAndPlay(82);
    TakeSounds();
  }
  void Put(int x, int y, int direction) {
    stage::comet.state = 1;
    stage::comet.x = x;
    stage::comet.y = y;
    stage::comet.direction = direction;
  }
};

TEST_F(CometShotTest, OnlyTheHeadSpotCountsAndAnyShotEndsTheStage) {
  struct Case {
    int direction, dx, dy;
    bool hit;
  };
  // The spot is (42..48, 3..9) flying right, (3..9, 3..9) flying left; the shot is 3 x 3
  // from the tap.
  const std::vector<Case> cases{{0, 5, 5, true},   {0, 0, 0, false},  {0, 1, 1, true},   {0, 10, 5, false},
                                {0, 40, 8, false}, {1, 45, 5, true},  {1, 5, 5, false},  {1, 49, 5, false},
                                {1, 39, 5, false}, {1, 40, 5, true}};
  for (const Case& c : cases) {
    StartAndPlay(82);
    Put(100, 150, c.direction);
    const DWORD before = GetTickCount();
    Tap(100 + c.dx, 150 + c.dy);
    const DWORD paused = GetTickCount() - before;
    EXPECT_EQ(g.hits, c.hit ? 1 : 0) << c.direction << ": " << c.dx << "," << c.dy;
    EXPECT_EQ(g.misses, c.hit ? 0 : 1);
    EXPECT_EQ(g.stageOver, 1);
    EXPECT_EQ(g.stageRunning, 0);
    EXPECT_EQ(g.stagePassed, c.hit ? 1 : 0);
    // The explosion's four frames and the pause, or the miss mark's pause, before the card
    // (whose own pauses follow).
    EXPECT_GE(paused, c.hit ? 900u : 1000u);
    g.lives = 3;
    g.score = 0;
  }
}

TEST_F(CometShotTest, ATapWhileTheCometIsOffScreenIsAMissAndTheGunHoldsOneBullet) {
  Put(300, 150, 0);
  Tap(120, 150);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(g.bullets, 0);
  EXPECT_EQ(g.shots, 1);
  EXPECT_EQ(g.stagePassed, 0);
}

TEST_F(CometShotTest, TheCometTurnsOffScreenAndClimbs) {
  Put(230, 200, 1);
  stage::Step();
  EXPECT_EQ(stage::comet.direction, 0);
  EXPECT_EQ(stage::comet.x, 300);
  EXPECT_EQ(stage::comet.y, 197);
  Put(-40, 150, 0);
  stage::Step();
  EXPECT_EQ(stage::comet.direction, 1);
  EXPECT_EQ(stage::comet.x, -70);
  EXPECT_EQ(stage::comet.y, 147);
}

TEST_F(CometShotTest, ShootingTheHeadAsItCrossesPasses) {
  for (int ms = 0; ms < 8000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    const stage::Comet& c = stage::comet;
    if (c.x > 60 && c.x < 160) Tap(c.x + (c.direction == 1 ? 45 : 5), c.y + 5);
  }
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(CometShotTest, WithoutAShotTheShortTimeRunsOutAndTheStageFails) {
  RunFor(7000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.shots, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
