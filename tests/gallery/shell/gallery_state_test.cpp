// The fixed tables: requirements with the rules card's digits, the open flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/stage_frame.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

// Exercises the requirement lookup and the new-game tables through the shared state g. A test sets
// g.level, calls SetStageRequirement with a stage code and reads back g.requirement and
// g.requirementDigits, or calls NewGame and walks the open flags. ResetGallery comes first because
// g is global and would carry values over from earlier calls.
struct RequirementCase {
  int code;
  int level;
  int requirement;
  std::vector<int> digits;  // the digits the stage's card draws
};

TEST(GalleryStateTest, SetStageRequirementGivesTheValueAndTheCardsDigits) {
  const std::vector<RequirementCase> cases{
      {4, 1, 1000, {1, 0, 0, 0}}, {4, 2, 1100, {1, 1, 0, 0}}, {14, 2, 12, {1, 2}}, {13, 2, 1, {1}},
      {1, 3, 35, {3, 5}},         {23, 3, 40, {4, 0}},        {51, 1, 6, {6}},     {92, 1, 10, {1, 0}},
      {52, 3, 6, {6}},
  };
  for (const RequirementCase& c : cases) {
    ResetGallery();
    g.level = c.level;
    SetStageRequirement(c.code);
    EXPECT_EQ(g.requirement, c.requirement) << "stage " << c.code;
    // Digits stand most significant first, so 1100 reads {1, 1, 0, 0}. Slots past the listed
    // digits are not compared.
    for (std::size_t i = 0; i < c.digits.size(); ++i) {
      EXPECT_EQ(g.requirementDigits[i], c.digits[i]) << "stage " << c.code << " digit " << i;
    }
  }
}

TEST(GalleryStateTest, ANonStageCodeOrAnOutOfRangeLevelIndexesNothingOutside) {
  ResetGallery();
  g.level = 2;
  g.requirement = 77;
  g.requirementDigits = {9, 9, 9, 9};
  // 77 and the nines are markers that a write would disturb. Level 2 is valid, so the code alone
  // has to make the call do nothing.
  for (int code : {0, 5, 15, 95, 99, 102, -3}) SetStageRequirement(code);
  EXPECT_EQ(g.requirement, 77);
  EXPECT_EQ(g.requirementDigits, (std::array<std::int32_t, 4>{9, 9, 9, 9}));
  // A level from a damaged registry is taken as the nearest real one.
  g.level = 9;
  // Level 9 counts as level 3, whose 35 is also in the case table above; -4 counts as level 1.
  SetStageRequirement(1);
  EXPECT_EQ(g.requirement, 35);
  g.level = -4;
  SetStageRequirement(1);
  EXPECT_EQ(g.requirement, 25);
}

TEST(GalleryStateTest, NewGameOpensTheTwentyEightStagesAndAllWorlds) {
  ResetGallery();
  NewGame();
  // Both indices fit four slots to a tens digit: 9 * 4 + (2 - 1) = 37 and 0 * 4 + (4 - 1) = 3.
  EXPECT_EQ(OpenFlagIndex(92), 37);
  EXPECT_EQ(OpenFlagIndex(4), 3);
  const std::vector<int> neverOpen{11, 15, 19, 22, 23, 26, 27, 30, 31, 35, 38, 39};
  int open = 0;
  for (int i = 0; i < kStageSlots; ++i) {
    const bool expectedClosed = std::find(neverOpen.begin(), neverOpen.end(), i) != neverOpen.end();
    EXPECT_EQ(g.stageOpen[static_cast<std::size_t>(i)], expectedClosed ? 0 : 1) << "index " << i;
    // The flag was just compared with 0 or 1, so the sum counts open slots: 40 less the 12 listed
    // gives 28.
    open += g.stageOpen[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(open, 28);
  for (std::int32_t world : g.worldOpen) EXPECT_EQ(world, 1);
  EXPECT_EQ(g.lives, 3);
  EXPECT_EQ(g.stageRunning, 1);
  // Each stage code with an open flag is a stage, and only those.
  for (int code = 0; code < 100; ++code) {
    if (!IsStageCode(code)) continue;
    EXPECT_EQ(g.stageOpen[static_cast<std::size_t>(OpenFlagIndex(code))], 1) << code;
    EXPECT_GT(StageTimeTable[static_cast<std::size_t>(OpenFlagIndex(code))], 0) << code;
  }
}

}  // namespace
}  // namespace tumbalo::testing
