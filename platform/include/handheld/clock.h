// Time: GetTickCount, GetSystemTime, Sleep.
#pragma once

#include "handheld/types.h"

// Milliseconds since an arbitrary start, wrapping at 2^32. The start is not zero, so a
// time stamp of 0 ("never happened") is always long past.
DWORD GetTickCount();

// The current date and time in UTC. A headless run starts at a fixed date and moves with
// its virtual clock, so it gives the same times every run.
void GetSystemTime(LPSYSTEMTIME time);
void GetLocalTime(LPSYSTEMTIME time);

// Blocks the calling thread. The window's current picture stays on show and the desktop
// stays responsive: its input is taken into the message queue (nothing is dispatched), to
// be handled after the pause as the handheld would have. Headless, the pause is virtual
// time, and a thread the game started lets the others run while it sleeps.
void Sleep(DWORD milliseconds);
