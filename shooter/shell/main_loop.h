// The program's entry and its loop: messages first; when none is waiting and 60 ms have
// passed since the last tick, one tick of the current screen and the frame shown.
#pragma once

#include "handheld/types.h"

namespace korvane {

inline constexpr DWORD kTickMs = 60;

// At least a tick's time since `last`, on the 32-bit millisecond clock that wraps.
constexpr bool TickDue(DWORD now, DWORD last) { return static_cast<DWORD>(now - last) >= kTickMs; }

// 0 when start-up fails, else the quit message's code.
int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);

}  // namespace korvane
