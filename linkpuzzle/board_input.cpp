/*
 * Turns taps and keys on the play screen into cursor moves, laid pieces and fast-forward. PlayKey
 * turns a key into a screen position and passes it to OnBoardTap, so both inputs follow the same
 * rules. Laying a piece changes the grid and the queue, traces the path again and then settles the
 * score from the new link count.
 */
#include "linkpuzzle/board_input.h"

#include "linkpuzzle/board.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_painter.h"
#include "linkpuzzle/play_state.h"

namespace conduo {

namespace {

bool InFastForwardButton(int x, int y) {
  return x >= kFastForwardLeft && x <= kFastForwardRight && y >= kFastForwardTop && y <= kFastForwardBottom;
}

// Lays the current piece on the cursor cell; a piece already there is replaced.
void LayCurrentPiece(CellPos cell) {
  PlayPainter& painter = Painter();
  std::int32_t& kind = At(pieces, cell.column, cell.row);
  if (kind == KindEmpty) {
    painter.PlaySound(SoundLay, false);
    // The piece is taken before ShiftPieceQueue moves the next one into its place, and the trace
    // follows because it has to see the new piece.
    kind = pieceQueue[kCurrentPiece];
    LockInput(kLayLockMs);
    ShiftPieceQueue();
    linkCount = TracePath(pathTrace);
    painter.DrawChangedCells();
    painter.DrawCell(cell.column, cell.row);
    painter.DrawCursor();
  } else {
    painter.PlaySound(SoundReplace, false);
    LockInput(kReplaceLockMs);
    explosionAnimation.Start(CellLeft(cell.column), CellTop(cell.row));
    kind = pieceQueue[kCurrentPiece];
    ShiftPieceQueue();
    linkCount = TracePath(pathTrace);
    painter.DrawChangedCells();
    AddScore(-kReplacePenalty);
  }
  // A lay that shortens the path costs nothing, but the shorter count becomes the
  // reference, so links regained later score again.
  linksGained = linkCount - previousLinks;
  previousLinks = linkCount;
  if (linksGained > 0) AddScore(kScorePerLinkGained * linksGained);
  painter.DrawLinkCount();
  painter.DrawScore();
}

}  // namespace

void OnBoardTap(int x, int y) {
  if (IsInputLocked()) return;
  // Once the flow has ended, a tap anywhere just asks to go on.
  if (outcome == FlowLeaked || outcome == FlowConnected) {
    continueRequest = 1;
    return;
  }
  PlayPainter& painter = Painter();
  if (x >= kBoardLeft && x <= kBoardRight && y >= kBoardTop && y <= kBoardBottom) {
    // Cells are 24 pixels wide and board lines count from 1: a tap 50 pixels right of kBoardLeft
    // is in column 50 / 24 + 1 = 3.
    CellPos tapped{(x - kBoardLeft) / 24 + 1, (y - kBoardTop) / 24 + 1};
    std::int32_t kind = At(pieces, tapped.column, tapped.row);
    bool takesPiece = kind >= KindEmpty && kind <= KindCross && At(flowedMarks, tapped.column, tapped.row) == 0;
    // A piece is laid by tapping the cell the cursor is already on; a tap elsewhere, or on a cell
    // the flow has passed, just places the cursor.
    if (tapped == cursorCell && takesPiece) {
      tappedCell = tapped;
      LayCurrentPiece(tapped);
    } else {
      painter.PlaySound(SoundCursor, false);
      // The old cell and its flow are painted over the cursor before it is drawn at its new place.
      painter.DrawCell(cursorCell.column, cursorCell.row);
      painter.DrawCellFlow(cursorCell.column, cursorCell.row);
      tappedCell = tapped;
      painter.DrawCursor();
    }
    cursorCell = tapped;
  } else if (InFastForwardButton(x, y)) {
    fastForward = 1;
    painter.DrawFastForward();
  }
}

void PlayKey(int keyCode) {
  if (IsInputLocked()) return;
  int x = CellLeft(cursorCell.column);
  int y = CellTop(cursorCell.row);
  switch (keyCode) {
    // Space keeps the cursor's own position, which OnBoardTap takes as a tap on the cursor cell
    // and so lays the piece.
    case KeySpace: break;
    case KeyLeft: x -= 24; break;
    case KeyRight: x += 24; break;
    case KeyUp: y -= 24; break;
    case KeyDown: y += 24; break;
    default: return;
  }
  OnBoardTap(x, y);
}

void ReleaseFastForward(int x, int y) {
  if (IsInputLocked() || !InFastForwardButton(x, y)) return;
  fastForward = 0;
  Painter().DrawFastForward();
}

}  // namespace conduo
