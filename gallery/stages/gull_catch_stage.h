// Stage 14 (world 2): gulls and flying fish cross the sky as in stage 12 while a boat
// with a rider shuttles along the sea. A shot gull (+50, a hit) falls; falling into the
// boat it is loaded (+150 more). Passed on the number loaded: loadedCount >= the
// requirement, whatever the hits and misses.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"
#include "gallery/stages/world_two_fliers.h"

namespace tumbalo::GullCatchStage {

struct Boat {
  std::int32_t direction = 1;  // 1 moving right, 2 moving left
  std::int32_t x = 0;
  std::int32_t y = 208;
  std::int32_t sourceX = 181;  // frame 0 on the scene sheet
  std::int32_t sourceY = 494;
  std::int32_t sourceWidth = 44;
  std::int32_t sourceHeight = 27;
  std::int32_t frame = 0;  // 0 to 3, showing frames 0, 1, 2, 1; kept from one play to the next
};

inline constexpr int kFlierCount = 20;
inline constexpr int kLoadPoints = 150;

extern std::array<Flier, kFlierCount> fliers;
extern Boat boat;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void AnimateWaves();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::GullCatchStage
