// Stage 4 (world 1): five bullseye boards cross the screen, one a shelf row, each from a
// random side. A board takes one shot a pass: the ring struck scores 100 (centre), 50 or
// 30 to the score and to stagePoints, and the board stops with its mark and points. A
// pass ends for all rows together 11 ticks after a board has left the screen or after all
// five are hit; then every board waits 8 ticks. Passed with stagePoints >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::BullseyeTargetsStage {

struct Board {
  std::int32_t state = 0;  // 0 waiting, 1 moving, 2 hit, 99 to be cleared at the next tick
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t pictureX = 0;
  std::int32_t pictureY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t count = 0;  // ticks waited, ticks off the screen, or ticks since all five were hit
  std::int32_t markX = 0;  // where the shot struck, from the board's corner; 0: not hit this pass
  std::int32_t markY = 0;
  std::int32_t ring = 0;       // 1 centre, 2 middle, 3 outer
  std::int32_t direction = 0;  // 1 moving right, 0 moving left
};

inline constexpr int kBoardCount = 5;

enum State : std::int32_t { kWaiting = 0, kMoving = 1, kHit = 2, kCleared = 99 };

extern std::array<Board, kBoardCount> boards;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
// Runs at the spawn period.
void Step();
void DrawBoard(int row);
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::BullseyeTargetsStage
