/*
 * Finds which course slots are in use by reading each slot's used flag straight from the round
 * choices, with nothing cached between calls.
 */
#include "golf/front/used_course_slots.h"

#include "golf/rounds/course_records.h"

namespace teevale2 {

namespace {

// Searches from the slot after (or before) `slot` round the table, ending at `slot`.
int StepToUsed(const RoundChoices& choices, int slot, int step) {
  int at = slot;
  for (int n = 0; n < kCourseSlotCount; ++n) {
    // The second modulo keeps the index in range when stepping down, since C++ remainders can be
    // negative: from slot 0, -1 becomes kCourseSlotCount - 1.
    at = ((at + step) % kCourseSlotCount + kCourseSlotCount) % kCourseSlotCount;
    if (choices.slots[at].used != 0) return at;
  }
  return -1;
}

}  // namespace

int FirstUsedSlot(const RoundChoices& choices) {
  for (int slot = 0; slot < kCourseSlotCount; ++slot) {
    if (choices.slots[slot].used != 0) return slot;
  }
  return -1;
}

int NextUsedSlot(const RoundChoices& choices, int slot) { return StepToUsed(choices, slot, 1); }

int PreviousUsedSlot(const RoundChoices& choices, int slot) { return StepToUsed(choices, slot, -1); }

std::vector<int> UsedSlots(const RoundChoices& choices) {
  std::vector<int> used;
  for (int slot = 0; slot < kCourseSlotCount; ++slot) {
    if (choices.slots[slot].used != 0) used.push_back(slot);
  }
  return used;
}

}  // namespace teevale2
