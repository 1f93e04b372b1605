// Stage 32, volcano birds: the spawn's kinds, sides and drifts, the bursts and falls,
// which flier a shot strikes, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/volcano_birds_stage.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = VolcanoBirdsStage;

// Tests place fliers in chosen slots with Put, or fill the slots with Spawn, and shoot them by
// tapping the window. Birds count as hits and beasts as misses, and each kind runs through its own
// states: 10, 11, 12 for birds and 1, 2, 3 for beasts, with 99 once a fallen beast has left the
// picture. Play drives the whole stage through the idle tick, aiming at one kind only.
class VolcanoBirdsTest : public GalleryTest {
 protected:
  VolcanoBirdsTest() {
    StartAndPlay(32);
    TakeSounds();
  }
  static stage::Flier& Put(int slot, bool bird, int x, int y) {
    stage::Flier& f = stage::fliers[static_cast<std::size_t>(slot)];
    f = bird ? stage::Flier{10, x, y, 8, 0, 13, 17, 124, 420, 0, 0} : stage::Flier{1, x, y, 6, 0, 30, 34, 140, 382, 0, 0};
    return f;
  }
  void Play(bool birds) {
    for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
      Wait(10);
      RunIdleTick();
      for (const stage::Flier& f : stage::fliers) {
        // Passes over whatever is not a live flier of the wanted kind: with birds true only state
        // 10 gets through, otherwise only state 1.
        if ((f.state != 10 || !birds) && (f.state != 1 || birds)) continue;
        // Fliers still entering or leaving at the sides, or close to the top, are left alone.
        if (f.x < 4 || f.x > 220 || f.y < 25) continue;
        if (g.bullets == 0) Tap(220, 10);
        Tap(f.x + f.width / 2, f.y + f.height / 2);
      }
    }
  }
};

TEST_F(VolcanoBirdsTest, SpawnedFliersTakeTheirSideFromTheSlotAndDriftAwayFromTheEdges) {
  // One spawn fills one slot, so this many calls leave none free.
  for (int n = 0; n < stage::kFlierCount; ++n) stage::Spawn();
  for (int i = 0; i < stage::kFlierCount; ++i) {
    const stage::Flier& f = stage::fliers[static_cast<std::size_t>(i)];
    const bool bird = f.state == 10;
    ASSERT_TRUE(bird || f.state == 1);
    EXPECT_EQ(f.movesRight, i % 2);
    // Odd slots start just beyond the left edge, a bird at x -13, and even slots just beyond the
    // right edge at 240.
    EXPECT_EQ(f.x, i % 2 == 1 ? -f.width : 240);
    EXPECT_EQ(f.width, bird ? 13 : 30);
    EXPECT_GE(f.speedX, bird ? 8 : 5);
    EXPECT_LE(f.speedX, bird ? 12 : 9);
    EXPECT_GE(f.y, 35);
    EXPECT_LE(f.y, 199);
    EXPECT_TRUE(f.y > 130 ? f.driftY <= 0 : f.driftY >= 0) << f.y << " " << f.driftY;
  }
  stage::Spawn();  // all 30 busy: nothing
  for (const stage::Flier& f : stage::fliers) EXPECT_NE(f.state, 0);
}

TEST_F(VolcanoBirdsTest, StruckFliersBurstThreeFramesThenFallAtTheirOwnSpeeds) {
  stage::Flier& bird = Put(0, true, 100, 100);
  stage::Flier& beast = Put(1, false, 150, 100);
  Tap(106, 108);
  Tap(165, 117);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(bird.state, 11);
  EXPECT_EQ(bird.width, 13);
  EXPECT_EQ(beast.state, 2);
  EXPECT_EQ(beast.width, 28);
  for (int n = 0; n < 3; ++n) stage::Step();
  EXPECT_EQ(bird.state, 12);
  EXPECT_EQ(beast.state, 3);
  stage::Step();
  EXPECT_EQ(bird.y, 115);
  EXPECT_EQ(beast.y, 120);
  // Falling 20 a step, the beast goes from 120 to 240, while the bird, at 15 a step, only reaches
  // about 205.
  for (int n = 0; n < 6; ++n) stage::Step();  // the beast passes 239
  EXPECT_EQ(beast.state, 99);
  EXPECT_EQ(bird.state, 12);
}

TEST_F(VolcanoBirdsTest, AShotOverTwoFliersStrikesTheLowerSlot) {
  stage::Flier& beast = Put(0, false, 100, 100);
  stage::Flier& bird = Put(1, true, 105, 105);
  // The point lies inside both boxes; the single miss shows that the beast took the shot and the
  // bird was not counted.
  Tap(110, 110);
  EXPECT_EQ(beast.state, 2);
  EXPECT_EQ(bird.state, 10);
  EXPECT_EQ(g.misses, 1);
}

TEST_F(VolcanoBirdsTest, ShootingTheBirdsPasses) {
  Play(true);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_GE(g.hits - g.misses, g.requirement);
  EXPECT_EQ(g.stagePassed, 1);
}

TEST_F(VolcanoBirdsTest, ShootingTheBeastsFails) {
  Play(false);
  EXPECT_EQ(g.stageOver, 1);
  // A bird in a lower slot can take a shot aimed at a beast, so a few hits are allowed for.
  EXPECT_LT(g.hits, g.misses);
  EXPECT_EQ(g.stagePassed, 0);
}

}  // namespace
}  // namespace tumbalo::testing
