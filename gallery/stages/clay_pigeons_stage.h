// Stage 21 (world 3): clay discs are launched from the lower left and lower right edges,
// one side after the other, and fly up across the field on straight lines that slow down
// while the disc shrinks with distance. A disc shot is a hit (+50); nothing is a miss.
// Passed with hits >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::ClayPigeonsStage {

struct Disc {
  std::int32_t state = 0;  // 0 free; 1 flying; 12 just struck; 13 bursting; 88, 99 free after the next erase
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 20;  // 20 x 15 at launch, down to 11 x 6
  std::int32_t height = 15;
  std::int32_t shrinkCount = 0;  // steps since the last shrink
  double slopeX = 0;  // pixels a unit of speed
  double slopeY = 0;
  std::int32_t frameX = 0;
  std::int32_t frameY = 295;
  std::int32_t speed = 30;  // 15 at launch, one less a step, never below 2
  std::int32_t age = 0;     // steps flown; at 40 the disc goes
  std::int32_t movesRight = 0;  // 1 launched from the left edge
};

inline constexpr int kDiscCount = 12;
inline constexpr int kPoints = 50;

extern std::array<Disc, kDiscCount> discs;
// Alternates the launch side; kept from one play to the next (the first disc a program
// launches comes from the right).
extern std::int32_t sideFlag;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::ClayPigeonsStage
