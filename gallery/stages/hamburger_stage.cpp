/*
 * Runs a stage of timed turns in which six parts must be shot in ascending order. Step drives the
 * shutters, the show and the pause; HitTest compares a struck window's item with turn.nextPart and
 * moves the right part onto the top tray by raising turn.stacked. During the show Step redraws
 * only a finished burger, so HitTest calls DrawWindows itself after a hit. Reset clears the turn
 * and places the windows, and NewTurn must follow it to deal parts and start the shutters.
 */
#include "gallery/stages/hamburger_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/stage_result.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_six_sheet.h"
#include "handheld/gdi.h"

namespace tumbalo::HamburgerStage {

world_six_windows::Windows windows{};
Turn turn{};

namespace {

using namespace world_six_sheet;
using world_six_windows::Window;

constexpr int kShutterSteps = 7;
constexpr int kShutterStepPx = 3;
constexpr int kPauseSteps = 5;
constexpr int kShowAfterBurger = 5;
constexpr int kCardPartW = 35;
constexpr int kCardPartH = 15;

// As a step count the spawn period gives a show of 30 * 150 ms = 4.5 seconds; Step's later 130 ms
// period cuts that to 3.9 without changing the count.
void SetUp() {
  g.hamburgers = 0;
  g.spawnPeriodMs = 30;  // the show's length in steps
  g.stepPeriodMs = 150;
  g.bullets = 6;
  Reset();
  NewTurn();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  DrawWindows();
}

// The tray is drawn a little left of and below the window's corner.
void DrawPlate(const Window& w) { DrawScene(w.x - 4, w.y + 4, kPlate.w, kPlate.h, kPlate.x, kPlate.y); }

// The part must be 1 to 6, as it indexes kParts from 0; a 0 would wrap to a huge index. Callers
// check the range first.
void DrawPartAt(int part, int x, int y) {
  const auto& [sx, sy] = kParts[static_cast<std::size_t>(part - 1)];
  DrawScene(x, y, kPartW, kPartH, sx, sy);
}

void DrawCardPart(int part, int x, int y) {
  const auto& [sx, sy] = kParts[static_cast<std::size_t>(part - 1)];
  TransparentImage(g.windowDc, x, y, kCardPartW, kCardPartH, g.sceneSheetDc, sx, sy, kPartW, kPartH, g.colorKey);
}

// The top window's area, tray and all, back to the room.
void EraseTray(const Window& w) { EraseFromScene(w.x - 5, w.y + 4, kPartW, kPlate.h); }

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  turn = Turn{};
  turn.shutterSrcX = kShutter.x;
  turn.shutterSrcY = kShutter.y;
  turn.nextPart = 1;
  world_six_windows::Place(windows);
}

void NewTurn() {
  turn.counter = 0;
  turn.state = kOpening;
  turn.shutterWidth = kShutter.w;
  turn.shutterHeight = kShutter.h;
  turn.shutterSrcX = kShutter.x;
  turn.shutterSrcY = kShutter.y;
  turn.stacked = 0;
  world_six_windows::DealLowerWindows(windows);
  // The top tray gets no item of its own: what lies on it comes from turn.stacked alone.
  windows[0].item = 0;
  turn.nextPart = 1;
  turn.showTimer = 0;
}

void DrawPart(const Window& w) {
  if (w.item >= 1 && w.item <= 6) DrawPartAt(w.item, w.x - 5, w.y + 16);
}

// Draws parts 1 to count from the bottom up. Once the burger is complete, each call instead
// alternates between the bare tray and the full stack by flipping turn.blink, so any extra call, a
// repaint included, shifts the blink.
void DrawStack(int count) {
  const Window& top = windows[0];
  if (turn.nextPart == kComplete) {
    if (turn.blink == 0) {
      EraseTray(top);
      DrawPlate(top);
      turn.blink = 1;
      return;
    }
    turn.blink = 0;
  }
  // The second bound keeps part - 1 inside the six stack heights.
  for (int part = 1; part <= count && part <= 6; ++part) {
    DrawPartAt(part, top.x - 5, top.y + kStackHeights[static_cast<std::size_t>(part - 1)]);
  }
}

void DrawWindows() {
  switch (turn.state) {
    case kOpening:
    case kClosing: {
      const int rightSourceX =
          turn.state == kOpening ? turn.shutterSrcX - kShutterStepPx * turn.counter : turn.shutterSrcX;
      world_six_windows::DrawShutters(windows, turn.shutterWidth, turn.shutterHeight, turn.shutterSrcX,
                                      turn.shutterSrcY, rightSourceX);
      break;
    }
    case kShowing:
      for (const Window& w : windows) {
        DrawPlate(w);
        if (w.item != 0) DrawPart(w);
      }
      break;
    default: break;
  }
  // The stack goes on last, over the empty top tray the loop has just drawn. It is cleared when
  // the show ends, so it is not drawn over closing shutters.
  if (turn.stacked != 0) {
    DrawPlate(windows[0]);
    DrawStack(turn.stacked);
  }
}

void Step() {
  if (g.timeLeft < 10) g.stepPeriodMs = 130;
  bool draw = false;
  switch (turn.state) {
    case kOpening:
      turn.shutterWidth -= kShutterStepPx;
      turn.shutterSrcX += kShutterStepPx;
      // The seventh step brings the shutters to 21 pixels of travel and switches to the show at
      // once, so draw paints the trays in that same step.
      if (++turn.counter == kShutterSteps) {
        turn.shutterWidth = kPlate.w;
        turn.shutterHeight = kPlate.h;
        turn.shutterSrcX = kPlate.x;
        turn.shutterSrcY = kPlate.y;
        turn.state = kShowing;
        turn.counter = 0;
      }
      draw = true;
      break;
    case kShowing:
      if (++turn.showTimer >= g.spawnPeriodMs) {
        // The trays are wiped here because the shutters start from no width and would cover them
        // only bit by bit.
        for (const Window& w : windows) EraseTray(w);
        turn.stacked = 0;
        turn.shutterWidth = 0;
        turn.shutterHeight = kShutter.h;
        turn.shutterSrcX = kShutter.x + kShutter.w;
        turn.shutterSrcY = kShutter.y;
        // A 0 stops the blink: the kComplete test after the switch would otherwise draw the burger
        // again.
        turn.nextPart = 0;
        turn.state = kClosing;
        turn.showTimer = 0;
      }
      break;
    case kClosing:
      turn.shutterWidth += kShutterStepPx;
      turn.shutterSrcX -= kShutterStepPx;
      // The last closing step is not drawn, as DrawWindows has nothing to paint for kPause; the
      // shutters stay as the sixth step left them.
      if (++turn.counter == kShutterSteps) {
        turn.state = kPause;
      } else {
        draw = true;
      }
      break;
    case kPause:
      if (++turn.showTimer == kPauseSteps) NewTurn();
      break;
    default: break;
  }
  if (turn.nextPart == kComplete) DrawStack(turn.stacked);
  if (draw) DrawWindows();
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  if (turn.state != kShowing) return;
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  for (std::size_t i = 1; i < windows.size(); ++i) {
    Window& w = windows[i];
    const RECT box{w.x, w.y, w.x + kPlate.w, w.y + kPlate.h};
    RECT met{};
    // Item 0 is a tray already emptied. After the sixth part all lower trays are empty, so no shot
    // can count as a miss against nextPart 7.
    if (w.item == 0 || IntersectRect(&met, &shot, &box) == 0) continue;
    if (w.item != turn.nextPart) {
      ++g.misses;
      FreeBulletHole(hole);
      return;
    }
    ++g.hits;
    // Parts come off strictly in order, so the part's number is also the stack's height: shooting
    // part 3 leaves three stacked and 4 next.
    turn.stacked = w.item;
    w.item = 0;
    ++turn.nextPart;
    g.score += kPartPoints;
    if (turn.stacked == 6) {
      // The burger stays up, blinking, for a few steps more however late it was made.
      turn.showTimer = g.spawnPeriodMs - kShowAfterBurger;
      ++g.hamburgers;
      g.score += kBurgerPoints;
    }
    UpdateScore();
    FreeBulletHole(hole);
    DrawWindows();
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 106, 171);
  // The two calls fill one row of six, 38 pixels apart: parts 1 to 3 at 8, 46 and 84, parts 4 to 6
  // at 122, 160 and 198.
  for (int i = 0; i < 3; ++i) {
    DrawCardPart(1 + i, 8 + 38 * i, 200);
    DrawCardPart(4 + i, 122 + 38 * i, 200);
  }
  DrawCommon(kInOrders, 130, 223);
  constexpr int kCardStackY[6] = {254, 249, 245, 242, 238, 234};
  // Drawn from the lowest part up, so that each part overlaps the one beneath it.
  for (int part = 1; part <= 6; ++part) DrawCardPart(part, 84, kCardStackY[part - 1]);
  DrawCommon(kAtLeast, 122, 247);
  DrawCardDigit(g.requirementDigits[0], 140, 248);
}

void ShowResult() {
  g.stagePassed = g.hamburgers >= g.requirement ? 1 : 0;
  ShowStageResult();
}

const StageModule kModule{52,
                          HandleMessage,
                          {AtStepPeriod(Step), Every(100, AnimateBulletHoles), Every(1200, TickCountdown)},
                          3};

}  // namespace tumbalo::HamburgerStage
