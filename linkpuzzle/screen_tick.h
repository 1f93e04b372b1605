// The frame every screen's tick runs in, and the screens' millisecond clock.
#pragma once

#include <cstdint>
#include <optional>

#include "handheld/clock.h"
#include "linkpuzzle/game_state.h"

namespace conduo {

// Runs one tick of a screen: nothing when another tick is running. `body` does the
// tick's work (its set-up on tick 0) and returns the state to change to, if any; the
// tick counter moves on otherwise.
template <typename Body>
void RunScreenTick(Body body) {
  TickGuard guard;
  if (!guard.Entered()) return;
  if (std::optional<std::int32_t> next = body()) {
    ChangeState(*next);
  } else {
    ++stateTick;
  }
}

// Time since a screen was entered, and its one-shot steps.
class ScreenClock {
 public:
  void Start() {
    entryMs_ = GetTickCount();
    done_ = false;
  }
  std::uint32_t Elapsed() const { return GetTickCount() - entryMs_; }
  // True on the first call once more than `ms` have passed, false ever after.
  bool OnceAfter(std::uint32_t ms) {
    if (done_ || Elapsed() <= ms) return false;
    done_ = true;
    return true;
  }

 private:
  std::uint32_t entryMs_ = 0;
  bool done_ = false;
};

}  // namespace conduo
