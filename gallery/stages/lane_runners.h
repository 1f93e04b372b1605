// What the two lane-timing stages of world 10 share: the runners' table and their drawing,
// the step that moves them, the lane buttons, the tap without a gun, and the rules card.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "gallery/shell/stage_frame.h"

namespace tumbalo {

struct Runner {
  std::int32_t state = 0;  // 0 free, 1 to 4 running with that kind, 11 bursting, 99 to erase
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t speed = 0;
  std::int32_t lane = 0;  // 1 to 4
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
  std::int32_t frames = 0;  // the running frame counter
};

inline constexpr int kRunnerSlots = 20;
inline constexpr std::int32_t kRunnerBursting = 11;
inline constexpr std::int32_t kRunnerErase = 99;
inline constexpr int kLanePoints = 70;
using RunnerTable = std::array<Runner, kRunnerSlots>;

// A running kind at the start of `lane`.
void PlaceRunner(Runner& runner, int kind, int lane);
// The running frame (0, 1, 2, 1, 2, ...) or the burst; advances the frame counter.
void DrawRunner(Runner& runner);
// Erases every runner, then moves and draws them; a burst ends after five frames.
void StepRunners(RunnerTable& runners);
// True when `runner` of `kind` stands exactly on its nest.
bool OnNest(const Runner& runner, int kind);
// Sets `runner` bursting with the points and the hit counted.
void BurstRunner(Runner& runner);
// The lane button (1 to 4) a tap at (x, y) presses, or 0; a pressed button is drawn
// pressed and the one pressed before (`lastPressed`, 0 to 3) drawn up again.
int PressLaneButton(int x, int y, std::int32_t& lastPressed);
// The head-up display and the runners.
void PaintLanes(RunnerTable& runners);
void DrawLaneRulesCard();
// A stage's HandleMessage: a tap during play is a shot whatever the gun holds (there is
// none); everything else follows the common shape.
void RunLaneStageMessage(const StageShape& shape, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace tumbalo
