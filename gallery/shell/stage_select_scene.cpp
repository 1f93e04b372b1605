/*
 * Runs the two-step choice of a stage: first a world's icon, then one of that world's panels.
 * gFront.choosingWorld says which step a tap belongs to, and gFront.selectedWorld which panels a
 * repaint has to restore. Drawing and tapping both ask StageOffered and WorldOffered, so what
 * looks closed is also what refuses a tap. The first message after g.sceneReady becomes 0 resets
 * the choice and starts the timer that later unlocks input.
 */
#include "gallery/shell/stage_select_scene.h"

#include <span>

#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/stage_module.h"
#include "gallery/shell/stage_select_sheet.h"
#include "handheld/clock.h"
#include "handheld/gdi.h"
#include "handheld/shell.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

namespace sheet = stage_select_sheet;

constexpr UINT_PTR kLockTimer = 10;
constexpr UINT kLockPeriodMs = 500;
// An icon takes taps on a box a little smaller than its picture.
constexpr int kIconHitW = 36;
constexpr int kIconHitH = 44;
constexpr int kZoomFrames = 30;  // n = 30 down to 0: 31 frames

// Worlds count from 1 and the table from 0, with no range check here; the functions taking a world
// from outside test ValidWorld first.
int StageCount(int world) { return StagesPerWorld[static_cast<std::size_t>(world - 1)]; }
// World 1 has codes from 1, world 2 from 11; world 10, stage 2 is 92.
int StageCode(int world, int stage) { return 10 * (world - 1) + stage; }

// Any count other than 2 or 3 gets four places. The panel loops run over these places, so their
// number also decides how many stages are drawn and tapped.
std::span<const sheet::PanelPlace> PanelPlaces(int world) {
  switch (StageCount(world)) {
    case 2: return sheet::kTwoPanels;
    case 3: return sheet::kThreePanels;
    default: return sheet::kFourPanels;
  }
}

// A tap covers (x - 1, y - 1) to (x + 1, y + 1); it meets a box when the two overlap.
bool TapMeets(int x, int y, int left, int top, int width, int height) {
  // Overlap must have some area, so a box from 10 with width 36 takes x from 10 to 46: at 46 the
  // tap spans 45 to 47 and the box ends at 46, while at 47 they merely touch.
  const RECT tap{x - 1, y - 1, x + 1, y + 1};
  const RECT box{left, top, left + width, top + height};
  RECT met{};
  return IntersectRect(&met, &tap, &box) != FALSE;
}

bool ValidWorld(int world) { return world >= 1 && world <= kWorldCount; }

// The card's dark pattern from the common sheet's top-left corner, keyed.
void DrawClosedOverlay(int x, int y, int w, int h) { DrawCommon(SheetRect{0, 0, w, h}, x, y); }

void StartOffered(int code) {
  gFront.choosingWorld = 1;  // the next visit starts at the icons
  StartStage(code);
}

void Tap(HWND window, int x, int y) {
  if (gFront.choosingWorld == 1) {
    const int world = StageSelectScene::HitWorldIcon(x, y);
    // A miss or a closed world stores 0 and leaves the icons in charge of the next tap.
    gFront.selectedWorld = world;
    if (world == 0) return;
    PlayGameSound(window, SoundId::WorldChosen);
    gFront.choosingWorld = 0;
    // Drawn straight to the window, without waiting for a paint. With choosingWorld now 0, a later
    // paint puts the same panels back without the zoom.
    StageSelectScene::ZoomWorldPanels(world, true);
    return;
  }
  // The panel hit test ignores whether a stage is open, so the offer is checked separately. A tap
  // elsewhere does nothing; it does not lead back to the icons.
  const int code = StageSelectScene::HitStagePanel(x, y, gFront.selectedWorld);
  if (code != 0 && StageSelectScene::StageOffered(code)) StartOffered(code);
}

}  // namespace

bool StageSelectScene::StageOffered(int code) {
  // The code is checked first because it then becomes an index into the flags.
  return IsStageCode(code) && g.stageOpen[static_cast<std::size_t>(OpenFlagIndex(code))] == 1 &&
         FindStageModule(code) != nullptr;
}

bool StageSelectScene::WorldOffered(int world) {
  if (!ValidWorld(world) || g.worldOpen[static_cast<std::size_t>(world - 1)] == 0) return false;
  // An open world can still have no stage with a module; refusing it here keeps the player off
  // panels that would all be closed.
  for (int stage = 1; stage <= StageCount(world); ++stage) {
    if (StageOffered(StageCode(world, stage))) return true;
  }
  return false;
}

void StageSelectScene::DrawWorldIcons() {
  for (int world = 1; world <= kWorldCount; ++world) {
    const POINT at = WorldIconPositions[static_cast<std::size_t>(world - 1)];
    const SheetRect picture = sheet::WorldPicture(world);
    StretchBlt(g.windowDc, at.x, at.y, sheet::kIconW, sheet::kIconH, g.sceneSheetDc, picture.x, picture.y, picture.w,
               picture.h, SRCCOPY);
  }
  // A second pass, so that no icon's picture is drawn over an overlay.
  for (int world = 1; world <= kWorldCount; ++world) {
    if (WorldOffered(world)) continue;
    const POINT at = WorldIconPositions[static_cast<std::size_t>(world - 1)];
    DrawClosedOverlay(at.x, at.y, sheet::kIconW, sheet::kIconH);
  }
}

int StageSelectScene::HitWorldIcon(int x, int y) {
  for (int world = 1; world <= kWorldCount; ++world) {
    const POINT at = WorldIconPositions[static_cast<std::size_t>(world - 1)];
    // The first icon met settles the tap, even when its world is closed.
    if (TapMeets(x, y, at.x, at.y, kIconHitW, kIconHitH)) return WorldOffered(world) ? world : 0;
  }
  return 0;
}

void StageSelectScene::ZoomWorldPanels(int world, bool animate) {
  if (!ValidWorld(world)) return;
  const SheetRect picture = sheet::WorldPicture(world);
  if (animate) {
    // Each panel grows from 20 x 38 to 80 x 98 towards its top-left corner, frame on
    // frame with no pause and nothing erased between them.
    for (int n = kZoomFrames; n >= 0; --n) {
      // At n = 15 the panel is 50 x 68, placed 15 in from its final left and top. Every step moves
      // all four edges out by one pixel, so each frame covers the one before and needs no erasing.
      const int width = 20 + 2 * (kZoomFrames - n);
      for (const sheet::PanelPlace& place : PanelPlaces(world)) {
        StretchBlt(g.windowDc, place.x + n, place.y + n, width, width + 18, g.sceneSheetDc, picture.x, picture.y,
                   picture.w, picture.h, SRCCOPY);
      }
    }
  } else {
    for (const sheet::PanelPlace& place : PanelPlaces(world)) {
      BitBlt(g.windowDc, place.x, place.y, picture.w, picture.h, g.sceneSheetDc, picture.x, picture.y, SRCCOPY);
    }
  }
  DrawWorldPanels(world);
}

void StageSelectScene::DrawWorldPanels(int world) {
  if (!ValidWorld(world)) return;
  const std::span<const sheet::PanelPlace> places = PanelPlaces(world);
  for (int stage = 1; stage <= static_cast<int>(places.size()); ++stage) {
    const int code = StageCode(world, stage);
    const sheet::PanelPlace& place = places[static_cast<std::size_t>(stage - 1)];
    for (const sheet::Decoration& decoration : sheet::kDecorations) {
      // A stage can have several rows in the table; they are drawn in table order, a later one
      // over an earlier one.
      if (decoration.stage != code) continue;
      const SheetRect& source = sheet::OrnamentRect(decoration.ornament);
      const int x = place.x + decoration.dx;
      const int y = place.y + decoration.dy;
      // A mirrored copy names its source from the picture's right edge.
      if (decoration.mirrored) {
        // The negative width makes the copy run leftwards: the puffer at x 166, 34 wide, starts
        // from 166 + 34 - 1 = 199.
        DrawScene(x, y, -source.w, source.h, source.x + source.w - 1, source.y);
      } else {
        DrawScene(x, y, source.w, source.h, source.x, source.y);
      }
    }
    // Comes after the ornaments so that it darkens them too.
    if (!StageOffered(code)) DrawClosedOverlay(place.x, place.y, sheet::kWorldW, sheet::kWorldH);
  }
}

int StageSelectScene::HitStagePanel(int x, int y, int world) {
  if (!ValidWorld(world)) return 0;
  const std::span<const sheet::PanelPlace> places = PanelPlaces(world);
  for (int stage = 1; stage <= static_cast<int>(places.size()); ++stage) {
    const sheet::PanelPlace& place = places[static_cast<std::size_t>(stage - 1)];
    if (TapMeets(x, y, place.x, place.y, sheet::kWorldW, sheet::kWorldH)) return StageCode(world, stage);
  }
  return 0;
}

LRESULT StageSelectScene::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Done on whichever message arrives first, before that message is handled, so even a first paint
  // finds the choice reset.
  if (g.sceneReady == 0) {
    gFront.selectedWorld = 0;
    gFront.choosingWorld = 1;
    gFront.selectLockFirings = 0;
    g.sceneReady = 1;
    SetTimer(window, kLockTimer, kLockPeriodMs, nullptr);
  }
  switch (message) {
    case WM_TIMER:
      // The count goes up on this timer's firings alone; the second one, about a second after
      // set-up, lets taps through.
      if (wParam == kLockTimer && ++gFront.selectLockFirings >= 2) {
        KillTimer(window, kLockTimer);
        g.inputLocked = 0;
      }
      break;
    case WM_SETFOCUS:
      Sleep(100);
      SHFullScreen(window, SHFS_HIDESIPBUTTON);
      RepaintNow();
      break;
    case WM_PAINT:
      EraseFromScene(sheet::kBoard.x, sheet::kBoard.y, sheet::kBoard.w, sheet::kBoard.h);
      DrawWorldIcons();
      // The panels go over the icons, so they are drawn last.
      if (gFront.choosingWorld == 0) ZoomWorldPanels(gFront.selectedWorld, false);
      break;
    case WM_LBUTTONDOWN:
      // The cast to short keeps a negative coordinate negative: 0xFFFF becomes -1, not 65535.
      if (g.inputLocked == 0) Tap(window, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace tumbalo
