// The module pitch table and the conversion of a module's periods to its notes.
#include <gtest/gtest.h>

#include <array>

#include "tracker/period_table.h"

namespace tracker {
namespace {

TEST(PeriodTable, EndsAndClassicEntries) {
  EXPECT_EQ(PeriodTable[0], 907);
  EXPECT_EQ(PeriodTable[8], 856);
  EXPECT_EQ(PeriodTable[295], 108);
  // Where the table keeps the classic trackers' period instead of the rounded formula.
  const std::array<std::array<int, 2>, 17> classic = {{{24, 762}, {40, 678}, {48, 640}, {49, 636}, {56, 604},
                                                       {64, 570}, {72, 538}, {80, 508}, {136, 339}, {144, 320},
                                                       {152, 302}, {160, 285}, {168, 269}, {192, 226}, {209, 200},
                                                       {216, 190}, {276, 123}}};
  for (const auto& [index, period] : classic) EXPECT_EQ(PeriodTable[std::size_t(index)], period) << index;
  // Elsewhere the formula, e.g. C-1 finetune +1 and B-3 finetune 0.
  EXPECT_EQ(PeriodTable[9], 850);
  EXPECT_EQ(PeriodTable[288], 113);
  for (int i = 1; i < kPeriodCount; ++i) EXPECT_LE(PeriodTable[std::size_t(i)], PeriodTable[std::size_t(i - 1)]);
}

TEST(PeriodTable, IndexesOutsideTheTableClampToItsEnds) {
  EXPECT_EQ(PeriodAt(-50), 907);
  EXPECT_EQ(PeriodAt(296), 108);
  EXPECT_EQ(PeriodAt(100000), 108);
}

TEST(PeriodTable, EveryClassicPeriodGivesItsOwnNote) {
  // The three octaves every tracker writes, C-1 to B-3. The rounding matters: a
  // truncating conversion reads twelve of these one eighth of a semitone flat (808, 720,
  // 428, 404, 360, 340, 214, 202, 180, 170, 143, 135).
  const std::array<int, 36> classic = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                                       428, 404, 381, 360, 340, 320, 302, 285, 269, 254, 240, 226,
                                       214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};
  for (int n = 0; n < 36; ++n) EXPECT_EQ(NoteFromPeriod(classic[std::size_t(n)]), 8 + 8 * n) << classic[std::size_t(n)];
  for (int i = 0; i < kPeriodCount; i += 8) EXPECT_EQ(NoteFromPeriod(PeriodTable[std::size_t(i)]), i) << i;
}

TEST(PeriodTable, PeriodsOutsideTheTable) {
  EXPECT_EQ(NoteFromPeriod(0), -1);
  EXPECT_EQ(NoteFromPeriod(4095), 0);  // below C-1: the lowest note
  EXPECT_GT(NoteFromPeriod(50), 295);  // above B-3: clamped when looked up
  EXPECT_EQ(PeriodAt(NoteFromPeriod(50)), 108);
}

TEST(PeriodTable, FrequencyIsSilentBelowPeriodOne) {
  EXPECT_FLOAT_EQ(FrequencyOfPeriod(428), 3579545.25f / 428.0f);
  EXPECT_EQ(FrequencyOfPeriod(0), 0.0f);
  EXPECT_EQ(FrequencyOfPeriod(-20), 0.0f);
}

}  // namespace
}  // namespace tracker
