// Stage 41 (world 5): birds pop up out of the tree's foliage, stay a moment and sink
// back. Yellow birds are the targets (+40); blue birds must be spared (a shot one is a
// miss); a shot into the leaves counts for nothing. Passed with hits - misses >= the
// requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::TreeBirdsStage {

struct Bird {
  std::int32_t state = 0;  // State
  std::int32_t kind = 0;   // Kind
  std::int32_t x = 0;      // the cell's top-left corner
  std::int32_t y = 0;
  std::int32_t srcX = 0;  // the current strip on the scene sheet
  std::int32_t srcY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t frame = 0;
  std::int32_t rising = 0;  // 1 while a showing bird still comes up
};

inline constexpr int kSlots = 30;
inline constexpr int kPoints = 40;

enum State : std::int32_t { kFree = 0, kShowing = 1, kStruckYellow = 4, kStruckBlue = 5, kFalling = 6, kErase = 99 };
enum Kind : std::int32_t { kYellow = 1, kBlue = 2 };

extern std::array<Bird, kSlots> birds;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void DrawBird(const Bird& bird);
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::TreeBirdsStage
