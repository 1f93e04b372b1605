/*
 * Flies one meteor over the volcanoes and judges the single shot fired at it. SetUp places the
 * meteor, Step erases it, redraws the scene and moves it on, and HitTest stops play and compares
 * the shot with the core of the frame now on screen. The burst is passed on as a callback for the
 * end of the shot.
 */
#include "gallery/stages/meteor_shot_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/one_shot.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/stage_kit.h"
#include "gallery/stages/world_four_sheet.h"
#include "handheld/clock.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::MeteorShotStage {

Volcanoes volcanoes{};
Meteor meteor{};

namespace {

using namespace world_four_sheet;

constexpr int kTurnAfterX = 250;
constexpr int kFramePauseMs = 100;

void DrawMeteor() {
  // The frame advances before drawing, so animFrame stays the one on screen, which HitTest relies
  // on. The sheet holds four frames a row: frame 5 is column 1 of row 1.
  if (++meteor.animFrame > kMeteorFrames - 1) meteor.animFrame = 0;
  const int row = meteor.animFrame / 4;
  DrawScene(meteor.x, meteor.y, kMeteor.w, kMeteor.h, kMeteor.w * (meteor.animFrame % 4), kMeteor.y + kMeteor.h * row);
}

// 10 to 12 px along, 3 to 6 up: the meteor climbs all the time.
void Fly() {
  const int along = static_cast<int>(Random() % 3) + 10;
  meteor.x += meteor.movesRight == 1 ? along : -along;
  meteor.y -= static_cast<int>(Random() & 3) + 3;
  DrawMeteor();
  // From x = 0 at 10 to 12 px a step, the turn comes after 21 to 26 steps. Nothing turns it back,
  // so it then keeps flying left.
  if (meteor.movesRight == 1 && meteor.x > kTurnAfterX) meteor.movesRight = 0;
}

// The meteor bursts over the volcanoes, frame by frame.
void ShowMeteorBurst() {
  const int bx = meteor.x - 2;
  const int by = meteor.y + 1;
  // The whole burst plays inside this call, and each Sleep holds up the thread, so no step runs
  // meanwhile. The volcanoes are redrawn after each erase because it may cut into them.
  for (int frame = 0; frame < kBurstFrames; ++frame) {
    EraseFromScene(bx, by, kBurst.w + 4, kBurst.h + 2);
    RedrawHudCrossedBy(bx, by, kBurst.w + 4, kBurst.h + 2);
    DrawVolcanoes(volcanoes);
    DrawScene(bx, by, kBurst.w, kBurst.h, kBurst.x + kBurst.w * frame, kBurst.y);
    Sleep(kFramePauseMs);
  }
}

void SetUp() {
  g.stepPeriodMs = 120;
  g.bullets = 1;
  ResetVolcanoes(volcanoes);
  meteor = Meteor{};
  // Placed at set-up, not at Start.
  meteor.active = 1;
  meteor.y = 210;
  meteor.movesRight = 1;
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  DrawCraters(volcanoes);  // the meteor shows again at the next step
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, false};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The one-shot handling goes first; a message it takes must not reach the common handler as
  // well.
  if (TakeOneShot(window, message, lParam, HitTest)) return 0;
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Step() {
  MaybeErupt(volcanoes);
  EraseVolcanoes(volcanoes);
  CountEruption(volcanoes);
  EraseFromScene(meteor.x, meteor.y, kMeteor.w, kMeteor.h);
  // The meteor climbs out over the top, through the score and the time.
  RedrawHudCrossedBy(meteor.x, meteor.y, kMeteor.w, kMeteor.h);
  DrawBulletHoles();
  AnimateVolcanoes(volcanoes);
  if (meteor.active != 0) Fly();
}

void HitTest(int x, int y) {
  AddBulletHole(x, y);  // never animated here: it only marks where a miss went
  // Cleared for a hit and a miss alike, before FinishOneShot is handed the slow burst.
  g.stageRunning = 0;
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  // The core moves within the picture as the meteor tumbles, so each of the eight frames has its
  // own offset.
  const Offset& core = kMeteorCoreOffsets[static_cast<std::size_t>(meteor.animFrame)];
  const bool hit = ShotMeets(shot, meteor.x + core.x, meteor.y + core.y, kMeteorCoreSize, kMeteorCoreSize);
  FinishOneShot(hit, kPoints, x, y, ShowMeteorBurst);
}

void DrawRulesCard() {
  DrawOneShotCard();
  DrawScene(86, 205, kMeteor.w, kMeteor.h, kMeteor.x + kMeteor.w, kMeteor.y);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{33,
                          HandleMessage,
                          {AtStepPeriod(Step), Every(1200, TickCountdown), Every(100, AnimateBulletHoles)},
                          3};

}  // namespace tumbalo::MeteorShotStage
