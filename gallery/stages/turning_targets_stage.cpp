/*
 * Turns groups of targets face-up and back on alternate spawn ticks until all have been shot.
 * Turning only changes a target's state and clears its drawn flag; the next Step puts the new
 * picture on screen. HitTest starts an explosion and returns the reduced count, which Shoot stores
 * in the shared remaining count. Step ends the stage once that count is zero.
 */
#include "gallery/stages/turning_targets_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/world_one_explosion.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_one_sheet.h"
#include "gallery/stages/world_one_shelves.h"
#include "handheld/clock.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::TurningTargetsStage {

std::array<Target, kTargetCount> targets{};
std::int32_t remaining = 0;
// 0 when the next spawn tick turns targets up, 1 when it turns them down.
std::int32_t turnPhase = 0;
std::array<std::int32_t, 4> explosionCounters{};

namespace {

using namespace world_one_sheet;

constexpr int kFaceOffset = 10;  // face-up and explosion pictures start 10 px left of x
constexpr int kBoxW = 23;
constexpr int kBoxH = 32;
constexpr int kEndPauseMs = 300;

// Clears the full face-up width whatever the state, so a target turning edge-on leaves nothing of
// its wider picture behind.
void EraseBox(const Target& t) { EraseFromScene(t.x - kFaceOffset, t.y, kBoxW, kBoxH); }

void Turn(Target& t, State state) {
  const SheetRect& picture = state == kFaceUp ? kTargetFaceUp : kTargetEdgeOn;
  t.state = state;
  t.pictureX = picture.x;
  t.pictureY = picture.y;
  t.width = picture.w;
  // Asks Step for one redraw; without it the old picture would stay on screen until a repaint.
  t.drawn = 0;
}

void DrawPicture(const Target& t) {
  if (t.state == kEdgeOn) DrawScene(t.x, t.y, t.width, kBoxH, t.pictureX, t.pictureY);
  if (t.state == kFaceUp) DrawScene(t.x - kFaceOffset, t.y, t.width, kBoxH, t.pictureX, t.pictureY);
}

void SetUp() {
  remaining = kTargetCount;
  g.bullets = 6;
  g.spawnPeriodMs = 1350;
  g.stepPeriodMs = 50;
  g.colorKey = 0;
  // Reset only lays out the targets; the count of those remaining is set separately above.
  Reset();
}

void Paint() {
  DrawShelves();
  DrawTargets();
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
}

void Shoot(int x, int y) { remaining = HitTest(x, y, remaining); }
void StepTick() { Step(remaining); }

constexpr StageShape kShape{SetUp, Paint, Shoot, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  for (int i = 0; i < kTargetCount; ++i) {
    Target& t = targets[static_cast<std::size_t>(i)];
    // Targets fill a shelf from the left, 26 px apart, and shelves are 47 px apart: the first
    // target of the second shelf is at 14, 82.
    t.x = 14 + 26 * (i % kPerShelf);
    t.y = 35 + 47 * (i / kPerShelf);
    Turn(t, kEdgeOn);
  }
}

// Groups grow as targets run out: 30 left gives 4, 16 gives 5, 15 gives 6. From 6 down all that
// remain turn at once, so the result never exceeds the count passed in.
int GroupSize(int remainingTargets) {
  if (remainingTargets > 35) return 3;
  if (remainingTargets > 28) return 4;
  if (remainingTargets > 15) return 5;
  if (remainingTargets > 6) return 6;
  return remainingTargets;
}

void TurnUp(int remainingTargets) {
  const int count = GroupSize(remainingTargets);
  if (g.timeLeft < 10) g.spawnPeriodMs = 1000;
  for (int n = 0; n < count; ++n) {
    // Starts at a random target and walks on, wrapping at the end, to the first edge-on one. This
    // passes over targets already hit or just turned up, so no target is picked twice.
    std::size_t i = Random() % kTargetCount;
    // Every target not yet hit is edge-on here; the bound only guards the search.
    int looked = 0;
    while (targets[i].state != kEdgeOn && looked < kTargetCount) {
      i = (i + 1) % kTargetCount;
      ++looked;
    }
    if (targets[i].state != kEdgeOn) return;
    Turn(targets[i], kFaceUp);
  }
}

void TurnDown() {
  for (Target& t : targets) {
    if (t.state == kFaceUp) Turn(t, kEdgeOn);
  }
}

// Up and down take one spawn period each, so a group can be shot for about 1350 ms, or 1000 ms
// once TurnUp has shortened the period.
void SpawnTick() {
  if (turnPhase == 0) {
    TurnUp(remaining);
    PlayGameSound(g.mainWindow, SoundId::Launch);
    turnPhase = 1;
  } else {
    TurnDown();
    turnPhase = 0;
  }
}

void Step(int remainingTargets) {
  for (Target& t : targets) {
    if (t.state < kExplodingFirst) continue;
    EraseBox(t);
    if (t.state == kExploded) t.state = kGone;
  }
  for (Target& t : targets) {
    // Targets at rest are drawn once per turn, not at every step.
    if ((t.state == kEdgeOn || t.state == kFaceUp) && t.drawn == 0) {
      EraseBox(t);
      DrawPicture(t);
      t.drawn = 1;
    } else if (t.state >= kExplodingFirst && t.state <= kExplodingLast) {
      // The state number selects the explosion picture and advances only on a true return. Once
      // past the last picture, the next Step erases the target and marks it gone.
      if (DrawExplosionStep(t.x - kFaceOffset, t.y, t.state - kExplodingFirst, explosionCounters)) ++t.state;
    }
  }
  if (remainingTargets <= 0) {
    // Blocks the thread for 300 ms, so the last explosion's picture stays in view before the stage
    // ends.
    Sleep(kEndPauseMs);
    EndStage();
  }
}

int HitTest(int x, int y, int remainingTargets) {
  const RECT shot{x - 2, y - 2, x + 2, y + 2};
  for (Target& t : targets) {
    if (t.state != kFaceUp) continue;
    // The box is as wide as the face, from 10 px left of x to 13 right, but stops 2 px short of
    // the picture's 32 px height.
    const RECT box{t.x - kFaceOffset, t.y, t.x + 13, t.y + 30};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    t.state = kExplodingFirst;
    EraseFromScene(t.x - kFaceOffset, t.y, kBoxW, 30);
    --remainingTargets;
    g.score += kPoints;
    UpdateScore();
    ++g.hits;
    break;
  }
  // A shot that meets no face-up target returns the count unchanged.
  return remainingTargets;
}

void DrawTargets() {
  for (const Target& t : targets) DrawPicture(t);
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 106, 171);
  DrawCommon(kAtLeast, 121, 209);
  DrawCardDigit(g.requirementDigits[0], 139, 210);
  DrawCardDigit(g.requirementDigits[1], 151, 210);
  DrawScene(92, 202, kTargetFaceUp.w, kTargetFaceUp.h, kTargetFaceUp.x, kTargetFaceUp.y);
}

void ShowResult() { ShowHitsResult(); }

int RemainingCount() { return remaining; }

// Once the step has ended the stage (its last target gone), the countdown due in the same
// tick neither draws the time over the result card nor cuts its fanfare with the warning.
const StageModule kModule{
    1, HandleMessage, {AtSpawnPeriod(SpawnTick), AtStepPeriod(StepTick), Every(1200, TickCountdown, true)}, 3};

}  // namespace tumbalo::TurningTargetsStage
