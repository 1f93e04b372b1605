// Stage 71 (world 8): fish swim across from either side at random heights and speeds.
// Small blue fish are the targets (+50); the big fish and the puffer must be spared (a
// shot one is a miss). Passed with hits - misses >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::SmallFishStage {

struct Fish {
  std::int32_t state = 0;  // State
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t speed = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t flashes = 0;
  std::int32_t direction = 0;  // 1 swimming right (drawn mirrored), 0 swimming left
};

inline constexpr int kSlots = 30;
inline constexpr int kPoints = 50;

enum State : std::int32_t {
  kFree = 0,
  kSmall = 1,
  kBig = 2,
  kPuffer = 3,
  kBursting = 4,
  kBigStruck = 5,
  kPufferStruck = 6,
  kErase = 99
};

extern std::array<Fish, kSlots> fish;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void DrawFish(const Fish& f);
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::SmallFishStage
