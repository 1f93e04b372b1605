// The screen convention: the current screen is one function, called once per tick, that
// composes a whole frame into the back buffer. On its frame 0 it loads its pictures and
// starts its music; it leaves by storing the next screen, which then starts at its own
// frame 0 on the next tick.
#pragma once

#include <cstdint>

namespace korvane {

using ScreenFunction = void (*)();

extern ScreenFunction gCurrentScreen;
// Ticks since the current screen started, and the characters of its typed text shown.
extern std::int32_t gFrameCounter;
extern std::int32_t gTextCounter;
// Where the stage script stands; every screen change starts it again.
extern std::int32_t gStageScriptCursor;

// The screens the shell itself leads to: the first one, the one during which the Start
// key asks whether to give up the game (null: none), and the title menu it then returns
// to; then the screens that play leads to when a game or a mission ends (null: the title
// menu stands in).
struct ScreenLinks {
  ScreenFunction first;
  ScreenFunction play;
  ScreenFunction titleMenu;
  ScreenFunction hallOfFame = nullptr;
  ScreenFunction briefing = nullptr;
  ScreenFunction ending = nullptr;
};
extern ScreenLinks gScreenLinks;

// Calls the current screen once.
void RunCurrentScreen();
// The common part of leaving a screen: frees its pictures, stores the next screen and
// starts the counters and the stage script cursor again. Clearing the input flags the
// screen acted on, and stopping its music, are the screen's own.
void SwitchScreen(ScreenFunction next);

}  // namespace korvane
