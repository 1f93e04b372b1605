/*
 * Routes timer, paint, tap, lift and key events to the screen of the current gameState through one
 * constant table. The state is looked up afresh for each event, so once gameState changes the next
 * event goes to the new screen with nothing to register. An event in a state that has no row does
 * nothing.
 */
#include "linkpuzzle/state_dispatch.h"

#include <array>

#include "linkpuzzle/board_input.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/play_screen.h"
#include "linkpuzzle/play_tick.h"
#include "linkpuzzle/screens.h"
#include "linkpuzzle/shell_handles.h"

namespace conduo {

namespace {

// Adapts PaintPlayScreen, which also wants the window, to the table's paint signature.
void PaintPlay(HDC dc) { PaintPlayScreen(gameWindow, dc); }

// Rows are found by their state value, so their order is free, but the array size must match the
// row count: a spare element would be zeroed and answer for state 0 with null handlers.
constexpr std::array<StateHandlers, 12> kStateHandlers = {{
    {StateIntro, IntroTick, PaintIntro, nullptr, nullptr, nullptr},
    {StateTitle, TitleTick, PaintTitle, TitleTap, TitleKey, nullptr},
    {StateHowToPlay, TutorialTick, PaintPlay, SkipTutorialTap, SkipTutorialKey, nullptr},
    {StateLoadGame, LoadDialogTick, PaintLoadDialog, LoadDialogTap, LoadDialogKey, nullptr},
    {StateSaveGame, SaveDialogTick, PaintSaveDialog, SaveDialogTap, SaveDialogKey, nullptr},
    {StateMissionSelect, MissionSelectTick, PaintMissionSelect, MissionSelectTap, MissionSelectKey, nullptr},
    {StateMissionStory, MissionStoryTick, PaintMissionStory, StoryTap, StoryKey, nullptr},
    {StatePlayMission, PlayTick, PaintPlay, OnBoardTap, PlayKey, ReleaseFastForward},
    {StatePlayChallenge, PlayTick, PaintPlay, OnBoardTap, PlayKey, ReleaseFastForward},
    {StateMissionComplete, MissionCompleteTick, PaintMissionComplete, CompleteTap, CompleteKey, nullptr},
    {StateEnding, EndScreenTick, PaintEndScreen, EndScreenTap, EndScreenKey, nullptr},
    {StateBestScores, BestScoresTick, PaintBestScores, BestScoresTap, NameEntryKey, nullptr},
}};

}  // namespace

const StateHandlers* HandlersOf(std::int32_t state) {
  for (const StateHandlers& handlers : kStateHandlers) {
    if (handlers.state == state) return &handlers;
  }
  return nullptr;
}

void DispatchTimerTick(HWND, UINT, UINT_PTR, DWORD) {
  // The tick and the paint are called without a null check, so every row must supply both.
  if (const StateHandlers* handlers = HandlersOf(gameState)) handlers->tick();
}

void DispatchPaint(HWND, HDC dc) {
  if (const StateHandlers* handlers = HandlersOf(gameState)) handlers->paint(dc);
}

void DispatchTap(HWND, int x, int y) {
  const StateHandlers* handlers = HandlersOf(gameState);
  if (handlers != nullptr && handlers->tap != nullptr) handlers->tap(x, y);
}

void DispatchTapUp(HWND, int x, int y) {
  const StateHandlers* handlers = HandlersOf(gameState);
  // Only the two play states have a lift handler, which releases the fast-forward.
  if (handlers != nullptr && handlers->lift != nullptr) handlers->lift(x, y);
}

void DispatchKey(HWND, int keyCode) {
  const StateHandlers* handlers = HandlersOf(gameState);
  if (handlers != nullptr && handlers->key != nullptr) handlers->key(keyCode);
}

}  // namespace conduo
