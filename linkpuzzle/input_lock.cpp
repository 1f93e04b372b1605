/*
 * Keeps the lock's state, with no timer behind it: a timed lock ends only when IsInputLocked is
 * next asked after its time, and a forced one is exempt from that check until ReleaseLock.
 */
#include "linkpuzzle/input_lock.h"

#include "linkpuzzle/runtime.h"

namespace conduo {

InputLock inputLock;

bool IsInputLocked(InputLock& lock) {
  // Unsigned difference: right across the clock's wrap.
  std::uint32_t elapsed = GetTickCount() - lock.startMs;
  if (lock.forced == 0 && static_cast<std::int64_t>(elapsed) >= lock.durationMs) lock.locked = 0;
  return lock.locked != 0;
}

void LockInput(std::int32_t milliseconds, InputLock& lock) {
  // Leaves forced as it is, so a timed lock begun under a forced one does not end it.
  lock.startMs = GetTickCount();
  lock.locked = 1;
  lock.durationMs = milliseconds;
}

void ForceLock(InputLock& lock) {
  lock.forced = 1;
  lock.locked = 1;
}

void ReleaseLock(InputLock& lock) {
  lock.forced = 0;
  lock.locked = 0;
}

}  // namespace conduo
