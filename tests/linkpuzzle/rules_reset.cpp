/*
 * Assigns starting values to the game's globals one group after another: the board and its queue,
 * flow and speed, scores and mission progress, the demo and the input lock. The animations are set
 * up next, and the state goes to StateIntro with its tick counters at zero. A global touched
 * neither here nor by the two functions called keeps its value into the next test.
 */
#include "rules_reset.h"

#include "linkpuzzle/board.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_state.h"

namespace conduo::testing {

void ResetRulesState() {
  ClearGrids();
  pieceQueue.fill(0);
  sourceCell = destinationCell = cursorCell = tappedCell = {};
  tunnelOffsetA = tunnelOffsetB = {};
  pathTrace = {};
  flowFront = {};
  linkCount = previousLinks = linksGained = score = need = 0;
  flowCells = flowRunning = fastForward = continueRequest = 0;
  outcome = OutcomePlaying;
  ticksPerSecond = ticksPerCell = currentTicksPerCell = 0;
  countdown = fastForwardBonus = introCounter = resultStep = 0;
  countdownStart = 0;
  paintMode = PaintNothing;
  levelCounter = currentMission = chosenMission = loadedGame = 0;
  missionPlayed.fill(0);
  linksTotal = crosses = finalScore = finalLinks = 0;
  tableKind = MissionTables;
  demoListPosition = demoScriptStep = demoStepTimer = demoLeaveRequest = demoReturnState = 0;
  inputLock = {};
  InitPlayAnimations();
  gameState = StateIntro;
  stateTick = flowSubTick = 0;
}

}  // namespace conduo::testing
