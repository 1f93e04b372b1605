#include "gallery/stages/one_shot.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/hud.h"
#include "handheld/window.h"

namespace tumbalo {

bool TakeOneShot(HWND window, UINT message, LPARAM lParam, void (*hitTest)(int x, int y)) {
  if (message != WM_LBUTTONDOWN || g.sceneReady == 0 || g.rulesCardShown != 0 || g.stageOver != 0) return false;
  if (g.bullets <= 0) return true;
  --g.bullets;
  ++g.shots;
  PlayGameSound(window, SoundId::Shot);
  DrawBullets(g.bullets);
  hitTest(LOWORD(lParam), HIWORD(lParam));
  return true;
}

}  // namespace tumbalo
