// Stage 32 (world 4): small birds and green fire beasts fly across the volcanoes from
// both sides, drifting up or down. A small bird shot is a hit (+50), a fire beast shot a
// miss. Struck fliers burst and fall. Passed with hits - misses >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"
#include "gallery/stages/world_four_volcanoes.h"

namespace tumbalo::VolcanoBirdsStage {

struct Flier {
  // 0 free; 1 fire beast flying, 2 bursting, 3 falling; 10 small bird flying, 11
  // bursting, 12 falling; 99 free after the next erase.
  std::int32_t state = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t speedX = 0;  // 5-9 (fire beast) or 8-12 (small bird)
  std::int32_t driftY = 0;  // added to y every step while flying: -3 to 3
  std::int32_t width = 30;
  std::int32_t height = 34;
  std::int32_t frameX = 140;
  std::int32_t frameY = 382;
  std::int32_t animFrame = 0;  // 0-3, showing frames 0, 1, 2, 1
  std::int32_t movesRight = 0;
};

inline constexpr int kFlierCount = 30;
inline constexpr int kPoints = 50;

extern Volcanoes volcanoes;
extern std::array<Flier, kFlierCount> fliers;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::VolcanoBirdsStage
