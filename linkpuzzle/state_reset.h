// Puts the game's state back as a fresh program has it, so that one process (a test
// program) can play game after game. Each area resets its own globals beside their
// definitions; these call them all, so a new global is reset where it is declared.
#pragma once

namespace conduo {

// The rules: the board, the trace, the flow, the play state, the demonstration, the
// input lock, the animations and the game state.
void ResetRulesState();
// The rules and the play screen's own drawing state: a game as WinMain starts it.
void ResetGameForStart();

}  // namespace conduo
