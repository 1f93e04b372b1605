// Stepping through the course slots that hold a course: the best score screen pages
// through them, the pro record screen lists them.
#pragma once

#include <vector>

namespace teevale2 {

struct RoundChoices;

// The lowest used slot, or -1.
int FirstUsedSlot(const RoundChoices& choices);
// The first used slot met searching up (or down) from `slot`, wrapping once past the
// table's end; `slot` itself when it is the only one; -1 when none is used.
int NextUsedSlot(const RoundChoices& choices, int slot);
int PreviousUsedSlot(const RoundChoices& choices, int slot);
// The used slots in slot order.
std::vector<int> UsedSlots(const RoundChoices& choices);

}  // namespace teevale2
