// Following the connected path from the source. The same moving rules drive the trace
// and the flow.
#pragma once

#include <cstdint>
#include <optional>

#include "linkpuzzle/board.h"

namespace conduo {

// The result of the last trace: where the path ends and which of its sides are open.
struct PathTraceRecord {
  std::int32_t lastKind = 0;
  std::int32_t endColumn = 0;
  std::int32_t endRow = 0;
  std::int32_t links = 0;
  SideSteps exits{};  // left, up, right, down
};

extern PathTraceRecord pathTrace;

// The first open exit in the order right, left, up, down.
std::optional<Side> FirstOpenExit(const SideSteps& exits);

// The cell reached by leaving (column, row) through `side` with `step`.
CellPos StepFrom(CellPos from, Side side, std::int32_t step);

// Whether a cell of `kind` takes a path arriving by a move through `side`: the side that
// faces back must be open.
bool Accepts(std::int32_t kind, Side movedThrough);

// The exits of a cell of `kind` just entered by a move through `side`: its steps with
// the entry side closed; a cross lets the path only go straight on.
SideSteps ExitsAfterMove(std::int32_t kind, Side movedThrough);
SideSteps CrossExits(Side movedThrough);

// Where a path standing on a tunnel end continues: the other end.
CellPos TunnelPartner(CellPos end, std::int32_t kind);

// Where a path leaving a cell of `kind` comes out: the other end of a tunnel, the
// opposite border for a portal, and the cell itself for any other kind.
CellPos FarSide(CellPos cell, std::int32_t kind);

// Traces the path from the source, marks it in the traced grid, updates the change grid
// and the trace record, and returns the link count.
std::int32_t TracePath(PathTraceRecord& result);

}  // namespace conduo
