// Stage 81 (world 9): asteroids appear at random places and come closer, growing through
// 18 sizes. Each one shot scores +50 and explodes; one grown past the largest size hits
// the player and fails the stage at once. Passed when not failed and hits - misses >= the
// requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::AsteroidsStage {

struct Asteroid {
  std::int32_t state = 0;  // 0 free, 1 approaching, 2 exploding, 99 to be erased
  std::int32_t x = 0;      // the top-left corner stays put while it grows
  std::int32_t y = 0;
  std::int32_t size = -1;  // -1 (new, nothing yet) to 17
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
};

inline constexpr int kSlots = 30;
inline constexpr int kPoints = 50;
inline constexpr int kLargest = 17;

enum State : std::int32_t { kFree = 0, kApproaching = 1, kExploding = 2, kErase = 99 };

extern std::array<Asteroid, kSlots> asteroids;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Grow();
void Animate();
void DrawAsteroid(const Asteroid& a);
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::AsteroidsStage
