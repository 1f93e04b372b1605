// The form every stage takes (`StageModule`): its scene handler and its row of the idle
// scheduler, plus the hooks its handler hands to the frame's common message shape
// (RunStageMessage, stage_frame.h). Each stage is one file in gallery/stages/ defining
// one StageModule; the stages' table (gallery/stages/stage_table.h) lists them, and the
// program hands that table to the shell with SetStageModules, so the shell never depends
// on the stages.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "handheld/types.h"

namespace tumbalo {

// A scene's message handler; its result is ignored.
using SceneHandler = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Which period a scheduled operation runs at.
enum class TimerPeriod : std::uint8_t {
  kSpawn,  // g.spawnPeriodMs
  kStep,   // g.stepPeriodMs
  kFixed,  // the entry's own fixedMs
};

// One timer of a stage's scheduler row. Each keeps its own last-fire time.
struct ScheduledOperation {
  TimerPeriod period = TimerPeriod::kFixed;
  std::uint32_t fixedMs = 0;
  void (*run)() = nullptr;        // null: the timer only takes its new time
  bool onlyWhileRunning = false;  // runs only if g.stageRunning is still 1 at its turn
};

inline constexpr int kMaxStageTimers = 5;

constexpr ScheduledOperation AtSpawnPeriod(void (*run)(), bool onlyWhileRunning = false) {
  return {TimerPeriod::kSpawn, 0, run, onlyWhileRunning};
}
constexpr ScheduledOperation AtStepPeriod(void (*run)(), bool onlyWhileRunning = false) {
  return {TimerPeriod::kStep, 0, run, onlyWhileRunning};
}
constexpr ScheduledOperation Every(std::uint32_t ms, void (*run)(), bool onlyWhileRunning = false) {
  return {TimerPeriod::kFixed, ms, run, onlyWhileRunning};
}

struct StageModule {
  std::int32_t code = 0;  // the stage's SceneCode
  SceneHandler handleMessage = nullptr;
  // The scheduler row: timers in the order they are tested.
  std::array<ScheduledOperation, kMaxStageTimers> timers{};
  int timerCount = 0;
};

// The stages the program has; null when the code has no module.
void SetStageModules(std::span<const StageModule> modules);
const StageModule* FindStageModule(int code);

}  // namespace tumbalo
