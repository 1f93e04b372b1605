// Stage 12, seagulls: the spawn's drift rules, the bounds where fliers leave, a struck
// gull's fall and splash, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/seagulls_stage.h"
#include "gallery/stages/world_two_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = SeagullsStage;
using namespace world_two_sheet;

// Checks fliers whose whole condition sits in one number: states below 20 are gulls and those from
// 20 on flying fish, 1 and 21 fly right, 11 and 31 fly left, and the last digit runs from 1 to 4
// as they fly. Fly writes such a flier into a slot, and a test then steps or taps it and compares
// the state that follows. Play runs the stage on its idle tick and shoots one of the two kinds
// throughout, which gives the pass and the fail.
class SeagullsTest : public GalleryTest {
 protected:
  SeagullsTest() {
    StartAndPlay(12);
    TakeSounds();
  }
  stage::Flier& Fly(int slot, int state, int x, int y, int speedX) {
    stage::Flier& f = stage::fliers[static_cast<std::size_t>(slot)];
    const SheetRect& frame = state >= 20 ? kFlyingFish : kGull;
    // The zeros leave out any vertical drift, so the flier keeps to its row until it is shot.
    f = stage::Flier{state, x, y, frame.w, frame.h, frame.x, frame.y, 0, speedX, 0, 0};
    return f;
  }
  void Play(bool gulls) {
    for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
      Wait(10);
      RunIdleTick();
      for (const stage::Flier& f : stage::fliers) {
        const bool flying = f.state % 10 >= 1 && f.state % 10 <= 4 && f.state < 40;
        // The comparison with gulls skips the other kind: in a play for fish, a gull in state 12
        // gives true against false and is passed over. The limits on x keep the aim on fliers well
        // inside the screen.
        if (!flying || (f.state < 20) != gulls || f.x < 4 || f.x > 210) continue;
        if (g.bullets == 0) Tap(220, 10);
        Tap(f.x + f.width / 2, f.y + f.height / 2);
      }
    }
  }
};

TEST_F(SeagullsTest, SpawnedFliersDriftAwayFromTheEdgesOrFlyLevelWhenSlow) {
  EXPECT_EQ(g.spawnPeriodMs, 500);
  EXPECT_EQ(g.stepPeriodMs, 120);
  for (int n = 0; n < stage::kFlierCount; ++n) stage::Spawn();
  for (const stage::Flier& f : stage::fliers) {
    EXPECT_GE(f.y, 16);
    EXPECT_LE(f.y, 180);
    EXPECT_GE(f.speedX, 5);
    EXPECT_LE(f.speedX, 13);
    // Fliers starting in the lower part may rise and those above 130 may sink, so the drift leads
    // away from the nearer edge. Each line passes when the flier does not drift that way.
    EXPECT_TRUE(f.rising == 0 || f.y >= 130);
    EXPECT_TRUE(f.sinking == 0 || f.y < 130);
    EXPECT_TRUE(f.speedX >= 8 || f.driftY == 0);
    const bool right = f.state == 1 || f.state == 21;
    EXPECT_TRUE(right || f.state == 11 || f.state == 31);
    EXPECT_EQ(f.x, right ? 0 : 224);
    EXPECT_EQ(f.width, f.state >= 20 ? kFlyingFish.w : kGull.w);
  }
}

TEST_F(SeagullsTest, FliersLeaveAtTheirOwnBounds) {
  struct Case {
    int state, x, speed, after;
  };
  // The bound depends on the state as well as the kind: 232 + 8 = 240 keeps states 1 and 21
  // flying, but sends 4 and 24 to 99. On the left a gull goes on at -41 and is gone at -42, a fish
  // at -23 and -24, and there the slot is freed at once.
  const Case cases[] = {
      {1, 232, 8, 2},  {1, 233, 8, 99}, {4, 231, 8, 1}, {4, 232, 8, 99}, {11, -33, 8, 12},
      {11, -34, 8, 0}, {31, -15, 8, 32}, {31, -16, 8, 0}, {24, 232, 8, 99}, {21, 232, 8, 22},
  };
  for (const Case& c : cases) {
    const stage::Flier& f = Fly(0, c.state, c.x, 100, c.speed);
    stage::Step();
    EXPECT_EQ(f.state, c.after) << c.state << " at " << c.x;
  }
}

TEST_F(SeagullsTest, AShotGullBurstsFallsAndSplashesAtTheSea) {
  stage::Flier& gull = Fly(0, 11, 100, 150, 6);
  Tap(gull.x + 8, gull.y + 16);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 50);
  EXPECT_EQ(gull.state, 5);
  Tap(gull.x + 8, gull.y + 16);  // bursting: not struck again
  EXPECT_EQ(g.hits, 1);
  stage::Step();
  stage::Step();
  EXPECT_EQ(gull.state, 7);
  for (int n = 0; n < 4; ++n) stage::Step();  // 170, 190, 210, 230
  EXPECT_EQ(gull.state, 8);
  // The fourth step of the fall would reach 230, so the splash is set back to the fixed height of
  // 213.
  EXPECT_EQ(gull.y, 213);
  EXPECT_EQ(gull.x, 95);
  for (int n = 0; n < 3; ++n) stage::Step();
  EXPECT_EQ(gull.state, 99);
  // State 99 lasts for one step, after which the slot is free again.
  stage::Step();
  EXPECT_EQ(gull.state, 0);
  stage::Flier& fish = Fly(1, 21, 60, 60, 6);
  Tap(fish.x + 12, fish.y + 17);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(fish.state, 25);
}

TEST_F(SeagullsTest, ShootingGullsPassesTheStage) {
  Play(true);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_GE(g.hits - g.misses, 30);  // a flier crossing a gull may take a shot now and then
  EXPECT_EQ(g.stagePassed, 1);
}

TEST_F(SeagullsTest, ShootingFlyingFishFailsTheStage) {
  Play(false);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_LT(g.hits, g.misses);
  EXPECT_EQ(g.stagePassed, 0);
}

}  // namespace
}  // namespace tumbalo::testing
