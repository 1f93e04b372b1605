// The rules after a shot: the ball at rest on each kind of ground, out of bounds, in the
// water, after a tree, and in the hole; the order of holes.
#include <gtest/gtest.h>

#include "golf/engine/golf_display.h"
#include "golf/engine/hole_model.h"
#include "golf/rounds/round_rules.h"

namespace teevale2::testing {
namespace {

TEST(RoundRulesTest, ABallAtRestIsJudgedByWhereItLies) {
  struct Case {
    const char* what;
    RestFacts facts;
    RestOutcome outcome;
    int penalty;
    bool back, drop, record, nextAim;
    int cue;
    std::u16string text;
  };
  // Yards, feet and inches of one shot: 230 times 3 is 690, and 690 times 12 is 8280.
  const ShotLength drive{230, 690, 8280};
  // Several facts can hold at once, and their order matters. Out of bounds wins over water and
  // tree, and water wins over tree. Only the travelled outcome records a drive. The computer moves
  // to its next aim point from fairway and green, not from rough or bunker. On the driving range
  // water costs nothing and the ball returns to its start instead of the drop point.
  const Case cases[] = {
      {"fairway", {kFairway, false, false, false, drive, false}, kRestTravelled, 0, false, false, true, false, -1,
       u"Ball travelled 230 yards"},
      {"rough", {kRough, false, false, true, drive, false}, kRestTravelled, 0, false, false, true, false, -1,
       u"Ball travelled 230 yards"},
      {"green, computer", {kGreen, false, false, true, {1, 3, 36}, false}, kRestTravelled, 0, false, false, true, true,
       -1, u"Ball travelled 1 yard"},
      {"fairway, computer", {kFairway, false, false, true, drive, false}, kRestTravelled, 0, false, false, true, true,
       -1, u"Ball travelled 230 yards"},
      {"bunker", {kBunker, false, false, true, drive, false}, kRestBunker, 0, false, false, false, false, kCueBunker,
       u"Bunker"},
      {"water", {kWater, false, false, false, drive, false}, kRestWater, 1, false, true, false, false, kCueWater,
       u"Water hazard"},
      {"tree", {kFairway, false, true, false, drive, false}, kRestTree, 0, false, false, false, false, -1, u"Tree"},
      {"water after a tree", {kWater, false, true, false, drive, false}, kRestWater, 1, false, true, false, false,
       kCueWater, u"Water hazard"},
      {"out of bounds", {kWater, true, true, false, drive, false}, kRestOutOfBounds, 1, true, false, false, false, -1,
       u"O B "},
      {"long shot", {kFairway, false, false, false, {300, 900, 10800}, false}, kRestTravelled, 0, false, false, true,
       false, kCueLongShot, u"Ball travelled 300 yards"},
      {"driving range, water", {kWater, false, false, false, drive, true}, kRestWater, 0, true, false, false, false,
       kCueWater, u"Water hazard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RestVerdict v = JudgeRest(c.facts);
    EXPECT_EQ(v.outcome, c.outcome);
    EXPECT_EQ(v.penalty, c.penalty);
    EXPECT_EQ(v.backToShotStart, c.back);
    EXPECT_EQ(v.toDropPoint, c.drop);
    EXPECT_EQ(v.recordDrive, c.record);
    EXPECT_EQ(v.nextAimPoint, c.nextAim);
    EXPECT_EQ(v.cue, c.cue);
    EXPECT_EQ(v.text, c.text);
  }
}

TEST(RoundRulesTest, ShortShotsAreToldInFeetOrInches) {
  const float scale = 2.5f;
  struct Case {
    float yards;
    std::u16string text;
  };
  // The largest unit with at least one whole count is used, and fractions are cut off. 0.9 yards
  // is 2.7 feet, told as 2 feet; 0.3 yards is 0.9 feet, so it is told as 10 inches. Counts of 0
  // and 1 take the singular.
  const Case cases[] = {{0.9f, u"Ball travelled 2 feet"}, {0.3f, u"Ball travelled 10 inches"},
                        {0.4f, u"Ball travelled 1 foot"}, {0.02f, u"Ball travelled 0 inch"},
                        {1.5f, u"Ball travelled 1 yard"}};
  for (const Case& c : cases) {
    RestFacts facts;
    facts.length = MeasureShot(c.yards * scale, scale);
    EXPECT_EQ(JudgeRest(facts).text, c.text) << c.yards;
  }
  // A scale of zero gives a length of 0 instead of a division by zero.
  EXPECT_EQ(MeasureShot(5, 0).yards, 0);
  // Huge lengths stop at 2000000000, which still fits a 32-bit integer; converting a larger float
  // to int would be undefined.
  EXPECT_EQ(MeasureShot(3e30f, 1).yards, 2000000000);
}

TEST(RoundRulesTest, HoledResultsAreNamedByStrokesAgainstPar) {
  struct Case {
    int strokes, par;
    bool putting;
    std::u16string text;
    int category;
  };
  // One stroke is a hole in one even when putting. Otherwise putting gives the plain count, so 2
  // strokes on a par 4 are not an eagle. More than three over par also falls back to the count,
  // with category -1.
  const Case cases[] = {
      {1, 3, false, u"hall in one", 0},  {1, 4, true, u"hall in one", 0},    {2, 5, false, u"albatros", 1},
      {3, 5, false, u"eagle", 2},        {3, 4, false, u"birdie", 3},        {4, 4, false, u"par", 4},
      {5, 4, false, u"bogey", 5},        {6, 4, false, u"double bogey", 6},  {7, 4, false, u"triple bogey", 7},
      {8, 4, false, u"8 shots in", -1},  {2, 4, true, u"2 shots in", -1},    {12345, 3, false, u"12345 shots in", -1},
  };
  for (const Case& c : cases) {
    HoledVerdict v = JudgeHoled(c.strokes, c.par, c.putting);
    EXPECT_EQ(v.text, c.text) << c.strokes;
    // The category is compared for ordinary holes only, so the value in the putting rows plays no
    // part.
    if (!c.putting) {
      EXPECT_EQ(v.category, c.category) << c.strokes;
    }
  }
}

TEST(RoundRulesTest, HolesFollowInOrderPastSkippedOnesAndOnlyFullRoundsAreKept) {
  std::int32_t skip[kHoleCount] = {};
  // Holes count from 0, so 17 is the last one and a result of 18 means that none is left.
  EXPECT_EQ(NextHole(0, skip), 1);
  EXPECT_EQ(NextHole(17, skip), 18);
  EXPECT_TRUE(EndsFullRound(17, skip, kModeNormal));
  EXPECT_TRUE(EndsFullRound(17, skip, kModePro));
  EXPECT_FALSE(EndsFullRound(17, skip, kModePractice));
  EXPECT_FALSE(EndsFullRound(16, skip, kModeNormal));
  // With holes 1 and 2 skipped, 0 leads to 3. With 17 skipped, 16 leads straight to 18. The round
  // then no longer counts as full, even when it ends on 17.
  skip[1] = skip[2] = skip[17] = 1;
  EXPECT_EQ(NextHole(0, skip), 3);
  EXPECT_EQ(NextHole(16, skip), 18);
  EXPECT_FALSE(EndsFullRound(17, skip, kModeNormal));
}

TEST(RoundRulesTest, NumbersKeepEveryDigit) {
  EXPECT_EQ(NumberText(0), u"0");
  EXPECT_EQ(NumberText(29997), u"29997");
  EXPECT_EQ(NumberText(-123456), u"-123456");
  // The smallest 64-bit number is written as a subtraction because its positive digits do not fit
  // the type. For the same reason NumberText cannot simply negate its argument in that type.
  EXPECT_EQ(NumberText(-9223372036854775807LL - 1), u"-9223372036854775808");
}

}  // namespace
}  // namespace teevale2::testing
