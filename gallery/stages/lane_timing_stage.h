// Stage 91 (world 10): runners of four kinds, each in its own lane, run to their nests;
// tapping a lane's button just as its runner stands on its nest bursts it (+70). There
// is no gun: every tap is a shot. Passed with hits - misses >= the requirement.
#pragma once

#include "gallery/shell/stage_module.h"
#include "gallery/stages/lane_runners.h"

namespace tumbalo::LaneTimingStage {

extern RunnerTable runners;
// The button pressed last (0 to 3), kept from one play to the next.
extern std::int32_t lastPressed;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::LaneTimingStage
