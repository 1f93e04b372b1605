// The input lock: taps and keys are ignored while it is on. A timed lock ends by itself;
// a forced one lasts until it is released.
#pragma once

#include <cstdint>

namespace conduo {

struct InputLock {
  std::int32_t forced = 0;
  std::int32_t locked = 0;
  std::int32_t durationMs = 0;
  std::uint32_t startMs = 0;  // GetTickCount when the timed lock began
};

extern InputLock inputLock;

// Ends a timed lock whose time is up, then tells whether input is locked.
bool IsInputLocked(InputLock& lock = inputLock);
// Starts a timed lock, replacing any running one.
void LockInput(std::int32_t milliseconds, InputLock& lock = inputLock);
void ForceLock(InputLock& lock = inputLock);
void ReleaseLock(InputLock& lock = inputLock);

}  // namespace conduo
