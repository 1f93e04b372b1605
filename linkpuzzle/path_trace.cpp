/*
 * Walks from the source through matching open sides, one piece at a time, until no exit is left or
 * the next cell does not accept the path. TracePath rewrites the shared traced grid on the way,
 * then compares it with the previous trace to fill the change grid. The small functions before it
 * hold the moving rules and change no state.
 */
#include "linkpuzzle/path_trace.h"

namespace conduo {

PathTraceRecord pathTrace;

namespace {

// Every move enters a cell through one of its sides, and the pieces connect sides in
// pairs, so a path can take each (cell, side) at most once: this bounds any trace.
constexpr int kMaxMoves = kGridSize * kGridSize * kSideCount;

// An end on a border line is reported on the opposite border, where a portal's path comes out;
// inner lines stay as they are.
std::int32_t OppositeBorder(std::int32_t line) {
  if (line == 0) return kGridSize - 1;
  if (line == kGridSize - 1) return 0;
  return line;
}

}  // namespace

std::optional<Side> FirstOpenExit(const SideSteps& exits) {
  for (Side side : kExitOrder) {
    if (exits[side] != 0) return side;
  }
  return std::nullopt;
}

CellPos StepFrom(CellPos from, Side side, std::int32_t step) {
  if (IsHorizontal(side)) return {from.column + step, from.row};
  return {from.column, from.row + step};
}

// Moving right into a corner left and down asks for side (2 + 2) % 4 = 0, its left side, whose
// step is -1, so the path is accepted.
bool Accepts(std::int32_t kind, Side movedThrough) { return StepsOf(kind)[OppositeSide(movedThrough)] != 0; }

SideSteps CrossExits(Side movedThrough) {
  SideSteps exits{};
  exits[movedThrough] = PieceSides[KindCross][movedThrough];
  return exits;
}

SideSteps ExitsAfterMove(std::int32_t kind, Side movedThrough) {
  if (kind == KindCross) return CrossExits(movedThrough);
  SideSteps exits = StepsOf(kind);
  // With the entry side left open, a path moving left through a horizontal straight would turn
  // back at once, because right is tried before left.
  exits[OppositeSide(movedThrough)] = 0;
  return exits;
}

CellPos TunnelPartner(CellPos end, std::int32_t kind) {
  const CellPos& offset = IsTunnelA(kind) ? tunnelOffsetA : tunnelOffsetB;
  return {end.column + offset.column, end.row + offset.row};
}

CellPos FarSide(CellPos cell, std::int32_t kind) {
  if (IsTunnelEnd(kind)) return TunnelPartner(cell, kind);
  switch (kind) {
    case KindPortalColumn9: return {0, cell.row};
    case KindPortalColumn0: return {kGridSize - 1, cell.row};
    case KindPortalRow9: return {cell.column, 0};
    case KindPortalRow0: return {cell.column, kGridSize - 1};
    default: return cell;
  }
}

std::int32_t TracePath(PathTraceRecord& result) {
  for (int row = kFirstBoardLine; row <= kLastBoardLine; ++row) {
    for (int column = kFirstBoardLine; column <= kLastBoardLine; ++column) {
      // The previous trace is parked in the change grid before it is cleared, so that the last
      // loop can compare old and new.
      At(changeGrid, column, row) = At(tracedPath, column, row);
      At(tracedPath, column, row) = 0;
    }
  }

  CellPos cell = sourceCell;
  std::int32_t kind = KindAt(pieces, cell.column, cell.row);
  if (InGrid(cell.column, cell.row)) At(tracedPath, cell.column, cell.row) = kind;
  SideSteps exits = StepsOf(kind);
  std::int32_t links = 0;

  for (int moves = 0; moves < kMaxMoves; ++moves) {
    // The jump to the other end adds no link. The partner's exits are taken whole, because the
    // path did not come in through its open side.
    if (IsTunnelEnd(kind)) {
      CellPos partner = TunnelPartner(cell, kind);
      if (!InGrid(partner.column, partner.row)) break;
      cell = partner;
      kind = At(pieces, cell.column, cell.row);
      At(tracedPath, cell.column, cell.row) = kind;
      exits = StepsOf(kind);
    }
    std::optional<Side> side = FirstOpenExit(exits);
    if (!side) break;
    // A portal's long step wraps the path here: moving right out of column 9 gives 9 - 8 = column
    // 1.
    CellPos target = StepFrom(cell, *side, exits[*side]);
    std::int32_t targetKind = KindAt(pieces, target.column, target.row);
    if (!InGrid(target.column, target.row) || !Accepts(targetKind, *side)) break;

    cell = target;
    kind = targetKind;
    ++links;
    exits = ExitsAfterMove(kind, *side);
    std::int32_t& mark = At(tracedPath, cell.column, cell.row);
    if (kind == KindCross) {
      // The traced grid was cleared at the start, so a mark already on a cross means that this
      // same path has passed it before.
      mark = mark != 0 ? kCrossPassedBothWays
                       : (IsHorizontal(*side) ? kCrossPassedHorizontally : kCrossPassedVertically);
    } else {
      mark = kind;
    }
  }

  for (int row = kFirstBoardLine; row <= kLastBoardLine; ++row) {
    for (int column = kFirstBoardLine; column <= kLastBoardLine; ++column) {
      std::int32_t traced = At(tracedPath, column, row);
      std::int32_t& change = At(changeGrid, column, row);
      if (traced == change) continue;
      // A cell on both traces matches neither case and keeps its old traced value; only cells that
      // joined or left get a change mark.
      if (change == 0) {
        change = kChangeJoined;
      } else if (traced == 0) {
        change = kChangeLeft;
      }
    }
  }

  result.lastKind = kind;
  result.endColumn = OppositeBorder(cell.column);
  result.endRow = OppositeBorder(cell.row);
  result.links = links;
  // These are the exits still open at the end: all 0 at a destination, whose single side was
  // closed on entry.
  result.exits = exits;
  return links;
}

}  // namespace conduo
