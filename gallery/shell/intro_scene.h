// The intro (99, picture 122): a fade from black to white, the banner growing from its
// centre to full width, then the caption; the idle scheduler draws a frame every 40 ms
// and moves on to the title menu after the last.
#pragma once

#include "handheld/types.h"

namespace tumbalo {

inline constexpr int kIntroPictureId = 122;  // 240 x 69: banner (0,0,240,50), caption (0,51,92,18)

struct IntroScene {
  static LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace tumbalo
