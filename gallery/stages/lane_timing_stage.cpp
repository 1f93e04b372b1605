/*
 * Runs the lane game in which a runner's kind is also its lane. Spawn puts one runner in the first
 * free slot, Step moves the table and quickens the game near the end, and HitTest bursts a runner
 * that is on its nest when its button is pressed.
 */
#include "gallery/stages/lane_timing_stage.h"

#include "gallery/shell/gallery_state.h"
#include "handheld/crt.h"

namespace tumbalo::LaneTimingStage {

RunnerTable runners{};
std::int32_t lastPressed = 0;

namespace {

void SetUp() {
  g.spawnPeriodMs = 800;
  g.stepPeriodMs = 250;
  g.bullets = 6;  // there is no gun; nothing shows or spends them
  Reset();
}

void Paint() {
  if (g.rulesCardShown != 0) {
    DrawLaneRulesCard();
    return;
  }
  PaintLanes(runners);
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, false};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunLaneStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  // Clearing the state is enough, since PlaceRunner sets the other fields again.
  for (Runner& r : runners) r.state = 0;
}

void Spawn() {
  for (Runner& r : runners) {
    if (r.state != 0) continue;
    const int kind = 1 + static_cast<int>(Random() & 3);
    PlaceRunner(r, kind, kind);
    return;
  }
}

void Step() {
  if (g.timeLeft < 10) {
    // SetUp puts the slower periods back for the next play.
    g.spawnPeriodMs = 500;
    g.stepPeriodMs = 200;
  }
  StepRunners(runners);
}

void HitTest(int x, int y) {
  const int k = PressLaneButton(x, y, lastPressed);
  if (k == 0) return;
  for (Runner& r : runners) {
    // No lane check is needed: Spawn passes the kind as the lane, so kind 3 runs in lane 3.
    if (!OnNest(r, k)) continue;
    BurstRunner(r);
    return;
  }
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{91,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown)},
                          4};

}  // namespace tumbalo::LaneTimingStage
