// The frame every stage is built on: a new game, starting a stage, the countdown, the
// buttons and the reload zone, the bullet holes, the rules card, and the common shape of
// a stage's message handler (RunStageMessage).
#pragma once

#include "handheld/types.h"

namespace tumbalo {

void NewGame();
// What the stage select does to start a stage: its time, cleared counters, the rules card,
// the requirement, then the scene change.
void StartStage(int code);

// The 1200 ms countdown tick: the warning below 10 units, the time shown before it is
// taken off, and at 0 the end of the stage.
void TickCountdown();
// Ends the stage now: the scheduler stops and the repaint shows the result.
void EndStage();
// Repaints the whole window at once.
void RepaintNow();

int HitNextButton(int x, int y);
int HitStartButton(int x, int y);
int HitReloadZone(int x, int y);

// The slot taken (0 to 5), or kNoHoleSlot when all six are busy.
inline constexpr int kNoHoleSlot = 6;
int AddBulletHole(int x, int y);
// Frees a hole that a shot struck an object with; a slot outside 0..5 (no hole was added)
// is ignored.
void FreeBulletHole(int slot);
void AnimateBulletHoles();
void DrawBulletHoles();
void ClearBulletHoles();

void DrawRulesCardBase();

// The first part of most stages' paint: the stage's rules card while it is up (true: the
// paint ends there), otherwise the lives, the bullets and the score (false).
bool PaintRulesCardOrHud(void (*drawRulesCard)());

// What a stage hands to RunStageMessage.
struct StageShape {
  void (*setUp)() = nullptr;  // periods, bullets, its counter and objects (first message)
  // The paint between the background and the result: scenery, then the rules card or the
  // head-up display and the objects.
  void (*paint)() = nullptr;
  void (*hitTest)(int x, int y) = nullptr;  // a shot at (x, y)
  void (*showResult)() = nullptr;
  bool hasReloadZone = true;
};

// The common shape of a stage's HandleMessage: set-up on the first message, repaint on
// focus, the paint with its result card, and the taps (Start, Next, reload, shots).
void RunStageMessage(const StageShape& shape, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The stage's end test for the stages that count hits less misses.
void ShowHitsResult();

}  // namespace tumbalo
