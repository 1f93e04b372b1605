// Stage 21, clay pigeons: the launch's slopes from its four draws on both sides, the
// flight's truncated moves, shrinking and end, the side kept between plays, the shots,
// and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/device.h"
#include "core/system/crt_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/clay_pigeons_stage.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = ClayPigeonsStage;

// Checks a disc from its launch to its end, by comparing the stage's table with the same
// arithmetic done in the test. Spawn fills a free slot from random draws and sideFlag, while the
// Launch helper skips both and writes slot 0 with known slopes. Step then moves, slows and shrinks
// the disc until its state returns to 0, and a tap on a flying disc sends it into its burst
// instead. sideFlag outlives a play, so the side of a launch depends on the launches before it.
class ClayPigeonsTest : public GalleryTest {
 protected:
  ClayPigeonsTest() {
    StartAndPlay(21);
    TakeSounds();
  }
  static stage::Disc& Launch(int x, int y, double slopeX, double slopeY, int movesRight) {
    stage::Disc& d = stage::discs[0];
    d = stage::Disc{1, x, y, 20, 15, 0, slopeX, slopeY, 0, 295, 15, 0, movesRight};
    return d;
  }
};

TEST_F(ClayPigeonsTest, TheSlopesComeFromFourFreshDrawsOnEitherSide) {
  stage::Reset();
  for (int side = 0; side < 2; ++side) {
    const std::uint64_t seed = 77 + side;
    auto& crt = handheld::Device::Get().crt();
    // The draws are read ahead and the generator is seeded again with the same value, so Spawn
    // receives exactly the numbers kept in r.
    crt.SeedRandom(seed);
    std::vector<std::uint32_t> r;
    for (int i = 0; i < 5; ++i) r.push_back(crt.NextRandom());
    crt.SeedRandom(seed);
    stage::Spawn();
    const stage::Disc& d = stage::discs[static_cast<std::size_t>(side)];
    // The first disc a program launches comes from the right, the next from the left.
    const bool right = side == 1;
    EXPECT_EQ(d.movesRight, right ? 1 : 0);
    EXPECT_EQ(d.x, right ? -20 : 240);
    const int y = 180 + static_cast<int>(r[0] % 40);
    EXPECT_EQ(d.y, y);
    // A disc from the left reaches 230 to 259, one from the right 211 to 240. With y = 200, a
    // reach of 240 and a rise of 200, slopeX is 1.2; slopeY takes two further draws, so it need
    // not be the inverse.
    const auto reach = [&](std::uint32_t v) { return right ? static_cast<int>(v % 30) + 230 : 240 - static_cast<int>(v % 30); };
    const auto rise = [&](std::uint32_t v) { return y - static_cast<int>(v % 30); };
    EXPECT_EQ(d.slopeX, static_cast<double>(reach(r[1])) / rise(r[2]));
    EXPECT_EQ(d.slopeY, static_cast<double>(rise(r[3])) / reach(r[4]));
    EXPECT_EQ(d.speed, 15);
  }
}

TEST_F(ClayPigeonsTest, ADiscSlowsShrinksOnEverySecondStepAndGoesAtForty) {
  const double sx = 1.37;
  const double sy = 0.61;
  stage::Disc& d = Launch(-20, 200, sx, sy, 1);
  int x = -20;
  int y = 200;
  int speed = 15;
  int width = 20;
  for (int n = 1; n <= 41; ++n) {
    stage::Step();
    if (n == 41) break;
    // The fraction is dropped at every step, not carried over. Step 1 moves 1.37 * 15 = 20.55, so
    // 20 px, and x goes from -20 to 0; step 2 at speed 14 moves 19, and the shrink adds 1, giving
    // 20.
    x += static_cast<int>(sx * speed);
    y -= static_cast<int>(sy * speed);
    // Nine shrinks, on steps 2 to 18, take the width from 20 to 11, where it stays. The corner
    // moves in by a pixel each time.
    if (n % 2 == 0 && width > 11) {
      --width;
      ++x;
      --y;
    }
    speed = std::max(speed - 1, 2);
    EXPECT_EQ(d.x, x) << n;
    EXPECT_EQ(d.y, y) << n;
    EXPECT_EQ(d.width, width) << n;
    EXPECT_EQ(d.height, width - 5) << n;
    EXPECT_EQ(d.speed, speed) << n;
    EXPECT_EQ(d.state, n < 40 ? 1 : 99) << n;
  }
  EXPECT_EQ(d.state, 0);
  EXPECT_EQ(width, 11);
}

TEST_F(ClayPigeonsTest, AFullTableLaunchesNothingButStillSoundsTheLaunch) {
  for (stage::Disc& d : stage::discs) d.state = 1;
  const std::int32_t side = stage::sideFlag;
  stage::Spawn();
  // A launch that finds no slot must not use up a side, or the alternation would skip one.
  EXPECT_EQ(stage::sideFlag, side);
  EXPECT_EQ(TakeSounds(), (std::vector<int>{static_cast<int>(SoundId::Launch)}));
}

TEST_F(ClayPigeonsTest, TheSideAlternatesAcrossPlays) {
  stage::Spawn();
  EXPECT_EQ(stage::discs[0].movesRight, 0);
  StartAndPlay(21);
  stage::Spawn();
  EXPECT_EQ(stage::discs[0].movesRight, 1);
}

TEST_F(ClayPigeonsTest, AShotDiscBurstsWithoutAHoleAndAMissLeavesOne) {
  stage::Disc& d = Launch(100, 100, 1.0, 1.0, 1);
  Tap(105, 105);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, stage::kPoints);
  EXPECT_EQ(d.state, 12);
  EXPECT_EQ(g.bulletHoles[0].active, 0);
  Tap(105, 105);  // struck already
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.bulletHoles[0].active, 1);
  // A shot that strikes no disc raises g.shots and leaves a hole, but is not counted as a miss.
  EXPECT_EQ(g.misses, 0);
  EXPECT_EQ(g.shots, 2);
  for (int n = 0; n < 4; ++n) stage::Step();  // four burst frames, then 88
  EXPECT_EQ(d.state, 88);
  stage::Step();
  EXPECT_EQ(d.state, 0);
}

TEST_F(ClayPigeonsTest, ARepaintMovesTheDiscsOneStep) {
  stage::Disc& d = Launch(100, 200, 1.0, 1.0, 0);
  RepaintNow();
  // One step at slope 1.0 and speed 15 is 15 px on each axis, to the left here because movesRight
  // is 0.
  EXPECT_EQ(d.x, 85);
  EXPECT_EQ(d.y, 185);
}

TEST_F(ClayPigeonsTest, ShootingTheDiscsPasses) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Disc& d : stage::discs) {
      if (d.state != 1 || d.x < 4 || d.x > 220 || d.y < 30) continue;
      if (g.bullets == 0) Tap(220, 10);
      // The aim follows the shrinking size: 10 and 7 px in for a fresh 20 x 15 disc, 5 and 3 px in
      // for one of 11 x 6.
      Tap(d.x + d.width / 2, d.y + d.height / 2);
    }
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_GE(g.hits, g.requirement);
  EXPECT_EQ(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 1);
}

TEST_F(ClayPigeonsTest, LettingTheDiscsFlyFails) {
  RunFor(40000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.hits, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
