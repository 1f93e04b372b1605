// The title menu (98, picture 130): the sign, the six shot marks that land on it the first
// time the title opens in a run, and five items: a tap lights an item, a tap on the lit
// item blinks it and follows it.
#pragma once

#include "handheld/types.h"

namespace tumbalo {

struct TitleMenuScene {
  static LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The item (1 to 5) whose screen place holds the pixel (x, y), else 0.
  static int HitMenuItem(int x, int y);
};

}  // namespace tumbalo
