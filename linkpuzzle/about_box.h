// The About box (dialog resource 103), opened by the accelerator Ctrl+A.
#pragma once

#include "handheld/types.h"

namespace conduo {

void ShowAboutBox(HWND window);
BOOL AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace conduo
