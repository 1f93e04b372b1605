// Stage 81, asteroids: growing through the sizes, the asteroid that gets through, a new
// asteroid that cannot be struck, the explosion, the settled result, and the stage
// played to a pass and to a fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/asteroids_stage.h"
#include "gallery/stages/world_nine_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = AsteroidsStage;
namespace sheet = world_nine_sheet;

class AsteroidsTest : public GalleryTest {
 protected:
  AsteroidsTest() {
    StartAndPlay(81);
    TakeSounds();
  }
  stage::Asteroid& Put(int slot, int x, int y, int size) {
    stage::Asteroid& a = stage::asteroids[static_cast<std::size_t>(slot)];
    a = stage::Asteroid{stage::kApproaching, x, y, size, 0, 295};
    return a;
  }
  void Shoot(int x, int y) {
    if (g.bullets == 0) Tap(220, 10);
    Tap(x, y);
  }
};

TEST_F(AsteroidsTest, ANewAsteroidGrowsOneSizeAGrowAndGetsThroughAtTheNineteenth) {
  stage::Asteroid& a = Put(0, 100, 100, -1);
  Shoot(101, 101);  // nothing there yet
  EXPECT_EQ(g.hits, 0);
  for (int grow = 1; grow <= 18; ++grow) {
    stage::Grow();
    EXPECT_EQ(a.size, grow - 1);
    EXPECT_EQ(a.srcX, sheet::kAsteroidSizes[static_cast<std::size_t>(grow - 1)].x);
  }
  EXPECT_EQ(g.stageOver, 0);
  g.hits = 40;
  stage::Grow();
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
}

TEST_F(AsteroidsTest, TheFirstAtTheLargestSizeEndsItAndTheOthersDoNotGrow) {
  Put(0, 20, 40, 5);
  Put(1, 60, 40, 17);
  Put(2, 120, 40, 17);
  stage::Grow();
  EXPECT_EQ(stage::asteroids[0].size, 6);
  EXPECT_EQ(stage::asteroids[2].size, 17);
  EXPECT_EQ(g.stageFailed, 1);
}

TEST_F(AsteroidsTest, ShootingTheLargestBeforeItsGrowSavesTheStageAndItExplodesInFiveFrames) {
  stage::Asteroid& a = Put(0, 100, 100, 17);
  Shoot(140, 138);  // the box is the full 42 x 40 cell
  EXPECT_EQ(a.state, stage::kExploding);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 50);
  stage::Grow();
  EXPECT_EQ(g.stageOver, 0);
  int frames = 0;
  while (a.state == stage::kExploding) {
    stage::Animate();
    ++frames;
  }
  EXPECT_EQ(frames, 5);
  stage::Animate();
  EXPECT_EQ(a.state, stage::kFree);
}

TEST_F(AsteroidsTest, NothingIsDrawnOrCountedOverTheResultOfAStageThatWasLost) {
  // The first idle call fires every timer: Grow lets the asteroid through, and the
  // animation, the holes and the countdown due in the same call leave the card alone.
  Put(0, 100, 100, 17);
  g.timeLeft = 5;
  RunIdleTick();
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.timeLeft, 5);
  const std::vector<int> sounds = TakeSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundId::TimeWarning), 0);
  stage::Animate();
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

TEST_F(AsteroidsTest, ShootingEveryAsteroidPasses) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Asteroid& a : stage::asteroids) {
      if (g.stageOver == 0 && a.state == stage::kApproaching && a.size >= 3) Shoot(a.x + 4, a.y + 4);
    }
  }
  EXPECT_EQ(g.stageFailed, 0);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(AsteroidsTest, NotShootingLetsTheFirstAsteroidThrough) {
  RunFor(10000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
}

}  // namespace
}  // namespace tumbalo::testing
