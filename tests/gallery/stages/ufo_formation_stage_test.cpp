// Stage 83, UFO formations: the spawn from both sides, the dives, the struck UFOs, the
// formations' lifetime, no leftover explosion, and the stage played to a pass and a fail.
#include <gtest/gtest.h>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/ufo_formation_stage.h"
#include "gallery/stages/world_nine_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = UfoFormationStage;

// Each test lays out formations by hand with Put, or lets the stage's own Spawn do it, then moves
// the world with Step and looks at the arrays directly, so positions can be checked to the pixel.
// Shots travel the real route, as taps on the game window through Shoot. The last two tests run
// the whole stage through the idle tick instead, where the stage's timers decide when formations
// spawn and move.
class UfoFormationTest : public GalleryTest {
 protected:
  UfoFormationTest() {
    StartAndPlay(83);
    TakeSounds();
  }
  // Slot 0 is the leader and the rest trail behind it, 32 pixels apart against the direction of
  // flight. With direction 1 and x 100 they stand at 100, 68, 36 and so on; with direction 0 at
  // 100, 132, 164. Everything not set here is zeroed, so the age starts at 0.
  stage::Formation& Put(int index, int direction, int x, int y, bool marked, bool diving = false) {
    stage::Formation& f = stage::formations[static_cast<std::size_t>(index)];
    f = stage::Formation{};
    f.active = 1;
    f.direction = direction;
    f.diving = diving ? 1 : 0;
    f.width = 32;
    f.height = 28;
    for (std::size_t u = 0; u < stage::kUfos; ++u) {
      const auto step = static_cast<std::int32_t>(32 * u);
      f.x[u] = direction == 1 ? x - step : x + step;
      f.y[u] = y;
      f.state[u] = direction == 1 ? stage::kRight : stage::kLeft;
      f.marked[u] = marked ? 1 : 0;
    }
    return f;
  }
  void Shoot(int x, int y) {
    // An empty gun is reloaded first, so that a long run of shots never fails for want of bullets.
    if (g.bullets == 0) Tap(220, 10);
    Tap(x, y);
  }
};

TEST_F(UfoFormationTest, FormationsEnterInARowFromEitherSideAndNoneWhenAllAreFlying) {
  // Side and height vary from spawn to spawn, so the check is repeated on a cleared stage to meet
  // both sides.
  for (int i = 0; i < 40; ++i) {
    stage::Reset();
    stage::Spawn();
    const stage::Formation& f = stage::formations[0];
    EXPECT_EQ(f.active, 1);
    for (std::size_t u = 0; u < stage::kUfos; ++u) {
      const int step = static_cast<int>(32 * u);
      EXPECT_EQ(f.x[u], f.direction == 1 ? -step : 208 + step);
      EXPECT_EQ(f.y[u], f.y[0]);
    }
    EXPECT_LT(f.y[0], f.direction == 1 ? 190 : 230);
  }
  for (int i = 0; i < stage::kFormations; ++i) Put(i, 1, 50, 50, true);
  // The age is a marker: reusing the slot for a new formation would overwrite the 7.
  stage::formations[19].age = 7;
  stage::Spawn();
  EXPECT_EQ(stage::formations[19].age, 7);
}

TEST_F(UfoFormationTest, DivesStartAtTheTurningLines) {
  // The two leaders approach from opposite sides at 10 pixels a step, and a dive adds 4 to y from
  // the step that crosses the line.
  stage::Formation& left = Put(0, 1, 70, 60, false, true);
  stage::Formation& right = Put(1, 0, 150, 120, false, true);
  stage::Step();  // leader to 80 and 140: not yet
  EXPECT_EQ(left.y[0], 60);
  EXPECT_EQ(right.y[0], 120);
  stage::Step();  // 90 and 130
  EXPECT_EQ(left.y[0], 64);
  EXPECT_EQ(right.y[0], 124);
}

TEST_F(UfoFormationTest, AMarkedUfoExplodesInSixFramesAnUnmarkedOneFlashesAndFliesOn) {
  stage::Formation& marked = Put(0, 1, 100, 50, true);
  Shoot(110, 60);
  EXPECT_EQ(marked.state[0], stage::kExploding);
  EXPECT_EQ(g.hits, 1);
  int frames = 0;
  // The step that ends the explosion is counted too.
  while (marked.state[0] == stage::kExploding) {
    stage::Step();
    ++frames;
  }
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(marked.x[0], 100);  // it stays where it was struck

  stage::Formation& plain = Put(1, 0, 100, 150, false);
  Shoot(110, 160);
  EXPECT_EQ(plain.state[0], stage::kFlashing);
  EXPECT_EQ(g.misses, 1);
  // No step has run since the first shot, so this tap still lands on the leader; its nearest
  // follower begins at x 132.
  Shoot(plain.x[0] + 5, 160);  // not hittable while flashing
  EXPECT_EQ(g.misses, 1);
  // The flashing UFO keeps flying: six steps of 10 take it from 100 to 40.
  for (int i = 0; i < 6; ++i) stage::Step();
  EXPECT_EQ(plain.state[0], stage::kLeft);
  EXPECT_EQ(plain.x[0], 40);
}

TEST_F(UfoFormationTest, AnExplosionOutlivingItsFormationIsStillErased) {
  stage::Formation& f = Put(0, 1, 150, 100, true);
  // Followers would fly through the checked area: the first, at x 118, would reach 128 after one
  // step and cover part of 150 to 181.
  for (std::size_t u = 1; u < stage::kUfos; ++u) f.state[u] = stage::kFree;  // the leader alone
  f.age = 39;
  Shoot(160, 110);
  stage::Step();  // the formation turns 40 and is still active
  stage::Step();  // now it goes inactive, with the explosion still running
  EXPECT_EQ(f.active, 0);
  while (f.state[0] == stage::kExploding) stage::Step();
  stage::Step();
  EXPECT_EQ(f.state[0], stage::kFree);
  EXPECT_TRUE(ShowsBackground(150, 100, 32, 28));
}

TEST_F(UfoFormationTest, ShootingMarkedUfosPasses) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Formation& f : stage::formations) {
      if (f.active == 0) continue;
      for (std::size_t u = 0; u < stage::kUfos; ++u) {
        const bool flying = f.state[u] == stage::kRight || f.state[u] == stage::kLeft;
        // The idle tick above may just have ended the stage, so stageOver is tested again before
        // tapping. The position limits keep the tap, 16 right and 18 down from the corner, inside
        // the window.
        if (g.stageOver == 0 && flying && f.marked[u] != 0 && f.x[u] > 5 && f.x[u] < 200 && f.y[u] < 250) {
          Shoot(f.x[u] + 16, f.y[u] + 18);
        }
      }
    }
  }
  // Formations may overlap, so now and then a tap meets an unmarked UFO first.
  EXPECT_GT(g.hits, 4 * g.misses);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(UfoFormationTest, NotShootingFailsAndTheNextPlayStartsEmpty) {
  RunFor(38000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  // The fixture's global reset does not run between two plays in one test, so the empty formations
  // must come from the stage's own start.
  StartAndPlay(83);
  for (const stage::Formation& f : stage::formations) {
    EXPECT_EQ(f.active, 0);
    for (std::int32_t s : f.state) EXPECT_EQ(s, stage::kFree);
  }
}

}  // namespace
}  // namespace tumbalo::testing
