/*
 * Puts the game's shared state into a known condition for each test and drives it through a
 * simulated clock and taps. SetUp resets the rules and installs the recording painter, which turns
 * drawing and sound requests into text lines that tests compare. SetBoard sends text rows through
 * the level parser and loader, then adds the solution's pieces and traces the path. The tick and
 * tap helpers work on that same state, so a board has to be set or loaded before they mean
 * anything.
 */
#include "conduo_fixture.h"

#include <algorithm>

#include "level_text.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/play_tick.h"
#include "linkpuzzle/state_reset.h"

namespace conduo::testing {

void RecordingPainter::PlaySound(int waveId, bool noStop) {
  Add("sound " + std::to_string(waveId) + (noStop ? " nostop" : ""));
}

void RecordingPainter::Repaint(const RepaintArea& area) {
  Add("repaint " + std::to_string(area.left) + " " + std::to_string(area.top) + " " + std::to_string(area.right) +
      " " + std::to_string(area.bottom));
}

void RecordingPainter::DrawStripFrame(AnimationStrip strip, const StripFrame& frame) {
  Add(std::string(strip == AnimationStrip::Explosion ? "explosion" : "slide") + " frame " +
      std::to_string(frame.sourceX) + " " + Pos(frame.x, frame.y));
}

void RecordingPainter::FillBlack(const RepaintArea& area) {
  Add("black " + std::to_string(area.left) + " " + std::to_string(area.top) + " " + std::to_string(area.right) + " " +
      std::to_string(area.bottom));
}

bool RecordingPainter::Saw(std::string_view call) const { return Count(call) > 0; }

// Whole lines are compared, so "sound 108" does not count a "sound 108 nostop".
int RecordingPainter::Count(std::string_view call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ConduoTest::SetUp() {
  ResetRulesState();
  pieceQueue.fill(KindStraightHorizontal);
  gameState = StatePlayMission;
  // A hundred ticks a second matches the 10 ms that PlayTicks waits before each tick.
  SetTicksPerSecond(100);
  ticksPerCell = currentTicksPerCell = 250;
  BuildLevelTable();
  SetPainter(&painter);
}

// The painter is a member of the test object, so the rules must let go of it before that object is
// destroyed.
void ConduoTest::TearDown() { SetPainter(nullptr); }

void ConduoTest::SetBoard(const std::vector<std::string_view>& rows) {
  // A failed ASSERT leaves only SetBoard: the calling test runs on with the grids as they were.
  ASSERT_EQ(rows.size(), 10u);
  std::string text = "level 1 need 0: fixture\n";
  for (std::string_view row : rows) text += std::string(row) + "\n";
  std::vector<levels::LevelSource> parsed;
  std::string error;
  ASSERT_TRUE(levels::ParseMission(text, 0, parsed, error)) << error;
  const levels::LevelSource& level = parsed.front();
  ClearGrids();
  LoadLevelRecord(levels::ToRecord(level));
  // The solution's pieces go where the level leaves a cell empty. The level text takes
  // them on the border too, and there they count as border cells like the loaded ones.
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      std::int32_t solved = At(level.solution, column, row);
      // Only cells that the level itself leaves empty take a solution piece; sources, rocks and
      // the like are already loaded.
      if (solved == KindEmpty || At(level.layout, column, row) != KindEmpty) continue;
      At(pieces, column, row) = solved;
      if (!OnBoard(column, row)) At(flowedMarks, column, row) = solved;
    }
  }
  // The trace has to follow the pieces it runs through. Both counts take its result, so no change
  // in links is pending.
  linkCount = previousLinks = TracePath(pathTrace);
}

void ConduoTest::PlayTicks(int count) {
  for (int i = 0; i < count; ++i) {
    Wait(10);
    PlayTick();
  }
}

void ConduoTest::PlayUntilPlayBegins() {
  // At 100 ticks a second play begins at tick 800; the cap ends the loop if stateTick stops
  // counting.
  for (int i = 0; i < 100000 && stateTick < 8 * ticksPerSecond; ++i) PlayTicks();
  ASSERT_GE(stateTick, 8 * ticksPerSecond);
}

// Cells are 24 pixels wide and high, and row 0 starts at y 24: cell (3, 4) is tapped at (84, 132).
void ConduoTest::TapCell(int column, int row) { OnBoardTap(24 * column + 12, 24 * row + 36); }

void ConduoTest::LayAt(int column, int row, std::int32_t kind) {
  pieceQueue[kCurrentPiece] = kind;
  // A tap on the cursor's own cell lays the piece, so the moving tap is left out when the cursor
  // is already there.
  if (!(cursorCell == CellPos{column, row})) TapCell(column, row);
  TapCell(column, row);
  Wait(kReplaceLockMs);
}

}  // namespace conduo::testing
