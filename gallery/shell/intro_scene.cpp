/*
 * Draws the opening animation by frame number. The first message starts the sound, a paint shows
 * frame 0, and the idle scheduler then passes rising numbers to DrawIntroFrame. Past the fade
 * nothing is erased, so what one frame draws stays under the next.
 */
#include "gallery/shell/intro_scene.h"

#include <algorithm>

#include "gallery/shell/front_end_links.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "handheld/gdi.h"
#include "handheld/window.h"

namespace tumbalo {

LRESULT IntroScene::HandleMessage(HWND window, UINT message, WPARAM, LPARAM) {
  if (g.sceneReady == 0) {
    g.sceneReady = 1;
    PlayGameSound(window, SoundId::Intro);
  }
  if (message == WM_PAINT) DrawIntroFrame(0);
  return 0;
}

void DrawIntroFrame(int frame) {
  if (frame < 20) {
    // White is reached at frame 15; without the min, frame 19 would give 19 * 255 / 15 = 323.
    const int grey = std::min(255, frame * 255 / 15);
    HBRUSH brush = CreateSolidBrush(RGB(grey, grey, grey));
    const RECT all{0, 0, 240, 300};
    FillRect(g.windowDc, &all, brush);
    DeleteObject(brush);
  } else if (frame < 40) {
    // A window of the banner around its centre, 12 x 2 at frame 20, the whole banner at 39.
    const int b = 5 * frame - 95;
    StretchBlt(g.windowDc, 0, 115, 240, 51, g.sceneSheetDc, 234 - 6 * frame, 25 - b / 4, 12 * frame - 228, b / 2,
               SRCCOPY);
  } else if (frame >= 49) {
    BitBlt(g.windowDc, 141, 271, 92, 18, g.sceneSheetDc, 0, 51, SRCCOPY);
  }
}

}  // namespace tumbalo
