/*
 * Resets the rules' globals in place, through a reset function or by assigning an empty value as
 * for pathTrace, flowFront and inputLock; ResetGameForStart then resets the play screen too.
 */
#include "linkpuzzle/state_reset.h"

#include "linkpuzzle/board.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_screen.h"
#include "linkpuzzle/play_state.h"

namespace conduo {

void ResetRulesState() {
  ResetBoard();
  pathTrace = {};
  flowFront = {};
  ResetPlayState();
  ResetDemo();
  inputLock = {};
  InitPlayAnimations();
  ResetGameState();
}

void ResetGameForStart() {
  ResetRulesState();
  ResetPlayScreen();
}

}  // namespace conduo
