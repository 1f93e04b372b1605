/*
 * Flies one comet to and fro and settles the stage on a single shot. SetUp places the comet, Step
 * moves it on the step timer, and HandleMessage lets TakeOneShot claim a message before the common
 * stage handling sees it. HitTest stops the stage and hands the verdict, with ShowCometBurst as
 * the effect, to FinishOneShot.
 */
#include "gallery/stages/comet_shot_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/one_shot.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_nine_sheet.h"
#include "handheld/clock.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"
#include "handheld/window.h"

namespace tumbalo::CometShotStage {

Comet comet{};

namespace {

using namespace world_nine_sheet;

constexpr int kSpeed = 15;
constexpr int kClimb = 3;
constexpr int kFramePauseMs = 100;

// The spot on the comet's head that a shot must strike.
RECT HeadSpot() {
  const int cx = comet.x;
  const int cy = comet.y;
  // The picture is mirrored when flying right, so the spot moves to the other end: 3 to 10 becomes
  // 42 to 49, a reflection across a width of 52.
  return comet.direction == 1 ? RECT{cx + 42, cy + 3, cx + 49, cy + 10} : RECT{cx + 3, cy + 3, cx + 10, cy + 10};
}

// The comet goes and an explosion plays at its head.
void ShowCometBurst() {
  const int cx = comet.x;
  const int cy = comet.y;
  // The state goes to 0 first, so that Step and Paint leave the comet alone. The loop below then
  // holds the thread for four frames of 100 ms.
  comet.state = 0;
  EraseFromScene(cx, cy, kComet.w, kComet.h);
  const int ex = cx + (comet.direction == 1 ? 30 : -9);
  const int ey = cy - 10;
  for (int frame = 2; frame < 6; ++frame) {
    EraseFromScene(ex, ey, kExplosionW, kExplosionH);
    DrawScene(ex, ey, kExplosionW, kExplosionH, kExplosionW * frame, kExplosionY);
    Sleep(kFramePauseMs);
  }
}

void SetUp() {
  g.spawnPeriodMs = 800;  // nothing runs at it
  g.stepPeriodMs = 130;
  g.bullets = 1;
  PlaceComet();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  if (comet.state != 0) DrawComet();
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, false};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (TakeOneShot(window, message, lParam, HitTest)) return 0;
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

// Sets every field of the comet, so SetUp needs no Reset before it.
void PlaceComet() {
  comet.state = 1;
  comet.direction = static_cast<std::int32_t>(Random() & 1);
  comet.x = comet.direction == 1 ? -20 : 240;
  comet.srcX = kComet.x;
  comet.y = 210 + static_cast<std::int32_t>(Random() % 30);
  comet.srcY = kComet.y;
}

void Reset() { comet.state = 0; }

void DrawComet() {
  if (comet.direction == 1) {
    DrawScene(comet.x, comet.y, -kComet.w, kComet.h, comet.srcX + kComet.w, comet.srcY);
  } else {
    DrawScene(comet.x, comet.y, kComet.w, kComet.h, comet.srcX, comet.srcY);
  }
}

void Step() {
  if (comet.state == 0) return;
  EraseFromScene(comet.x, comet.y, kComet.w, kComet.h);
  comet.x += comet.direction == 1 ? kSpeed : -kSpeed;
  comet.y -= kClimb;
  comet.srcX = comet.srcX == kComet.x ? kCometFrame2X : kComet.x;
  DrawComet();
  // The turn is made past the edge, after drawing. From -20 a comet reaches 250 on step 18, 54
  // higher, and is put at 300 to fly back.
  if (comet.direction == 1 && comet.x > 240) {
    comet.direction = 0;
    comet.x = 300;
  } else if (comet.direction == 0 && comet.x < -52) {
    comet.direction = 1;
    comet.x = -70;
  }
}

void HitTest(int x, int y) {
  AddBulletHole(x, y);
  g.stageRunning = 0;
  // The shot extends right and down from the point, not around it. With the spot's left edge at
  // 103, x = 101 covers 101 to 103 and can hit, while x = 100 ends at 102 and misses.
  const RECT shot{x, y, x + 3, y + 3};
  const RECT spot = HeadSpot();
  RECT met{};
  FinishOneShot(comet.state != 0 && IntersectRect(&met, &shot, &spot) != 0, kPoints, x, y, ShowCometBurst);
}

void DrawRulesCard() {
  DrawOneShotCard();
  DrawScene(63, 204, -kComet.w, kComet.h, kCometFrame2X + kComet.w, kComet.y);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{82,
                          HandleMessage,
                          {AtStepPeriod(Step), Every(100, AnimateBulletHoles), Every(1200, TickCountdown)},
                          3};

}  // namespace tumbalo::CometShotStage
