// Stage 61 (world 7): thirty-six balloons stand in a 6 x 6 grid, numbered 1 to 36 at
// random, and must be shot in number order. The next number bursts (+50); any other
// balloon flashes and counts as a miss. Passed with hits - misses >= the requirement; the
// stage runs to the end of its time even when every balloon is gone.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::NumberedBalloonsStage {

struct Balloon {
  std::int32_t state = 0;  // State
  std::int32_t x = 0;      // the cell's top-left corner
  std::int32_t y = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t number = 0;  // 1 to 36
  std::int32_t redraw = 0;  // erase the cell before drawing
  std::int32_t flashes = 0;
};

inline constexpr int kSlots = 36;
inline constexpr int kPoints = 50;

enum State : std::int32_t { kGone = 0, kStanding = 1, kBursting = 2, kFlashing = 3, kErase = 99 };

extern std::array<Balloon, kSlots> balloons;
extern std::int32_t nextNumber;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void NumberBalloons();
void DrawNumber(const Balloon& balloon);
void DrawBalloon(const Balloon& balloon);
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::NumberedBalloonsStage
