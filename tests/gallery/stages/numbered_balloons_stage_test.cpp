// Stage 61, numbered balloons: the deal, the order rule, the burst and the flash, the hit
// box's edges, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/numbered_balloons_stage.h"
#include "gallery/stages/world_seven_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = NumberedBalloonsStage;
namespace sheet = world_seven_sheet;

// Plays stage 61 through its own globals, the balloons and nextNumber, and through the shared
// state g, and reads the results back from the same places. The constructor starts the stage and
// drops the sounds made so far, so a test begins with play under way. Tests of a single rule call
// Step by hand and count the steps, while the two full plays advance the clock by 10 ms and let
// the idle tick do the work.
class NumberedBalloonsTest : public GalleryTest {
 protected:
  NumberedBalloonsTest() {
    StartAndPlay(61);
    TakeSounds();
  }
  stage::Balloon& WithNumber(int number) {
    // The result is dereferenced without a test for end, so the number must be one that was dealt,
    // 1 to 36.
    return *std::find_if(stage::balloons.begin(), stage::balloons.end(),
                         [number](const stage::Balloon& b) { return b.number == number; });
  }
  void ShootAt(const stage::Balloon& b) {
    // An empty gun is refilled by the tap at (220, 10) first, or the shot would strike nothing and
    // a test would blame the balloon.
    if (g.bullets == 0) Tap(220, 10);
    Tap(b.x + 10, b.y + 14);
  }
};

TEST_F(NumberedBalloonsTest, TheNumbersOneToThirtySixAreEachDealtOnce) {
  std::vector<int> numbers;
  for (const stage::Balloon& b : stage::balloons) {
    EXPECT_EQ(b.state, stage::kStanding);
    numbers.push_back(b.number);
  }
  std::sort(numbers.begin(), numbers.end());
  // Once sorted, index i must hold i + 1. A second 3, for example, would stand at index 3, where 4
  // is expected.
  for (int i = 0; i < 36; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)], i + 1);
  EXPECT_EQ(stage::balloons[7].x, 63);
  EXPECT_EQ(stage::balloons[7].y, 70);
  EXPECT_EQ(g.stepPeriodMs, 130);
}

TEST_F(NumberedBalloonsTest, TheNextNumberBurstsInFourFramesAndIsErasedAtTheFifthStep) {
  stage::Balloon& b = WithNumber(1);
  ShootAt(b);
  EXPECT_EQ(b.state, stage::kBursting);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 50);
  EXPECT_EQ(stage::nextNumber, 2);
  for (int frame = 0; frame < 4; ++frame) {
    // The picture is read before the step, so frame 0 is the one set by the shot itself and the
    // fourth step ends the burst.
    EXPECT_EQ(b.srcX, sheet::kBurstX + sheet::kBurstSize * frame);
    stage::Step();
  }
  EXPECT_EQ(b.state, stage::kErase);
  stage::Step();
  EXPECT_EQ(b.state, stage::kGone);
  EXPECT_TRUE(ShowsBackground(b.x, b.y, sheet::kCellW, sheet::kCellH));
  ShootAt(b);  // nothing stands there any more
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.misses, 0);
}

TEST_F(NumberedBalloonsTest, AWrongBalloonFlashesFiveTimesAndCannotBeStruckMeanwhile) {
  stage::Balloon& b = WithNumber(5);
  ShootAt(b);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(stage::nextNumber, 1);
  std::vector<int> drawn;
  while (b.state == stage::kFlashing) {
    drawn.push_back(b.srcX);
    // These shots must leave misses at 1, which shows that a flashing balloon takes no second
    // penalty.
    ShootAt(b);  // not hittable while flashing
    stage::Step();
  }
  const int red = sheet::kRedBalloon.x;
  EXPECT_EQ(drawn, (std::vector<int>{red, 0, red, 0, red}));
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(b.state, stage::kStanding);
  stage::Step();
  ShootAt(b);
  EXPECT_EQ(g.misses, 2);
}

TEST_F(NumberedBalloonsTest, TheHitBoxLeavesTheCellsTopAndEdgesOut) {
  struct Case {
    int dx, dy;
    bool hits;
  };
  // The box runs from (x + 2, y + 5) to (x + 18, y + 22); the shot is 2 x 2 from (tap - 1).
  const std::vector<Case> cases{{1, 12, false}, {2, 12, true},   {18, 12, true}, {19, 12, false},
                                {10, 4, false}, {10, 5, true},   {10, 22, true}, {10, 23, false}};
  for (const Case& c : cases) {
    // A hit moves nextNumber on, so without the reset the next case's balloon, again number 1,
    // would be out of order.
    stage::Reset();
    stage::Balloon& b = stage::balloons[14];
    b.state = stage::kStanding;
    b.number = 1;
    const int before = g.hits;
    g.bullets = 6;
    // A tap at dx 1 covers columns 0 and 1 and stops short of the box at 2; dx 18 covers 17 and 18
    // and still touches column 17.
    Tap(b.x + c.dx, b.y + c.dy);
    EXPECT_EQ(g.hits - before, c.hits ? 1 : 0) << c.dx << "," << c.dy;
  }
}

TEST_F(NumberedBalloonsTest, ShootingInOrderPassesAndTheStageRunsOnWhenAllAreGone) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    // After the last hit nextNumber is 37, which no balloon carries, so the lookup has to stop at
    // 36.
    if (stage::nextNumber <= 36) ShootAt(WithNumber(stage::nextNumber));
    if (stage::nextNumber > 36 && g.stageOver == 0) {
      EXPECT_EQ(g.stageRunning, 1);
    }
  }
  EXPECT_EQ(stage::nextNumber, 37);
  EXPECT_EQ(g.hits, 36);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_EQ(g.lives, 3);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(NumberedBalloonsTest, ShootingOutOfOrderFailsTheStage) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    // Always the balloon after the next one, whenever it stands.
    stage::Balloon& wrong = WithNumber(stage::nextNumber % 36 + 1);
    // Nothing is hit here, so nextNumber stays 1 and 1 % 36 + 1 picks balloon 2 on each pass; the
    // remainder would turn 36 into balloon 1.
    if (wrong.state == stage::kStanding) ShootAt(wrong);
  }
  EXPECT_EQ(g.hits, 0);
  EXPECT_GT(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
