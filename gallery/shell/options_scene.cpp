/*
 * Edits a working copy of the settings in gFront: a tap is turned into an item number, that item's
 * value steps on and just its area is redrawn. Ok and Cancel act only when already lit, so a tap
 * on the unlit one merely moves the highlight. Ok passes the copy to WriteSettings before it
 * leaves, Cancel leaves without writing.
 */
#include "gallery/shell/options_scene.h"

#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/options_sheet.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/settings.h"
#include "gallery/shell/sheet_drawing.h"
#include "handheld/clock.h"
#include "handheld/shell.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

namespace sheet = options_sheet;

// 1 while Ok is lit, 0 while Cancel is; set back to 1 whenever the scene opens.
std::int32_t okHighlighted = 1;

void Erase(const SheetRect& r) { EraseFromScene(r.x, r.y, r.w, r.h); }
void Draw(const sheet::Placed& p) { DrawScene(p.x, p.y, p.source.w, p.source.h, p.source.x, p.source.y); }

// Values outside their ranges (the working copy comes from the registry, which is repaired
// on reading) draw nothing rather than index past a table.
void DrawLevelOption() {
  // The labels differ in size and place, so the erase covers all three, x 161 to 213. Erasing just
  // the box of Easy, which starts at x 173, would leave the left end of Normal standing.
  Erase(sheet::kLevelArea);
  if (gFront.optionLevel >= 1 && gFront.optionLevel <= 3) Draw(sheet::kLevels[static_cast<std::size_t>(gFront.optionLevel - 1)]);
}

void DrawSoundOption() {
  Erase(sheet::kSoundArea);
  if (gFront.optionSound == 0 || gFront.optionSound == 1) Draw(sheet::kSounds[static_cast<std::size_t>(gFront.optionSound)]);
}

void DrawReloadOption() {
  Erase(sheet::kReloadBox);
  if (gFront.optionReloadCorner < 1 || gFront.optionReloadCorner > 4) return;
  const sheet::Marker& m = sheet::kMarkers[static_cast<std::size_t>(gFront.optionReloadCorner - 1)];
  // A mirrored copy names its source from the picture's right edge.
  if (m.mirrored) {
    // For corner 2 the source starts at 196 + 12 - 1 = 207, the last column of the marker, and the
    // negative width reads leftwards from there.
    DrawScene(m.x, m.y, -sheet::kMarkerW, sheet::kMarkerH, m.sourceX + sheet::kMarkerW - 1, sheet::kMarkerY);
  } else {
    DrawScene(m.x, m.y, sheet::kMarkerW, sheet::kMarkerH, m.sourceX, sheet::kMarkerY);
  }
}

// Restores the other button from the backdrop and lights `item` (4 Ok, 5 Cancel).
void HighlightOptionButton(int item) {
  const SheetRect& ok = sheet::kTapAreas[3];
  const SheetRect& cancel = sheet::kTapAreas[4];
  Erase(item == 4 ? cancel : ok);
  const SheetRect& lit = item == 4 ? sheet::kOkLit : sheet::kCancelLit;
  const SheetRect& at = item == 4 ? ok : cancel;
  DrawScene(at.x, at.y, lit.w, lit.h, lit.x, lit.y);
}

void DrawOptions() {
  DrawLevelOption();
  DrawSoundOption();
  DrawReloadOption();
  HighlightOptionButton(okHighlighted == 1 ? 4 : 5);
}

void Tap(HWND window, int x, int y) {
  switch (OptionsScene::HitOptionItem(x, y)) {
    case 1:
      // Level 3 gives 3 % 3 + 1 = 1, so the steps run 1, 2, 3, 1 and stay inside the table.
      gFront.optionLevel = gFront.optionLevel % 3 + 1;
      DrawLevelOption();
      break;
    case 2:
      gFront.optionSound = gFront.optionSound == 0 ? 1 : 0;
      DrawSoundOption();
      break;
    case 3:
      gFront.optionReloadCorner = gFront.optionReloadCorner % 4 + 1;
      DrawReloadOption();
      break;
    case 4:
      HighlightOptionButton(4);
      if (okHighlighted != 1) {
        okHighlighted = 1;
        break;
      }
      // WriteSettings puts only the level and the sound in force, so the reload corner has to be
      // copied here.
      g.reloadCorner = gFront.optionReloadCorner;
      WriteSettings();
      PlayGameSound(window, SoundId::Confirm);
      ChangeScene(SceneCode::TitleMenu);
      break;
    case 5:
      HighlightOptionButton(5);
      if (okHighlighted == 1) {
        okHighlighted = 0;
        break;
      }
      PlayGameSound(window, SoundId::Confirm);
      ChangeScene(SceneCode::TitleMenu);
      break;
    default:
      break;
  }
}

}  // namespace

// The item number is the index in kTapAreas plus 1, so the table's order must match the cases in
// Tap. Right and bottom edges lie outside: the level area takes x 173 to 213.
int OptionsScene::HitOptionItem(int x, int y) {
  for (int i = 0; i < static_cast<int>(sheet::kTapAreas.size()); ++i) {
    const SheetRect& r = sheet::kTapAreas[static_cast<std::size_t>(i)];
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return i + 1;
  }
  return 0;
}

LRESULT OptionsScene::HandleMessage(HWND window, UINT message, WPARAM, LPARAM lParam) {
  if (g.sceneReady == 0) {
    okHighlighted = 1;
    g.sceneReady = 1;
  }
  switch (message) {
    case WM_SETFOCUS:
      Sleep(100);
      SHFullScreen(window, SHFS_HIDESIPBUTTON);
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      break;
    case WM_PAINT:
      EraseFromScene(0, 0, 240, 295);
      DrawOptions();
      break;
    case WM_LBUTTONDOWN:
      // The cast to short keeps the sign of each half of lParam: 0xFFFF becomes -1, not 65535.
      Tap(window, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace tumbalo
