// The thread's timers. A timer becomes ready when its time comes and stays ready, once,
// until its WM_TIMER is taken: ticks that come while one is waiting are lost. Its times
// stay on the grid of its period from when it was set, so a timer that is taken late
// does not drift.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "handheld/window.h"

namespace handheld {

struct Timer {
  HWND window = nullptr;  // null: a thread timer
  UINT_PTR id = 0;
  std::uint32_t periodMs = 0;
  TIMERPROC procedure = nullptr;
  std::uint64_t nextDueMs = 0;  // device milliseconds (Backend::NowMs)
  bool ready = false;
};

class TimerTable {
 public:
  // Sets or restarts a timer (see SetTimer); returns its id.
  UINT_PTR Set(HWND window, UINT_PTR id, std::uint32_t periodMs, TIMERPROC procedure, std::uint64_t nowMs);
  bool Kill(HWND window, UINT_PTR id);
  void KillAll(HWND window);
  const Timer* Find(HWND window, UINT_PTR id) const;

  // Marks the timers whose time has come.
  void Update(std::uint64_t nowMs);
  // The first ready timer (in the order they were set) that `accept` takes; with
  // `take`, it is no longer ready.
  template <typename Accept>
  std::optional<Timer> NextReady(Accept accept, bool take) {
    for (Timer& timer : timers_) {
      if (timer.ready && accept(timer)) {
        if (take) timer.ready = false;
        return timer;
      }
    }
    return std::nullopt;
  }
  // When the earliest timer that is not ready yet comes due.
  std::optional<std::uint64_t> NextDue() const;

 private:
  std::vector<Timer> timers_;
  UINT_PTR nextThreadTimerId_ = 1;
};

}  // namespace handheld
