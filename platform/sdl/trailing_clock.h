// The device clock on the desktop. It follows the desktop's clock but may trail it by a
// few milliseconds, so that a game polling with nothing to do sees every millisecond yet
// wakes the desktop only every few; a wait that ends sets it to the wait's deadline, which
// may be ahead of where it would have trailed. Any thread may read it (a game's sound
// threads do), and it never goes back: a reading is never older than one that any thread
// took before it.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace handheld {

class TrailingClock {
 public:
  explicit TrailingClock(std::uint64_t trailMs) : trailMs_(trailMs) {}

  // The clock once the desktop's clock has read `desktopMs`: no further behind it than
  // the trail and a millisecond.
  std::uint64_t Follow(std::uint64_t desktopMs) {
    return Advance(desktopMs > trailMs_ + 1 ? desktopMs - trailMs_ - 1 : 0);
  }

  // Moves the clock to `atLeastMs` unless it stands there or later; the clock as it then
  // stands.
  std::uint64_t Advance(std::uint64_t atLeastMs) {
    // Only ever forward, whichever thread gets there first: a reader gets the clock as it
    // stood after its own step, so never less than what it stood at when the step began.
    std::uint64_t now = now_.load();
    while (now < atLeastMs && !now_.compare_exchange_weak(now, atLeastMs)) {
    }
    return std::max(now, atLeastMs);
  }

 private:
  const std::uint64_t trailMs_;
  std::atomic<std::uint64_t> now_{0};
};

}  // namespace handheld
