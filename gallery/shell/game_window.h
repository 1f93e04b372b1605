// Start-up, the window and its procedure, and the message loop.
#pragma once

#include "handheld/types.h"

namespace tumbalo {

int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);
ATOM RegisterGalleryClass();
int CreateMainWindow();
LRESULT SceneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline constexpr int kSmallIconId = 148;

}  // namespace tumbalo
