// Stage 2 (world 1): each shelf is a rail with one target that slides in edge-on from its
// side (even rails from the left, odd ones from the right) to a random place, turns
// face-up and stands a while, then vanishes and the rail is refilled. Only a standing
// target can be hit (+50). Passed with hits - misses >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::SlidingTargetsStage {

struct Rail {
  std::int32_t state = 0;  // 0 empty, 1 sliding edge-on, 2 standing face-up, 3 to 6 exploding, 7 over
  std::int32_t goalX = 0;  // where the target stops (20 to 189)
  std::int32_t x = 0;      // left edge of the target picture
  std::int32_t y = 0;
  std::int32_t width = 0;  // 3 edge-on, 23 face-up, 32 while exploding (the erased width)
  std::int32_t pictureX = 0;
  std::int32_t pictureY = 0;
  std::int32_t direction = 0;  // +1 even rails, -1 odd rails
  std::int32_t standing = 0;   // steps spent face-up
};

inline constexpr int kRailCount = 5;
inline constexpr int kPoints = 50;

enum State : std::int32_t { kEmpty = 0, kSliding = 1, kStanding = 2, kExplodingFirst = 3, kExplodingLast = 6, kExploded = 7 };

extern std::array<Rail, kRailCount> rails;
// Kept from one play of the stage to the next.
extern std::array<std::int32_t, 4> explosionCounters;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::SlidingTargetsStage
