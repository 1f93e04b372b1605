// A plain visible window of the handheld's screen size, as the golf program's display
// needs one to open (its messages go to the default procedure).
#pragma once

#include "golf/engine/display_surface.h"
#include "handheld/window.h"

namespace teevale2::testing {

inline HWND PlainGolfWindow(const WCHAR* className) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.lpszClassName = className;
  RegisterClassW(&windowClass);
  return CreateWindowExW(0, className, className, WS_VISIBLE, 0, 0, kBackWidth, kBackHeight, nullptr, nullptr, nullptr,
                         nullptr);
}

}  // namespace teevale2::testing
