// The three picture screens: About (100), game over (101) and all cleared (102). Each
// shows one whole-screen picture, holds taps off for about a second after it opens and
// leads on at a tap: About to the title menu, the two game ends to the high scores.
#pragma once

#include "handheld/types.h"

namespace tumbalo {

inline constexpr int kAboutPictureId = 145;     // 240 x 305 (295 rows show)
inline constexpr int kGameOverPictureId = 146;  // 240 x 295
inline constexpr int kAllClearedPictureId = 154;  // 240 x 295

struct PictureScreens {
  static LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace tumbalo
