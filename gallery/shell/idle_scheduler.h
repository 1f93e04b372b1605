// The idle-time scheduler: while the game is in front and the queue is empty, the loop
// calls RunIdleTick, which polls GetTickCount and runs the current scene's timers (a
// stage's row from its StageModule, or the intro's frame timer), each at most once a call.
#pragma once

#include <array>

#include "gallery/shell/stage_module.h"
#include "handheld/types.h"

namespace tumbalo {

// The scheduler's clocks: one last-fire time per timer of every scene it serves, 0 at
// program start and never reset.
struct StageSchedule {
  std::array<std::array<DWORD, kMaxStageTimers>, 100> stageLastFire{};
  DWORD introLastFire = 0;
};
extern StageSchedule gSchedule;

inline constexpr DWORD kIntroFrameMs = 40;
inline constexpr int kIntroLastFrame = 61;

bool ElapsedAtLeast(DWORD now, DWORD last, DWORD period);
void RunIdleTick();

}  // namespace tumbalo
