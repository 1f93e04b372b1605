// Stage 4, bullseye boards: the rings and their points, one hit a board a pass, the pass's
// timing, and the stage played to a pass and to a fail on stagePoints.
#include <gtest/gtest.h>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/bullseye_targets_stage.h"
#include "gallery/stages/world_one_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = BullseyeTargetsStage;

// Plays the stage through taps and steps, or writes the shared board table directly where a test
// needs an exact position. A pass takes the five boards from waiting through moving, and hit if
// shot, to cleared, and then the wait starts again; the tests time each part by counting Step
// calls. Points add up in g.stagePoints, and the two full plays show that the result follows this
// sum, not the number of hits. A long run of shots empties the gun, so a tap at (220, 10) refills
// it first.
class BullseyeTargetsTest : public GalleryTest {
 protected:
  BullseyeTargetsTest() {
    StartAndPlay(4);
    TakeSounds();
  }
  // Steps until the boards start moving; returns the ticks taken.
  int TicksUntilMoving() {
    int ticks = 0;
    // The cap of 50 prevents a hang if the boards never start; the caller then gets 50 and its
    // check against 8 fails.
    while (stage::boards[0].state != stage::kMoving && ticks < 50) {
      stage::Step();
      ++ticks;
    }
    return ticks;
  }
  // Taps the centre of every moving board in sight.
  void ShootCentres() {
    for (const stage::Board& b : stage::boards) {
      // 203 is 240 - 37, so a board at either limit lies wholly between the two parking places,
      // -37 and 240.
      if (b.state != stage::kMoving || b.x < 0 || b.x > 203) continue;
      if (g.bullets == 0) Tap(220, 10);
      Tap(b.x + 18, b.y + 19);
    }
  }
};

TEST_F(BullseyeTargetsTest, TheSetUpParksTheBoardsOnTheirSides) {
  EXPECT_EQ(g.spawnPeriodMs, 200);
  EXPECT_EQ(g.stagePoints, 0);
  for (int row = 0; row < stage::kBoardCount; ++row) {
    const stage::Board& b = stage::boards[static_cast<std::size_t>(row)];
    EXPECT_EQ(b.state, stage::kWaiting);
    EXPECT_EQ(b.x, row % 2 == 0 ? -37 : 240);
    EXPECT_EQ(b.y, 25 + 47 * row);
  }
}

TEST_F(BullseyeTargetsTest, TheInnermostRingAtThePointScoresAndEdgesAreExclusive) {
  struct Case {
    int dx, dy, points;
  };
  // Offsets run from the board's corner, with the centre at (18, 19). The rings are tested as
  // squares: (21, 22) is 3 px off on both axes and gives 100, (24, 25) is 6 px off and gives 50,
  // (28, 29) is 10 px off and gives 30.
  const Case cases[] = {
      {15, 16, 100}, {21, 22, 100}, {22, 19, 50}, {12, 13, 50}, {24, 25, 50}, {25, 19, 30},
      {8, 9, 30},    {28, 29, 30},  {29, 19, 0},  {18, 30, 0},  {7, 19, 0},   {18, 8, 0},
  };
  for (const Case& c : cases) {
    stage::Reset();
    stage::Board& b = stage::boards[2];
    b.state = stage::kMoving;
    b.x = 100;
    const int before = g.stagePoints;
    Tap(b.x + c.dx, b.y + c.dy);
    EXPECT_EQ(g.stagePoints - before, c.points) << c.dx << "," << c.dy;
    EXPECT_EQ(b.state, c.points > 0 ? stage::kHit : stage::kMoving) << c.dx << "," << c.dy;
    if (g.bullets == 0) Tap(220, 10);
  }
}

TEST_F(BullseyeTargetsTest, AHitBoardStopsWithItsMarkAndTakesNoSecondShot) {
  TicksUntilMoving();
  stage::Board& b = stage::boards[1];
  b.x = 90;
  Tap(b.x + 18, b.y + 19);
  EXPECT_EQ(g.score, 100);
  EXPECT_EQ(b.markX, 18);
  EXPECT_EQ(b.ring, 1);
  EXPECT_TRUE(ShowsScene(world_one_sheet::kHitMark, b.x + 16, b.y + 17));
  EXPECT_TRUE(ShowsScene(world_one_sheet::kPoints100, b.x + 7, b.y + 34));
  Tap(b.x + 10, b.y + 11);  // the outer ring of the same board: nothing
  // Had the outer ring still counted, its 30 points would make this 130.
  EXPECT_EQ(g.stagePoints, 100);
  EXPECT_EQ(g.hits, 1);
  stage::Step();
  stage::Step();
  EXPECT_EQ(b.x, 90);
}

TEST_F(BullseyeTargetsTest, BoardsWaitEightTicksCrossInNineteenAndClearElevenTicksAfterLeaving) {
  EXPECT_EQ(TicksUntilMoving(), 8);
  const stage::Board& b = stage::boards[0];
  const int start = b.x;
  EXPECT_TRUE(start == -37 || start == 240);
  for (const stage::Board& other : stage::boards) EXPECT_EQ(other.state, stage::kMoving);
  int ticks = 0;
  // The run is 277 px, from -37 to 240 or back. At an even pace that means 15 px a tick: 18 ticks
  // cover 270 and stay in range, the 19th makes 285 and leaves it.
  while (b.x >= -37 && b.x <= 240) {
    stage::Step();
    ++ticks;
  }
  EXPECT_EQ(ticks, 19);  // the tick that takes it off the screen is the first counted
  // The tick that left the screen and these nine make ten, one short of clearing.
  for (int n = 0; n < 9; ++n) stage::Step();
  EXPECT_EQ(b.state, stage::kMoving);
  stage::Step();  // the 11th tick off the screen
  for (const stage::Board& other : stage::boards) EXPECT_EQ(other.state, stage::kCleared);
  EXPECT_EQ(TicksUntilMoving(), 8);  // the tick that erases them counts as the first waited
}

TEST_F(BullseyeTargetsTest, HittingAllFiveEndsThePassElevenTicksLater) {
  TicksUntilMoving();
  for (stage::Board& b : stage::boards) {
    b.x = 100;
    if (g.bullets == 0) Tap(220, 10);
    Tap(b.x + 18, b.y + 19);
    EXPECT_EQ(b.state, stage::kHit);
  }
  EXPECT_EQ(g.stagePoints, 500);
  for (int n = 0; n < 10; ++n) stage::Step();
  EXPECT_EQ(stage::boards[4].state, stage::kHit);
  stage::Step();
  for (const stage::Board& b : stage::boards) EXPECT_EQ(b.state, stage::kCleared);
}

TEST_F(BullseyeTargetsTest, ScoringBullseyesPassesTheStageOnItsPoints) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    ShootCentres();
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_GE(g.stagePoints, 1200);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(BullseyeTargetsTest, ManyHitsOnTheOuterRingFailTheStageOnItsPoints) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Board& b : stage::boards) {
      // The points are read again before each tap, so the sum stops exactly at 900: 29 hits make
      // 870 and the 30th ends the shooting.
      if (b.state != stage::kMoving || b.x < 0 || b.x > 203 || g.stagePoints >= 900) continue;
      if (g.bullets == 0) Tap(220, 10);
      Tap(b.x + 9, b.y + 19);
    }
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stagePoints, 900);
  EXPECT_EQ(g.hits, 30);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
