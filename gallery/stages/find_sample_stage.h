// Stage 51 (world 6): the house's top window shows a sample face and the six lower windows
// show all six faces in a random order. Each turn the shutters open, the faces pulse a
// while and the shutters close again. One bullet a turn, reloaded with each new turn:
// shooting the lower face that matches the sample scores +70, another face is a miss.
// Passed with hits - misses >= the requirement.
#pragma once

#include <cstdint>

#include "gallery/shell/stage_module.h"
#include "gallery/stages/world_six_windows.h"

namespace tumbalo::FindSampleStage {

// Items: 1 to 6 a face; 0 emptied by a right shot; 11 struck by a wrong shot.
inline constexpr std::int32_t kEmptied = 0;
inline constexpr std::int32_t kWrong = 11;
inline constexpr int kPoints = 70;

enum TurnState : std::int32_t { kNone = 0, kOpening = 1, kShowing = 2, kClosing = 3, kPause = 4 };

struct Turn {
  std::int32_t state = 0;  // TurnState
  std::int32_t counter = 0;
  std::int32_t shutterWidth = 0;
  std::int32_t shutterHeight = 0;
  std::int32_t shutterSrcX = 0;
  std::int32_t shutterSrcY = 0;
  std::int32_t animationSrcX = 0;  // the struck face's or the emptied window's frame
};

extern world_six_windows::Windows windows;
extern Turn turn;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void NewTurn();
void DrawWindows();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::FindSampleStage
