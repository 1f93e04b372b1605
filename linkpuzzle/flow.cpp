/*
 * Carries the flow over the pieces grid, one cell a call. StartFlow loads the source's exits into
 * the front; each AdvanceFlow leaves by the first open exit, marks the cell it enters in
 * flowedMarks and stores that cell's exits for the next call. StartFlow must therefore come first.
 * A refused move or an arrival clears flowRunning and sets the outcome.
 */
#include "linkpuzzle/flow.h"

#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_state.h"

namespace conduo {

FlowFront flowFront;

// The exits for the next move are not touched here; StartFlow replaces them. StartFlow in turn
// leaves the entry flags alone, so they need this call.
void FlowFront::Clear() {
  column = row = piece = 0;
  fromLeft = fromTop = fromRight = fromBottom = 0;
  drawExits = {};
}

void StartFlow(FlowFront& front) {
  std::int32_t kind = KindAt(pieces, sourceCell.column, sourceCell.row);
  if (InGrid(sourceCell.column, sourceCell.row)) At(flowedMarks, sourceCell.column, sourceCell.row) = kind;
  front.column = sourceCell.column;
  front.row = sourceCell.row;
  front.piece = kind;
  front.exits = StepsOf(kind);
  front.drawExits = front.exits;
}

void AdvanceFlow(FlowFront& front) {
  ++flowCells;
  CellPos cell{front.column, front.row};
  std::int32_t kind = KindAt(pieces, cell.column, cell.row);
  // The last move left the front on the end it entered, with the partner's exits already loaded.
  // Only now does it jump, so that the step below starts from the partner.
  if (IsTunnelEnd(kind)) {
    cell = TunnelPartner(cell, kind);
    front.column = cell.column;
    front.row = cell.row;
    front.piece = KindAt(pieces, cell.column, cell.row);
  }

  std::optional<Side> side = FirstOpenExit(front.exits);
  if (!side) {
    if (IsDestination(front.piece)) {
      flowRunning = 0;
      outcome = FlowConnected;
    }
    return;
  }
  CellPos target = StepFrom(cell, *side, front.exits[*side]);
  std::int32_t targetKind = KindAt(pieces, target.column, target.row);
  if (!InGrid(target.column, target.row) || !Accepts(targetKind, *side)) {
    // The leak shows on the cell that refused the flow.
    if (InGrid(target.column, target.row)) {
      front.column = target.column;
      front.row = target.row;
    }
    flowRunning = 0;
    outcome = FlowLeaked;
    return;
  }
  front.column = target.column;
  front.row = target.row;

  front.piece = targetKind;
  front.exits = ExitsAfterMove(targetKind, *side);
  front.fromLeft = *side == SideRight ? 1 : 0;
  front.fromRight = *side == SideLeft ? -1 : 0;
  front.fromBottom = *side == SideUp ? 1 : 0;
  front.fromTop = *side == SideDown ? -1 : 0;

  std::int32_t& mark = At(flowedMarks, target.column, target.row);
  if (targetKind == KindCross) {
    front.drawExits = front.exits;
    // A first pass records its axis; a mark already present turns this pass into
    // kCrossPassedBothWays.
    mark = mark != 0 ? kCrossPassedBothWays
                     : (IsHorizontal(*side) ? kCrossPassedHorizontally : kCrossPassedVertically);
  } else if (IsTunnelEnd(targetKind)) {
    // Both ends are marked in this one move, while the front's cell remains the entered end until
    // the next call.
    CellPos partner = TunnelPartner(target, targetKind);
    std::int32_t partnerKind = KindAt(pieces, partner.column, partner.row);
    if (InGrid(partner.column, partner.row)) At(flowedMarks, partner.column, partner.row) = partnerKind;
    front.exits = StepsOf(partnerKind);
    front.drawExits = front.exits;
    mark = targetKind;
  } else {
    front.drawExits = front.exits;
    mark = targetKind;
  }
}

}  // namespace conduo
