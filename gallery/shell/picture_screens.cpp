/*
 * Serves three still screens from one table, picking the row by g.scene at each message. The first
 * message after a scene change plays the opening sound, if there is one, and starts a 500 ms timer
 * whose second firing stops it and opens the input lock. Taps are held off only if g.inputLocked
 * was set before the screen opened, since this code just clears it.
 */
#include "gallery/shell/picture_screens.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/scene_dispatch.h"
#include "handheld/clock.h"
#include "gallery/shell/sheet_drawing.h"
#include "handheld/shell.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

struct PictureScreen {
  int scene;
  UINT_PTR lockTimer;  // the 500 ms input-lock timer's id
  int openingSound;    // 0 for none
  int next;            // where a tap leads
};

constexpr PictureScreen kScreens[] = {
    {SceneCode::About, 10, 0, SceneCode::TitleMenu},
    {SceneCode::GameOver, 1, SoundId::GameOver, SceneCode::HighScores},
    {SceneCode::AllCleared, 10, 0, SceneCode::HighScores},
};

const PictureScreen* Current() {
  for (const PictureScreen& screen : kScreens) {
    if (screen.scene == g.scene) return &screen;
  }
  return nullptr;
}

// Shared by the three screens, so it is zeroed at each opening.
int lockTimerFirings = 0;

}  // namespace

LRESULT PictureScreens::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM) {
  const PictureScreen* screen = Current();
  if (screen == nullptr) return 0;
  if (g.sceneReady == 0) {
    if (screen->openingSound != 0) PlayGameSound(window, screen->openingSound);
    g.sceneReady = 1;
    lockTimerFirings = 0;
    SetTimer(window, screen->lockTimer, 500, nullptr);
  }
  switch (message) {
    case WM_SETFOCUS:
      Sleep(100);
      SHFullScreen(window, SHFS_HIDESIPBUTTON);
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      break;
    case WM_PAINT:
      // The whole play area from the picture (About's picture is taller than the screen).
      EraseFromScene(0, 0, 240, 295);
      break;
    case WM_TIMER:
      // The id is compared first, so another timer's message does not raise the count. The first
      // firing gives 1, the second, after about 1000 ms, gives 2 and unlocks.
      if (wParam == screen->lockTimer && ++lockTimerFirings >= 2) {
        KillTimer(window, screen->lockTimer);
        g.inputLocked = 0;
      }
      break;
    case WM_LBUTTONDOWN:
      if (g.inputLocked == 0) ChangeScene(screen->next);
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace tumbalo
