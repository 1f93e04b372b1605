// The game-facing thread calls over the device's CrtState.
#include <chrono>
#include <functional>
#include <thread>

#include "core/device.h"
#include "core/system/crt_state.h"
#include "handheld/threads.h"

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, DWORD, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags,
                    LPDWORD threadId) {
  // A suspended start is refused rather than run at once, which the caller would not expect.
  if (start == nullptr || (flags & CREATE_SUSPENDED) != 0) return nullptr;
  auto& crt = handheld::Device::Get().crt();
  auto object = std::make_shared<handheld::ThreadObject>();
  // The handle and the id are in place before the thread starts, because under ThreadTurns the new
  // thread runs before StartThread returns.
  HANDLE handle = crt.handles().Add(object);
  // The handle's number doubles as the thread's id: unique within the run.
  if (threadId != nullptr) *threadId = static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(handle));
  crt.StartThread(object, [start, parameter] { return static_cast<std::uint32_t>(start(parameter)); });
  return handle;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  auto& crt = handheld::Device::Get().crt();
  auto thread = crt.handles().Get<handheld::ThreadObject>(handle);
  if (!thread) return WAIT_FAILED;
  // With turns in use, the wait must go through them: blocking here would keep the turn and stop
  // the awaited thread from running.
  if (handheld::ThreadTurns* turns = crt.Turns()) return turns->Wait(*thread, milliseconds);
  std::unique_lock lock(thread->mutex);
  auto ended = [&] { return thread->done; };
  // INFINITE has its own branch, as wait_for would take it for a finite number of milliseconds.
  if (milliseconds == INFINITE) {
    thread->finished.wait(lock, ended);
    return WAIT_OBJECT_0;
  }
  return thread->finished.wait_for(lock, std::chrono::milliseconds(milliseconds), ended) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL GetExitCodeThread(HANDLE handle, LPDWORD exitCode) {
  auto thread = handheld::Device::Get().crt().handles().Get<handheld::ThreadObject>(handle);
  if (!thread || exitCode == nullptr) return FALSE;
  // The lock keeps `done` and `exitCode` a matching pair, as the ending thread sets both under it.
  std::lock_guard lock(thread->mutex);
  *exitCode = thread->done ? thread->exitCode : STILL_ACTIVE;
  return TRUE;
}

LONG InterlockedExchange(LONG volatile* target, LONG value) {
  return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

// A failed exchange writes the value found into `comparand`, and a successful one leaves it equal
// to the old value, so returning it is right both ways. With 7 in the target and a comparand of 5,
// the target stays 7 and 7 is returned.
LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand) {
  __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return comparand;
}

// Gives the new value, unlike InterlockedExchange, which gives the old: 4 becomes 5 and 5 is
// returned.
LONG InterlockedIncrement(LONG volatile* target) { return __atomic_add_fetch(target, 1, __ATOMIC_SEQ_CST); }

LONG InterlockedDecrement(LONG volatile* target) { return __atomic_sub_fetch(target, 1, __ATOMIC_SEQ_CST); }
