// The handles the whole program shares: the game window, the module instance that holds
// the resources, and the window's own device context, taken once at start-up and kept
// until the window goes.
#pragma once

#include "handheld/types.h"

namespace conduo {

extern HWND gameWindow;
extern HINSTANCE gameInstance;
// GetDC of the game window; the ticks and taps draw through it between paints.
extern HDC screenDc;

// InvalidateRect of an area of the game window (right and bottom exclusive), without
// erasing: every screen paints its whole area itself.
void InvalidateArea(LONG left, LONG top, LONG right, LONG bottom);
void InvalidateWindow();

}  // namespace conduo
