/*
 * Runs the lane game with four runners per spawn whose kinds need not match their lanes. Spawn
 * guarantees one matching lane, Step leaves the movement to the shared code, and HitTest asks for
 * both the right lane and the right kind.
 */
#include "gallery/stages/mixed_lane_timing_stage.h"

#include "gallery/shell/gallery_state.h"
#include "handheld/crt.h"

namespace tumbalo::MixedLaneTimingStage {

RunnerTable runners{};
std::int32_t lastPressed = 0;

namespace {

void SetUp() {
  g.spawnPeriodMs = 1500;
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
  for (Runner& r : runners) r.state = 0;
}

void Spawn() {
  const int ownLane = 1 + static_cast<int>(Random() & 3);
  for (int lane = 1; lane <= 4; ++lane) {
    // Searched anew for each lane, since the runner just placed took the last slot found. With a
    // full table the lane simply gets no runner.
    Runner* free = nullptr;
    for (Runner& r : runners) {
      if (r.state == 0) {
        free = &r;
        break;
      }
    }
    if (free == nullptr) continue;
    // With ownLane 3, lane 3 gets kind 3; the other lanes draw freely and may match by chance.
    const int kind = lane == ownLane ? lane : 1 + static_cast<int>(Random() & 3);
    PlaceRunner(*free, kind, lane);
  }
}

void Step() { StepRunners(runners); }

void HitTest(int x, int y) {
  const int k = PressLaneButton(x, y, lastPressed);
  if (k == 0) return;
  for (Runner& r : runners) {
    // Kind 2 running in lane 3 can also satisfy OnNest for button 2, so the lane must be compared
    // as well.
    if (r.lane != k || !OnNest(r, k)) continue;
    BurstRunner(r);
    return;
  }
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{92,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown)},
                          4};

}  // namespace tumbalo::MixedLaneTimingStage
