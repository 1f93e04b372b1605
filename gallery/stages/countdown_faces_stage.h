// Stage 62 (world 7): faces of twelve kinds pop up in a 6 x 6 grid of windows, each with a
// countdown from 5 that drops once a second. Villains (kinds 1 to 6) must be shot (+50); a
// villain whose count runs out fails the stage at once. Bystanders (kinds 7 to 12) must
// be spared: a shot one is a miss, and one whose count runs out leaves. Passed when not
// failed and hits - misses >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::CountdownFacesStage {

struct Face {
  std::int32_t state = 0;  // State
  std::int32_t x = 0;      // the window's top-left corner
  std::int32_t y = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t kind = 0;  // 1 to 12
  std::int32_t villain = 0;
  std::int32_t countdown = 0;  // 5 down to 0
  std::int32_t frames = 0;     // struck animation
  std::int32_t redraw = 0;     // erase the window and its digit before drawing
};

inline constexpr int kWindows = 36;
inline constexpr int kPoints = 50;

enum State : std::int32_t { kEmpty = 0, kUp = 1, kStruckVillain = 2, kStruckBystander = 3, kErase = 99 };

extern std::array<Face, kWindows> faces;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void TickCountdowns();
void DrawCountdown(const Face& face);
void DrawFace(const Face& face);
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::CountdownFacesStage
