/*
 * Runs a shooting stage as a loop of short turns kept in one small state machine. Step moves the
 * turn through opening, showing, closing and a pause, then has DrawWindows paint what the new
 * state calls for. HitTest works between steps on the same windows and turn: it only rewrites a
 * window's item, and the next draw turns that into a picture. Reset has to run before NewTurn,
 * because it clears the turn to an idle state in which nothing moves or draws.
 */
#include "gallery/stages/find_sample_stage.h"

#include "gallery/shell/game_sound.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/world_six_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::FindSampleStage {

world_six_windows::Windows windows{};
Turn turn{};

namespace {

using namespace world_six_sheet;
using world_six_windows::Window;

constexpr int kShutterSteps = 6;
constexpr int kShutterStepPx = 3;
constexpr int kPauseSteps = 2;

// The spawn period is a plain step count here and drives no timer in kModule: 15 steps of 130 ms
// keep the faces up for about two seconds.
void SetUp() {
  g.spawnPeriodMs = 15;  // the show's length in steps
  g.stepPeriodMs = 130;
  g.bullets = 1;
  Reset();
  NewTurn();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  DrawWindows();
}

// The faces swell for five steps, then shrink back and a little under their size.
int Pulse() { return turn.counter <= 4 ? turn.counter : 10 - turn.counter; }

void DrawShowing(const Window& w) {
  const int p = Pulse();
  // The bare scene goes back first, or a shrinking face would leave the rim of the larger one
  // around it.
  EraseFromScene(w.x, w.y, kWindowW, kWindowH);
  // At p = 5 the face is 10 pixels wider and higher but starts 5 further left and up, so it swells
  // about its own centre; at p = -4 it is 8 smaller.
  const int size = 2 * p;
  if (w.item >= 1 && w.item <= 6) {
    TransparentImage(g.windowDc, w.x - p + 5, w.y - p + 10, kFaces.w + size, kFaces.h + size, g.sceneSheetDc,
                     kFaces.w * (w.item - 1), kFaces.y, kFaces.w, kFaces.h, g.colorKey);
  } else if (w.item == kWrong) {
    TransparentImage(g.windowDc, w.x - p + 5, w.y - p + 10, kFaces.w + size, kFaces.h + size, g.sceneSheetDc,
                     turn.animationSrcX, kFaces.y, kFaces.w, kFaces.h, g.colorKey);
    // The flip happens on every draw, so a repaint through Paint advances it as well as a step
    // does.
    turn.animationSrcX = turn.animationSrcX == kWrongFaceX ? kWrongFace2X : kWrongFaceX;
  } else if (w.item == kEmptied) {
    DrawScene(w.x + 5, w.y + 10, kEmptiedFrames.w, kEmptiedFrames.h, turn.animationSrcX, kEmptiedFrames.y);
    DrawScene(w.x + 10, w.y + 18, kPoints70.w, kPoints70.h, kPoints70.x, kPoints70.y);
    turn.animationSrcX += kEmptiedFrames.w;
    // Once past the last frame the source is held there, so the emptied window keeps its final
    // picture until the shutters close.
    if (turn.animationSrcX > kEmptiedLastX + kEmptiedFrames.w - 1) turn.animationSrcX = kEmptiedLastX;
  }
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, false};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  turn = Turn{};
  turn.shutterWidth = kFaces.w;
  turn.shutterHeight = kFaces.h;
  world_six_windows::Place(windows);
}

void NewTurn() {
  turn.counter = 0;
  turn.state = kOpening;
  turn.shutterWidth = kShutter.w;
  turn.shutterHeight = kShutter.h;
  turn.shutterSrcX = kShutter.x;
  turn.shutterSrcY = kShutter.y;
  // A remainder of 0 to 5 becomes face 1 to 6: 17 % 6 = 5 gives face 6.
  windows[0].item = static_cast<std::int32_t>(1 + Random() % 6);
  world_six_windows::DealLowerWindows(windows);
  // An emptied window starts its frames from this 0, since HitTest sets the field only for a wrong
  // face.
  turn.animationSrcX = 0;
  // The turn's one bullet; the first turn is dealt before the stage runs, silently.
  g.bullets = 1;
  if (g.stageRunning == 1) PlayGameSound(g.mainWindow, SoundId::Reload);
  DrawBullets(g.bullets);
}

void DrawWindows() {
  switch (turn.state) {
    case kOpening:
    case kClosing: {
      // While opening, shutterSrcX has grown by 3 for each count, so the subtraction always gives
      // kShutter.x again: one leaf's source slides and the other's stands still.
      const int rightSourceX =
          turn.state == kOpening ? turn.shutterSrcX - kShutterStepPx * turn.counter : turn.shutterSrcX;
      world_six_windows::DrawShutters(windows, turn.shutterWidth, turn.shutterHeight, turn.shutterSrcX,
                                      turn.shutterSrcY, rightSourceX);
      break;
    }
    case kShowing:
      for (const Window& w : windows) DrawShowing(w);
      break;
    default: break;
  }
}

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 10;
    g.stepPeriodMs = 110;
  }
  switch (turn.state) {
    case kOpening:
      // Six steps narrow the shutters and a seventh only switches to the show, so counter reaches
      // 6 before it is cleared.
      if (turn.counter == kShutterSteps) {
        turn.shutterWidth = kFaces.w;
        turn.shutterHeight = kFaces.h;
        turn.shutterSrcX = kFaces.x;
        turn.shutterSrcY = kFaces.y;
        turn.counter = 0;
        turn.state = kShowing;
      } else {
        turn.shutterWidth -= kShutterStepPx;
        turn.shutterSrcX += kShutterStepPx;
        ++turn.counter;
      }
      break;
    case kShowing:
      // At or past the length: the length may drop under a show already running.
      if (++turn.counter >= g.spawnPeriodMs) {
        // Closing starts at no width with the source at the shutter's right edge; each step then
        // widens by 3 and moves the source back by 3.
        turn.shutterWidth = 0;
        turn.shutterHeight = kShutter.h;
        turn.shutterSrcX = kShutter.x + kShutter.w;
        turn.shutterSrcY = kShutter.y;
        turn.counter = 0;
        turn.state = kClosing;
      }
      break;
    case kClosing:
      if (turn.counter == kShutterSteps) {
        turn.counter = 0;
        turn.state = kPause;
      } else {
        turn.shutterWidth += kShutterStepPx;
        turn.shutterSrcX -= kShutterStepPx;
        ++turn.counter;
      }
      break;
    case kPause:
      if (++turn.counter == kPauseSteps) NewTurn();
      break;
    default: break;
  }
  DrawWindows();
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  // Outside the show a shot leaves its hole but is neither a hit nor a miss.
  if (turn.state != kShowing) return;
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  // Window 0 holds the sample, so it is never a target.
  for (std::size_t i = 1; i < windows.size(); ++i) {
    Window& w = windows[i];
    const RECT box{w.x, w.y, w.x + kWindowW, w.y + kWindowH};
    RECT met{};
    if (w.item == kEmptied || IntersectRect(&met, &shot, &box) == 0) continue;
    if (w.item == windows[0].item) {
      ++g.hits;
      g.score += kPoints;
      UpdateScore();
      w.item = kEmptied;
    } else {
      ++g.misses;
      w.item = kWrong;
      turn.animationSrcX = kWrongFaceX;
    }
    FreeBulletHole(hole);
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawCommon(kAutoReload, 105, 106);
  DrawCommon(kCartridge, 201, 101);
  DrawCommon(kHits, 106, 171);
  DrawScene(0, 200, kRulesStrip.w, kRulesStrip.h, kRulesStrip.x, kRulesStrip.y);
  DrawCardDigit(g.requirementDigits[0], 185, 202);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{51,
                          HandleMessage,
                          {AtStepPeriod(Step), Every(100, AnimateBulletHoles), Every(1200, TickCountdown)},
                          3};

}  // namespace tumbalo::FindSampleStage
