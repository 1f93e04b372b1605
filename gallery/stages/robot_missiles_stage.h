// Stage 22 (world 3): robots walk across the foot of the field; each fires one missile
// that rises, shrinking with distance, stops, and comes back as a bomb that grows as it
// approaches. A robot shot is a hit (+50); a missile or bomb shot scores 30 and is no
// hit. A bomb that grows to its full size fails the stage at once.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::RobotMissilesStage {

struct Robot {
  std::int32_t state = 0;  // 0 free, 1 walking, 2 bursting, 99 free after the next erase
  std::int32_t movesRight = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 32;  // 32 x 28 walking, 26 x 26 bursting
  std::int32_t height = 28;
  std::int32_t frameX = 0;
  std::int32_t frameY = 369;
  std::int32_t stepCount = 0;
  std::int32_t fireStep = 0;  // the step count at which it fires, 3 to 10
};

struct Missile {
  // 0 free, 1 rising missile, 2 falling bomb, 3 bursting bomb, 4 bursting missile, 99
  // free after the next erase.
  std::int32_t state = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t frameX = 160;
  std::int32_t frameY = 306;
  std::int32_t sourceWidth = 8;  // the frame on the sheet, and on the screen while rising
  std::int32_t sourceHeight = 34;
  std::int32_t width = 0;  // on the screen for bombs and bursts
  std::int32_t height = 0;
  std::int32_t phase = 0;  // 0 to 4 rising, 5 to 12 as a bomb
  std::int32_t speed = 0;
  std::int32_t phaseSteps = 0;
  std::int32_t phaseLength = 0;
  std::int32_t flicker = 0;
};

inline constexpr int kRobotCount = 5;
inline constexpr int kMissileCount = 20;

extern std::array<Robot, kRobotCount> robots;
extern std::array<Missile, kMissileCount> missiles;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::RobotMissilesStage
