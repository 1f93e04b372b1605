// Threads: CreateThread, WaitForSingleObject, GetExitCodeThread, CloseHandle and the
// interlocked operations.
//
// Threads are real desktop threads. In real time they run alongside each other; in a
// headless run they take turns, one at a time: a new thread runs until it ends or blocks
// (Sleep, or a wait for a thread that has not ended) before CreateThread returns, and
// Sleep and timeouts are virtual time, so that a run is the same every time. Closing a
// thread's handle leaves it running; the device waits for every thread a game started
// when it stops. The interlocked operations are sequentially consistent
// atomics on a LONG (new code is better off with std::atomic).
#pragma once

#include "handheld/handles.h"
#include "handheld/types.h"

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

#define CREATE_SUSPENDED 0x00000004u
#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0u
#define WAIT_TIMEOUT 258u
#define WAIT_FAILED 0xFFFFFFFFu
#define STILL_ACTIVE 259u

// Starts `start(parameter)` on a new thread at once. Null on failure, and for
// CREATE_SUSPENDED, which is not offered.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES security, DWORD stackSize, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD flags, LPDWORD threadId);
// WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT when `milliseconds` pass first
// (INFINITE: never), WAIT_FAILED for a handle that is not a thread's.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// The thread's return value once it has ended, STILL_ACTIVE before.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);

LONG InterlockedExchange(LONG volatile* target, LONG value);
LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand);
LONG InterlockedIncrement(LONG volatile* target);
LONG InterlockedDecrement(LONG volatile* target);
