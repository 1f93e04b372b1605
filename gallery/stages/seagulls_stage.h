// Stage 12 (world 2): seagulls and flying fish cross the sky from either side, some
// climbing or sinking slowly. A gull shot is a hit (+50), a flying fish shot a miss;
// struck fliers burst, fall into the sea and splash. Passed with hits - misses >= the
// requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::SeagullsStage {

struct Flier {
  // 0 free; 1-4 gull flying right; 5-8 struck gull; 11-14 gull flying left; 21-24 flying
  // fish flying right; 25-28 struck flying fish; 31-34 flying fish flying left; 99 free
  // after the next erase.
  std::int32_t state = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t frameX = 0;
  std::int32_t frameY = 0;
  std::int32_t driftY = 0;  // 1-3, or 0 for a level flight; kept from one play to the next
  std::int32_t speedX = 0;
  std::int32_t rising = 0;
  std::int32_t sinking = 0;
};

inline constexpr int kFlierCount = 20;
inline constexpr int kPoints = 50;

extern std::array<Flier, kFlierCount> fliers;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::SeagullsStage
