/*
 * Holds the board's shared state and fills it from level records. A level goes from levelTable
 * into the grids, then the cells and tunnel offsets are set, and last the cursor and path trace
 * start at the source. BuildLevelTable has to run before LoadLevel, or the records are all zero.
 */
#include "linkpuzzle/board.h"

#include <algorithm>

#include "linkpuzzle/demo.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_painter.h"
#include "linkpuzzle/runtime.h"

namespace conduo {

Grid pieces{};
Grid flowedMarks{};
Grid tracedPath{};
Grid changeGrid{};
std::array<std::int32_t, kQueueLength> pieceQueue{};
CellPos sourceCell;
CellPos destinationCell;
CellPos cursorCell;
CellPos tappedCell;
CellPos tunnelOffsetA;
CellPos tunnelOffsetB;
std::array<LevelRecord, kLevelCount> levelTable{};

int LevelIndex(int mission, int level) {
  int mission0 = mission < 0 ? 0 : (mission >= kMissionCount ? kMissionCount - 1 : mission);
  // The second modulo brings negative remainders back into range: level 11 gives 0, level 0 gives
  // 9.
  int level0 = ((level - 1) % kLevelsPerMission + kLevelsPerMission) % kLevelsPerMission;
  return mission0 * kLevelsPerMission + level0;
}

void BuildLevelTable() { levelTable = kBuiltInLevels; }

void ClearGrids() {
  pieces.fill(0);
  flowedMarks.fill(0);
  tracedPath.fill(0);
  changeGrid.fill(0);
}

void ResetBoard() {
  ClearGrids();
  pieceQueue.fill(0);
  sourceCell = destinationCell = cursorCell = tappedCell = {};
  tunnelOffsetA = tunnelOffsetB = {};
}

void PlaceCursorAtSource() {
  // Reads the source's kind from the grid, so pieces and sourceCell must be set before this is
  // called.
  std::int32_t kind = KindAt(pieces, sourceCell.column, sourceCell.row);
  const SideSteps& steps = StepsOf(kind);
  cursorCell = {sourceCell.column + steps[SideLeft] + steps[SideRight],
                sourceCell.row + steps[SideUp] + steps[SideDown]};
  tappedCell = cursorCell;
  pathTrace = {};
  pathTrace.lastKind = kind;
  pathTrace.endColumn = sourceCell.column;
  pathTrace.endRow = sourceCell.row;
  pathTrace.exits = steps;
}

void LoadLevelRecord(const LevelRecord& record) {
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      std::int32_t kind = RecordCell(record, column, row);
      At(pieces, column, row) = kind;
      // Marks inside the board are not touched here; ClearGrids empties them.
      if (!OnBoard(column, row)) At(flowedMarks, column, row) = kind;
    }
  }
  sourceCell = {record.sourceColumn, record.sourceRow};
  destinationCell = {record.destinationColumn, record.destinationRow};
  // With ends A (2,3) and B (7,5), A's offset is (5,2) and B's is (-5,-2).
  tunnelOffsetA = {record.tunnelBColumn - record.tunnelAColumn, record.tunnelBRow - record.tunnelARow};
  tunnelOffsetB = {record.tunnelAColumn - record.tunnelBColumn, record.tunnelARow - record.tunnelBRow};
  PlaceCursorAtSource();
}

void LoadLevel(int mission, int level) {
  LoadLevelRecord(levelTable[static_cast<std::size_t>(LevelIndex(mission, level))]);
}

void ShiftPieceQueue() {
  Painter().PrepareQueueSlide();
  queueSlideAnimation.Start(kQueueSlideX, kQueueY);
  // Copies from the tail so that no piece is overwritten before it has moved: 1 2 3 4 5 becomes 1
  // 1 2 3 4, and then q0 is replaced.
  std::copy_backward(pieceQueue.begin(), pieceQueue.end() - 1, pieceQueue.end());
  // The demonstration game takes its pieces from its list, but the generator moves on
  // all the same, so that the demonstration leaves the same random numbers behind.
  std::int32_t drawn = rand() % 7 + 1;
  pieceQueue[0] = gameState == StateHowToPlay ? NextDemoPiece() : drawn;
}

}  // namespace conduo
