// The handheld's key repeat: a direction-pad key or a button held down sends further
// key-down messages (with the previous-state bit) after a delay and then at a steady
// rate, for as long as it is held, as its keyboard driver did. Both backends feed it the
// input they hand out and ask it for the repeats that are due, each on its own clock (the
// desktop's, or the headless virtual clock).
//
// Like a keyboard, only the key pressed last repeats: a second key pressed while the
// first is held takes over, and once the repeating key is released nothing repeats
// until a key is pressed again. Any other key, typed text or a loss of focus stops it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/backend.h"

namespace handheld {

class KeyRepeat {
 public:
  // From a press to the first repeat, and between repeats (ten a second).
  static constexpr std::uint64_t kDelayMs = 500;
  static constexpr std::uint64_t kIntervalMs = 100;

  // Whether holding this key repeats it: the direction pad, buttons A, B and C, and
  // Backspace.
  static bool Repeats(std::uint32_t key);

  // Input handed to the game at `nowMs`.
  void Observe(const InputEvent& input, std::uint64_t nowMs);
  // When the next repeat is due; nothing while no key repeats.
  std::optional<std::uint64_t> NextDue() const;
  // The repeat due at or before `nowMs`, if one is: a key down with `repeat` set. A poll
  // that comes late gets one repeat, and the next is due an interval after it.
  std::optional<InputEvent> TakeDue(std::uint64_t nowMs);

 private:
  std::optional<InputEvent> held_;
  std::uint64_t dueMs_ = 0;
};

}  // namespace handheld
