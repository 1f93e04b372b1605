// Stage 82 (world 9): a comet crosses the night sky back and forth, a little higher each
// time; the player has one bullet. Striking the small spot at its head scores +300; any
// other shot is a miss. The shot ends the stage at once; without one the short time runs
// out. Only a hit passes.
#pragma once

#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::CometShotStage {

struct Comet {
  std::int32_t state = 0;  // 0 none, 1 flying
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
  std::int32_t direction = 0;  // 1 flying right (drawn mirrored), 0 flying left
};

inline constexpr int kPoints = 300;

extern Comet comet;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PlaceComet();
void Reset();
void DrawComet();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::CometShotStage
