#include "tracker/period_table.h"

#include <algorithm>
#include <cmath>

namespace tracker {

namespace {

// Where the table keeps the classic trackers' period instead of the rounded formula.
struct ClassicPeriod {
  int index;
  std::int32_t period;
};
constexpr ClassicPeriod kClassicPeriods[] = {
    {24, 762},  {40, 678},  {48, 640},  {49, 636},  {56, 604},  {64, 570},
    {72, 538},  {80, 508},  {136, 339}, {144, 320}, {152, 302}, {160, 285},
    {168, 269}, {192, 226}, {209, 200}, {216, 190}, {276, 123},
};

std::array<std::int32_t, kPeriodCount> BuildPeriodTable() {
  std::array<std::int32_t, kPeriodCount> table{};
  for (int i = 0; i < kPeriodCount; ++i) {
    table[std::size_t(i)] = std::int32_t(std::lround(856.0 * std::exp2(-(i - 8) / 96.0)));
  }
  for (const ClassicPeriod& c : kClassicPeriods) table[std::size_t(c.index)] = c.period;
  return table;
}

// Added before truncating the logarithmic index: 0.5 rounds to the nearest entry. The
// table's periods are rounded, so many lie a hair above the exact pitch; with 0.0 those
// would read one eighth of a semitone flat.
constexpr double kNoteRounding = 0.5;

}  // namespace

const std::array<std::int32_t, kPeriodCount> PeriodTable = BuildPeriodTable();

std::int32_t PeriodAt(int index) {
  return PeriodTable[std::size_t(std::clamp(index, 0, kPeriodCount - 1))];
}

int NoteFromPeriod(int period) {
  if (period <= 0) return -1;
  const double steps = (std::log(856.0) - std::log(double(period))) / std::log(1.007246412224);
  return std::max(0, int(steps + 8.0 + kNoteRounding));
}

float FrequencyOfPeriod(int period) { return period >= 1 ? kPeriodClock / float(period) : 0.0f; }

}  // namespace tracker
