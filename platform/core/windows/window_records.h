// What the window manager keeps for each window class and window.
#pragma once

#include <memory>
#include <string>

#include "core/windows/window_manager.h"

namespace handheld {

struct WindowManager::WindowClass {
  std::u16string name;
  ATOM atom = 0;
  WNDCLASSW info{};  // lpszClassName points into `name`; lpszMenuName is not kept
};

struct WindowManager::Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC procedure = nullptr;
  std::u16string title;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // for a child window (WS_CHILD)
  HWND owner = nullptr;   // for a top-level window owned by another
  HMENU menu = nullptr;
  HINSTANCE instance = nullptr;
  RECT rect{};  // on the screen for a top-level window, in the parent's client area for a child
  bool visible = false;
  bool enabled = true;
  bool destroying = false;
  RECT update{};  // the part to repaint (empty: nothing); kept as one bounding rectangle
  bool erase = false;
  HICON smallIcon = nullptr;
  HICON bigIcon = nullptr;
};

}  // namespace handheld
