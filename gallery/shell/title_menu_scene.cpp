/*
 * Plays the title's shot marks and then runs the menu. While gFront.titleShotsPending is 1, a
 * timer counts gFront.titleShotCount up and lands one mark per tick; when it ends, the count
 * returns to 0, which tells Tap that the menu has yet to be shown. From then on one tap moves the
 * highlight and a tap on the highlighted item follows it. g.inputLocked holds taps off after the
 * scene opens and again once an item is chosen.
 */
#include "gallery/shell/title_menu_scene.h"

#include "gallery/shell/front_end_links.h"
#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/title_menu_sheet.h"
#include "handheld/clock.h"
#include "handheld/shell.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

namespace sheet = title_menu_sheet;

constexpr UINT_PTR kShotTimer = 10000;  // 200 ms: the shot marks
constexpr UINT_PTR kLockTimer = 555;    // 500 ms: taps held off until its second firing
constexpr int kLastShotTick = 7;        // ticks 2 to 7 land the six marks

// Items count from 1, so 0, the "no item" answer of HitMenuItem, must not be passed in.
const sheet::MenuItem& Item(int item) { return sheet::kItems[static_cast<std::size_t>(item - 1)]; }

void DrawPicture(const SheetRect& source, int x, int y) { DrawScene(x, y, source.w, source.h, source.x, source.y); }

void EraseItem(int item) {
  const sheet::MenuItem& it = Item(item);
  EraseFromScene(it.screenX, it.screenY, it.plain.w, it.plain.h);
}

// Restores the backdrop first: the plaques' rounded-off edges are keyed.
void DrawMenuItemPlain(int item) {
  EraseItem(item);
  DrawPicture(Item(item).plain, Item(item).screenX, Item(item).screenY);
}

// Needs the same erase as the plain plaque, or the old picture would show through the keyed edges.
void DrawMenuItemLit(int item) {
  EraseItem(item);
  DrawPicture(sheet::Lit(Item(item)), Item(item).screenX, Item(item).screenY);
}

void DrawMenuItems() {
  for (int item = 1; item <= static_cast<int>(sheet::kItems.size()); ++item) DrawMenuItemPlain(item);
}

// Lit and dark five times, then lit: 1.1 s with the thread held.
void BlinkMenuItem(int item) {
  for (int i = 0; i < 5; ++i) {
    DrawMenuItemLit(item);
    Sleep(100);
    // The dark half shows bare backdrop, not the plain plaque.
    EraseItem(item);
    Sleep(100);
  }
  DrawMenuItemLit(item);
  Sleep(100);
}

void DrawShotMark(int k) {
  const auto& place = sheet::kShotPlaces[static_cast<std::size_t>(k)];
  DrawPicture(sheet::ShotMark(k), place[0], place[1]);
}

// all: marks 0 to n - 2; otherwise mark n - 2 alone, with its shot.
void DrawTitleShots(HWND window, int n, bool all) {
  if (all) {
    for (int k = 0; k <= n - 2 && k < static_cast<int>(sheet::kShotPlaces.size()); ++k) DrawShotMark(k);
    return;
  }
  if (n - 2 < 0 || n - 2 >= static_cast<int>(sheet::kShotPlaces.size())) return;
  PlayGameSound(window, SoundId::Shot);
  DrawShotMark(n - 2);
}

void Follow(HWND window, int item) {
  switch (item) {
    case 1:
      // The new game is set up before the stage select opens, as that scene draws from the open
      // flags.
      NewGame();
      ChangeScene(SceneCode::StageSelect);
      break;
    case 2:
      ReadSettings();
      ChangeScene(SceneCode::Options);
      break;
    case 3:
      // The high-score scene takes the pending score and reads the file as it opens.
      ChangeScene(SceneCode::HighScores);
      break;
    case 4:
      ChangeScene(SceneCode::About);
      break;
    default:
      SendMessageW(window, WM_CLOSE, 0, 0);
      break;
  }
}

void Tap(HWND window, int x, int y) {
  // Taps are dropped, not kept for later, while the marks are landing or input is locked.
  if (g.inputLocked != 0 || gFront.titleShotsPending != 0) return;
  if (gFront.titleShotCount == 0) {
    // The first tap after the shots only shows the menu.
    DrawMenuItems();
    DrawMenuItemLit(gFront.highlightedItem);
    // Any value but 0 would do: the test above asks just whether the menu has been shown.
    gFront.titleShotCount = 99;
    return;
  }
  const int item = TitleMenuScene::HitMenuItem(x, y);
  if (item == 0) return;
  // Item 1 starts out highlighted, so a single tap follows it, while another item needs one tap to
  // light it and a second to follow it.
  if (item != gFront.highlightedItem) {
    DrawMenuItemPlain(gFront.highlightedItem);
    DrawMenuItemLit(item);
    gFront.highlightedItem = item;
    return;
  }
  PlayGameSound(window, SoundId::Confirm);
  // Set before the blink: taps made while the thread sleeps wait in the queue and are dropped when
  // they arrive.
  g.inputLocked = 1;
  BlinkMenuItem(item);
  Follow(window, item);
}

}  // namespace

int TitleMenuScene::HitMenuItem(int x, int y) {
  for (int item = 1; item <= static_cast<int>(sheet::kItems.size()); ++item) {
    const sheet::MenuItem& it = Item(item);
    // The right and bottom edges are outside: a plaque at x 20, 100 wide, takes 20 to 119.
    if (x >= it.screenX && x < it.screenX + it.plain.w && y >= it.screenY && y < it.screenY + it.plain.h) return item;
  }
  return 0;
}

LRESULT TitleMenuScene::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (g.sceneReady == 0) {
    gFront.highlightedItem = 1;
    gFront.titleLockFirings = 0;
    g.sceneReady = 1;
    // The shot timer runs just when marks are pending; the lock timer is started either way.
    if (gFront.titleShotsPending == 1) SetTimer(window, kShotTimer, 200, nullptr);
    SetTimer(window, kLockTimer, 500, nullptr);
  }
  switch (message) {
    case WM_SETFOCUS:
      Sleep(100);
      SHFullScreen(window, SHFS_HIDESIPBUTTON);
      // No background erase is asked for, since the paint restores the backdrop itself;
      // UpdateWindow has it done at once.
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      break;
    case WM_PAINT:
      EraseFromScene(0, 0, 240, 295);
      if (gFront.titleShotsPending == 1) {
        // Puts back the marks landed so far, so a repaint in mid-sequence loses none.
        DrawTitleShots(window, gFront.titleShotCount, true);
      } else {
        DrawTitleShots(window, kLastShotTick, true);
        DrawMenuItems();
        DrawMenuItemLit(gFront.highlightedItem);
      }
      break;
    case WM_TIMER:
      if (wParam == kShotTimer) {
        // Counting from 0, the marks land from 400 to 1400 ms, and the eighth tick at 1600 ms ends
        // the sequence.
        ++gFront.titleShotCount;
        if (gFront.titleShotCount >= 2 && gFront.titleShotCount <= kLastShotTick) {
          DrawTitleShots(window, gFront.titleShotCount, false);
        } else if (gFront.titleShotCount > kLastShotTick) {
          // Both values change together: pending at 0 lets Tap in, and the count at 0 makes the
          // next tap show the menu.
          gFront.titleShotsPending = 0;
          gFront.titleShotCount = 0;
          KillTimer(window, kShotTimer);
        }
      } else if (wParam == kLockTimer && ++gFront.titleLockFirings >= 2) {
        KillTimer(window, kLockTimer);
        g.inputLocked = 0;
      }
      break;
    case WM_LBUTTONDOWN:
      Tap(window, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace tumbalo
