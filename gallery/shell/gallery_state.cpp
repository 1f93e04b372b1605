/*
 * Defines the game state shared through g, and turns a stage code and the current level into that
 * stage's requirement, stored in g both whole and as digits.
 */
#include "gallery/shell/gallery_state.h"

#include <algorithm>

namespace tumbalo {

GalleryState g;

const std::array<StageRequirement, 28> RequirementTable{{
    {1, {25, 30, 35}},    {2, {30, 35, 40}},    {3, {20, 25, 30}},    {4, {1000, 1100, 1200}},
    {11, {20, 25, 30}},   {12, {20, 25, 30}},   {13, {1, 1, 1}},      {14, {10, 12, 15}},
    {21, {20, 25, 30}},   {22, {20, 25, 30}},   {23, {20, 30, 40}},   {31, {15, 20, 25}},
    {32, {15, 20, 25}},   {33, {1, 1, 1}},      {41, {20, 25, 30}},   {42, {25, 30, 35}},
    {43, {10, 13, 16}},   {51, {6, 7, 8}},      {52, {4, 5, 6}},      {61, {15, 20, 30}},
    {62, {15, 20, 30}},   {71, {15, 20, 30}},   {72, {15, 20, 30}},   {81, {25, 30, 35}},
    {82, {1, 1, 1}},      {83, {25, 30, 35}},   {91, {25, 30, 35}},   {92, {10, 15, 20}},
}};

// The world is tested before it is used as an index, so StagesPerWorld is not read past its last
// world.
bool IsStageCode(int code) {
  if (code < 1 || code > 99) return false;
  const int world = WorldOf(code);
  const int stage = StageNumberOf(code);
  return world <= kWorldCount && stage >= 1 && stage <= StagesPerWorld[static_cast<std::size_t>(world - 1)];
}

// Clamping keeps the column within 0 to 2 whatever g.level holds: 0 gives column 0, 7 gives column
// 2.
int LevelIndex() { return std::clamp(g.level, 1, 3) - 1; }

void SetStageRequirement(int code) {
  const auto entry = std::find_if(RequirementTable.begin(), RequirementTable.end(),
                                  [code](const StageRequirement& r) { return r.code == code; });
  // A code without a row leaves the previous requirement and digits as they were.
  if (entry == RequirementTable.end()) return;
  const std::int32_t value = entry->byLevel[static_cast<std::size_t>(LevelIndex())];
  g.requirement = value;
  auto& digits = g.requirementDigits;
  switch (code) {
    case 4:
      // At level 2 the value 1100 gives 1, 1, 0, 0. The fixed zeros hold only while this row keeps
      // to multiples of 100.
      digits[0] = value / 1000;
      digits[1] = value % 1000 / 100;
      digits[2] = 0;
      digits[3] = 0;
      break;
    case 13:
    case 33:
    case 52:
    case 82: digits[0] = value; break;
    case 51:
      if (value <= 9) {
        digits[0] = value;
      } else {
        digits[0] = value / 10;
        digits[1] = value % 10;
      }
      break;
    default:
      // Two digits suffice for values up to 99: 35 gives 3 and 5.
      digits[0] = value / 10;
      digits[1] = value % 10;
      break;
  }
}

}  // namespace tumbalo
