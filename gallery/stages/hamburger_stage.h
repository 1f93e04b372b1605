// Stage 52 (world 6): the house of stage 51, with a tray in every window. The six lower
// trays carry a hamburger's six parts in a random order, to be shot in building order
// (bottom bun, cheese, patty, tomato, lettuce, top bun): the right part scores +30 and
// moves onto the top tray, the top bun completes the burger (+100 more); a part out of
// order is a miss and stays. Passed with hamburgers >= the requirement.
#pragma once

#include <cstdint>

#include "gallery/shell/stage_module.h"
#include "gallery/stages/world_six_windows.h"

namespace tumbalo::HamburgerStage {

inline constexpr int kPartPoints = 30;
inline constexpr int kBurgerPoints = 100;
inline constexpr std::int32_t kComplete = 7;  // next part once the top bun is on

enum TurnState : std::int32_t { kNone = 0, kOpening = 1, kShowing = 2, kClosing = 3, kPause = 4 };

struct Turn {
  std::int32_t state = 0;  // TurnState
  std::int32_t counter = 0;  // the shutters' steps
  std::int32_t shutterWidth = 0;
  std::int32_t shutterHeight = 0;
  std::int32_t shutterSrcX = 0;
  std::int32_t shutterSrcY = 0;
  std::int32_t showTimer = 0;  // steps of the show, and of the pause
  std::int32_t nextPart = 0;   // 1 to 6, kComplete, or 0 between turns
  std::int32_t stacked = 0;    // parts on the top tray
  std::int32_t blink = 0;      // the complete burger's blink: 0 shows the bare tray next
};

extern world_six_windows::Windows windows;
extern Turn turn;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void NewTurn();
void DrawPart(const world_six_windows::Window& window);
void DrawStack(int count);
void DrawWindows();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::HamburgerStage
