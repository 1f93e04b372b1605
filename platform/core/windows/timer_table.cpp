/*
 * Keeps the timers in one list and works out which are due from times the caller passes in. Set
 * adds or restarts an entry, Update turns elapsed time into ready flags, and NextReady gives the
 * ready ones out in list order. No clock is read here, so a timer becomes ready only during an
 * Update call.
 */
#include "core/windows/timer_table.h"

#include <algorithm>

namespace handheld {

UINT_PTR TimerTable::Set(HWND window, UINT_PTR id, std::uint32_t periodMs, TIMERPROC procedure,
                         std::uint64_t nowMs) {
  // The lower bound also keeps the period above zero, which Update divides by.
  periodMs = std::clamp<std::uint32_t>(periodMs, USER_TIMER_MINIMUM, 0x7FFFFFFFu);
  // A null window with id 0 matches nothing, so such a call makes a new timer.
  auto live = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& timer) {
    return timer.window == window && timer.id == id && (window != nullptr || id != 0);
  });
  if (live == timers_.end()) {
    if (window == nullptr) {
      // A thread timer's id is chosen here; skip ids still in use after a wrap.
      do {
        id = nextThreadTimerId_++;
        if (nextThreadTimerId_ == 0) nextThreadTimerId_ = 1;
      } while (Find(nullptr, id) != nullptr);
    }
    timers_.push_back(Timer{window, id, 0, nullptr, 0, false});
    live = timers_.end() - 1;
  }
  live->periodMs = periodMs;
  live->procedure = procedure;
  live->nextDueMs = nowMs + periodMs;
  live->ready = false;
  return id;
}

bool TimerTable::Kill(HWND window, UINT_PTR id) {
  auto live = std::find_if(timers_.begin(), timers_.end(),
                           [&](const Timer& timer) { return timer.window == window && timer.id == id; });
  if (live == timers_.end()) return false;
  timers_.erase(live);
  return true;
}

void TimerTable::KillAll(HWND window) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

const Timer* TimerTable::Find(HWND window, UINT_PTR id) const {
  for (const Timer& timer : timers_) {
    if (timer.window == window && timer.id == id) return &timer;
  }
  return nullptr;
}

void TimerTable::Update(std::uint64_t nowMs) {
  for (Timer& timer : timers_) {
    if (nowMs < timer.nextDueMs) continue;
    timer.ready = true;
    // Due at 100 with period 50 and now 230: missed is 2, and the next due time is 250.
    std::uint64_t missed = (nowMs - timer.nextDueMs) / timer.periodMs;
    timer.nextDueMs += (missed + 1) * timer.periodMs;
  }
}

std::optional<std::uint64_t> TimerTable::NextDue() const {
  std::optional<std::uint64_t> earliest;
  for (const Timer& timer : timers_) {
    if (!earliest || timer.nextDueMs < *earliest) earliest = timer.nextDueMs;
  }
  return earliest;
}

}  // namespace handheld
