/*
 * Fires the single bullet of a stage and settles the outcome: TakeOneShot spends the bullet and
 * calls the stage's hit test, and FinishOneShot counts the result, pauses and ends the stage.
 */
#include "gallery/stages/one_shot.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "handheld/clock.h"
#include "handheld/window.h"

namespace tumbalo {

bool TakeOneShot(HWND window, UINT message, LPARAM lParam, void (*hitTest)(int x, int y)) {
  if (message != WM_LBUTTONDOWN || g.sceneReady == 0 || g.rulesCardShown != 0 || g.stageOver != 0) return false;
  // With the gun empty the tap is swallowed without another hit test.
  if (g.bullets <= 0) return true;
  --g.bullets;
  ++g.shots;
  PlayGameSound(window, SoundId::Shot);
  DrawBullets(g.bullets);
  hitTest(LOWORD(lParam), HIWORD(lParam));
  return true;
}

void FinishOneShot(bool hit, int points, int x, int y, void (*showBurst)()) {
  constexpr DWORD kHitPauseMs = 500;
  constexpr DWORD kMissPauseMs = 1000;
  if (hit) {
    ++g.hits;
    g.score += points;
    UpdateScore();
    showBurst();
    Sleep(kHitPauseMs);
  } else {
    ++g.misses;
    using namespace common_sheet;
    DrawCommon({kHoleFramesX, kHoleFramesY, kHoleSize, kHoleSize}, x - 2, y - 2);
    Sleep(kMissPauseMs);
  }
  // Hits, misses and score must be final by now, because ending the stage shows the result.
  EndStage();
}

}  // namespace tumbalo
