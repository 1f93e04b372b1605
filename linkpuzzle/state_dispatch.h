// Which screen handles a timer tick, a paint, a tap, a lift and a key: a table by the
// current GameState.
#pragma once

#include <cstdint>

#include "handheld/types.h"

namespace conduo {

struct StateHandlers {
  std::int32_t state;
  void (*tick)();
  void (*paint)(HDC dc);
  void (*tap)(int x, int y);  // null: taps are ignored in the state
  void (*key)(int keyCode);   // null: keys are ignored
  void (*lift)(int x, int y);
};

// The handlers of a state; null for a value that is no state.
const StateHandlers* HandlersOf(std::int32_t state);

// The 10 ms timer's procedure.
void DispatchTimerTick(HWND window, UINT message, UINT_PTR timerId, DWORD time);
void DispatchPaint(HWND window, HDC dc);
void DispatchTap(HWND window, int x, int y);
void DispatchTapUp(HWND window, int x, int y);
void DispatchKey(HWND window, int keyCode);

}  // namespace conduo
