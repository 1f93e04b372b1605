#include "gallery/shell/idle_scheduler.h"

#include "gallery/shell/front_end_links.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/scene_dispatch.h"
#include "handheld/clock.h"

namespace tumbalo {

StageSchedule gSchedule;

namespace {

DWORD PeriodOf(const ScheduledOperation& timer) {
  switch (timer.period) {
    case TimerPeriod::kSpawn: return static_cast<DWORD>(g.spawnPeriodMs);
    case TimerPeriod::kStep: return static_cast<DWORD>(g.stepPeriodMs);
    case TimerPeriod::kFixed: break;
  }
  return timer.fixedMs;
}

void RunIntroTick() {
  const DWORD now = GetTickCount();
  if (!ElapsedAtLeast(now, gSchedule.introLastFire, kIntroFrameMs)) return;
  ++g.introFrame;
  DrawIntroFrame(g.introFrame);
  if (g.introFrame > kIntroLastFrame - 1) ChangeScene(SceneCode::TitleMenu);
  gSchedule.introLastFire = now;
}

void RunStageTimers(const StageModule& module) {
  const int scene = g.scene;
  const int count = module.timerCount;
  // All readings first, one per timer, then the tests in order.
  std::array<DWORD, kMaxStageTimers> readings{};
  for (int i = 0; i < count; ++i) readings[static_cast<std::size_t>(i)] = GetTickCount();
  auto& lastFire = gSchedule.stageLastFire[static_cast<std::size_t>(scene)];
  for (int i = 0; i < count; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const ScheduledOperation& timer = module.timers[slot];
    if (!ElapsedAtLeast(readings[slot], lastFire[slot], PeriodOf(timer))) continue;
    // Once an operation has changed the scene (a stage end whose result ended the game),
    // the rest of this scene's operations must not draw on the new one; their clocks
    // still take their readings.
    const bool sameScene = g.scene == scene;
    const bool allowed = !timer.onlyWhileRunning || g.stageRunning != 0;
    if (sameScene && allowed && timer.run != nullptr) timer.run();
    lastFire[slot] = readings[slot];
  }
}

}  // namespace

bool ElapsedAtLeast(DWORD now, DWORD last, DWORD period) { return static_cast<DWORD>(now - last) >= period; }

void RunIdleTick() {
  if (g.stageRunning == 0) return;
  if (g.scene == SceneCode::Intro) {
    RunIntroTick();
    return;
  }
  if (g.scene < 0 || g.scene >= static_cast<int>(gSchedule.stageLastFire.size())) return;
  if (const StageModule* module = FindStageModule(g.scene)) RunStageTimers(*module);
}

}  // namespace tumbalo
