// Stage 14, gull catch: the boat's shuttle and sway, struck fliers caught in its hold
// (a gull scores for it, a flying fish only counts), the pass on the number loaded, and
// the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/gull_catch_stage.h"
#include "gallery/stages/world_two_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = GullCatchStage;
using namespace world_two_sheet;

class GullCatchTest : public GalleryTest {
 protected:
  GullCatchTest() {
    StartAndPlay(14);
    TakeSounds();
  }
  Flier& Put(int slot, int state, int x, int y) {
    Flier& f = stage::fliers[static_cast<std::size_t>(slot)];
    const SheetRect& frame = state >= 20 ? kFlyingFish : kGull;
    f = Flier{state, x, y, frame.w, frame.h, frame.x, frame.y, 0, 6, 0, 0};
    return f;
  }
  // Where the boat will be after `steps` more steps.
  static int BoatXAfter(int steps) {
    stage::Boat b = stage::boat;
    for (int n = 0; n < steps; ++n) {
      b.x += b.direction == 1 ? 10 : -10;
      if (b.direction == 1 && b.x >= 185) {
        b.x = 185;
        b.direction = 2;
      } else if (b.direction == 2 && b.x <= 0) {
        b.x = 0;
        b.direction = 1;
      }
    }
    return b.x;
  }
  // True when a gull struck now would fall into the hold: two burst steps, then falls of
  // 20 px until its body reaches the hold's rows.
  static bool WouldLand(const Flier& f) {
    int steps = 2;
    int y = f.y;
    do {
      y += 20;
      ++steps;
    } while (y + 16 <= 213);
    const int bx = BoatXAfter(steps);
    return f.x > bx - 22 && f.x < bx + 45;
  }
};

TEST_F(GullCatchTest, TheBoatShuttlesTenPixelsAStepAndTurnsAtItsEnds) {
  struct Case {
    int x, direction, afterX, afterDirection;
  };
  const std::vector<Case> cases{{0, 1, 10, 1},    {170, 1, 180, 1}, {175, 1, 185, 2}, {180, 1, 185, 2},
                                {185, 2, 175, 2}, {10, 2, 0, 1},    {5, 2, 0, 1},     {20, 2, 10, 2}};
  for (const Case& c : cases) {
    stage::boat.x = c.x;
    stage::boat.direction = c.direction;
    const int frame = stage::boat.frame;
    stage::Step();
    EXPECT_EQ(stage::boat.x, c.afterX) << c.x;
    EXPECT_EQ(stage::boat.direction, c.afterDirection) << c.x;
    EXPECT_EQ(stage::boat.frame, (frame + 1) % 4);
    EXPECT_EQ(stage::boat.y, 208);
  }
}

TEST_F(GullCatchTest, AFallingBodyInTheHoldIsLoadedAndOnlyAGullScoresForIt) {
  stage::boat.x = 90;
  stage::boat.direction = 1;
  // After the step the boat is at 100; the hold spans x 110-144, y 213-237.
  Flier& gull = Put(0, 7, 110, 180);
  Flier& fish = Put(1, 27, 120, 185);
  Flier& lost = Put(2, 7, 20, 200);
  g.score = 0;
  stage::Step();
  EXPECT_EQ(gull.state, 99);
  EXPECT_EQ(fish.state, 99);
  EXPECT_EQ(lost.state, 8);  // splashes past the boat
  EXPECT_EQ(g.loadedCount, 2);
  EXPECT_EQ(g.score, stage::kLoadPoints);
  const std::vector<int> sounds = TakeSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), static_cast<int>(SoundId::Loaded)), 2);
}

TEST_F(GullCatchTest, SpawnedFliersKeepToTheSkyAndDriftAwayFromItsEdges) {
  for (int n = 0; n < stage::kFlierCount; ++n) stage::Spawn();
  for (const Flier& f : stage::fliers) {
    EXPECT_GE(f.y, 22);
    EXPECT_LE(f.y, 165);
    EXPECT_TRUE(f.rising == 0 || f.y >= 90);
    EXPECT_TRUE(f.sinking == 0 || f.y < 90);
    EXPECT_LE(f.driftY, 5);
    EXPECT_TRUE(f.speedX >= 8 || f.driftY == 0);
  }
}

TEST_F(GullCatchTest, TheLoadDecidesThePassWhateverTheMisses) {
  g.loadedCount = g.requirement;
  g.misses = 30;
  EndStage();
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kLoadOnLabel, 49, 210));
}

TEST_F(GullCatchTest, TheBoatsSwaySurvivesTheNextPlaysSetUp) {
  stage::Step();
  stage::Step();
  const int frame = stage::boat.frame;
  StartStage(14);
  EXPECT_EQ(stage::boat.frame, frame);
  EXPECT_EQ(stage::boat.x, 0);
  EXPECT_EQ(stage::boat.direction, 1);
  EXPECT_EQ(g.loadedCount, 0);
}

TEST_F(GullCatchTest, ShootingGullsOverTheBoatPasses) {
  for (int ms = 0; ms < 60000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const Flier& f : stage::fliers) {
      const bool gull = (f.state >= 1 && f.state <= 4) || (f.state >= 11 && f.state <= 14);
      if (!gull || f.x < 4 || f.x > 210 || !WouldLand(f)) continue;
      if (g.bullets == 0) Tap(220, 10);
      Tap(f.x + f.width / 2, f.y + f.height / 2);
    }
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_GE(g.loadedCount, g.requirement);
  EXPECT_EQ(g.stagePassed, 1);
}

TEST_F(GullCatchTest, LettingTheFliersPassFailsTheStage) {
  RunFor(50000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.loadedCount, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
