// The options screen (97, picture 131): a tap on a value steps it, Ok (a second tap when
// lit) writes the three settings to the registry and puts them in force, Cancel (likewise)
// leaves without a change. The working copy is read from the registry before it opens.
#pragma once

#include "handheld/types.h"

namespace tumbalo {

struct OptionsScene {
  static LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The item (1 level, 2 sound, 3 reload position, 4 Ok, 5 Cancel) at (x, y), else 0.
  static int HitOptionItem(int x, int y);
};

}  // namespace tumbalo
