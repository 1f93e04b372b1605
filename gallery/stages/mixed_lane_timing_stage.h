// Stage 92 (world 10): the lane-timing game with mixed lanes. Each spawn sends a runner
// down every lane, of any kind, one lane at least with its own; only a lane's own kind on
// its nest counts when its button is tapped (+70). Passed with hits - misses >= the
// requirement.
#pragma once

#include "gallery/shell/stage_module.h"
#include "gallery/stages/lane_runners.h"

namespace tumbalo::MixedLaneTimingStage {

extern RunnerTable runners;
// This stage's own button pressed last (0 to 3), kept from one play to the next.
extern std::int32_t lastPressed;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::MixedLaneTimingStage
