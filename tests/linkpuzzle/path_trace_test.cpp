// Tracing the path from the source: links, the open end, the marks and the change grid.
#include <vector>

#include "conduo_fixture.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/path_trace.h"

namespace conduo::testing {
namespace {

using PathTraceTest = ConduoTest;

struct Mark {
  CellPos cell;
  std::int32_t value;
};

struct TraceCase {
  const char* name;
  std::vector<std::string_view> rows;
  std::int32_t links;
  CellPos end;
  SideSteps exits;
  std::int32_t lastKind;
  std::vector<Mark> marks;
};

const std::vector<TraceCase>& TraceCases() {
  static const std::vector<TraceCase> cases = {
      {"straight",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. S> lr lr .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       2, {4, 4}, {0, 0, 1, 0}, KindStraightHorizontal,
       {{{2, 4}, KindSourceRight}, {{3, 4}, KindStraightHorizontal}, {{5, 4}, 0}}},
      {"corners and a valve",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. S> ld .. .. .. .. .. ..", ".. .. .. ud .. .. .. .. .. ..",
        ".. .. .. ur == lu .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       5, {5, 6}, {0, -1, 0, 0}, KindCornerLeftUp,
       {{{3, 6}, KindCornerUpRight}, {{4, 6}, KindValveHorizontal}, {{5, 5}, 0}}},
      {"a side that is closed stops the path",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. S> lr ud .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       1, {3, 4}, {0, 0, 1, 0}, KindStraightHorizontal, {{{4, 4}, 0}}},
      {"cross passed both ways",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. rd ld .. .. .. .. ..", ".. .. S> ++ lu .. .. .. .. ..",
        ".. .. .. ud .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       6, {3, 6}, {0, 0, 0, 1}, KindStraightVertical, {{{3, 5}, kCrossPassedBothWays}}},
      {"cross passed across only",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. S> ++ ld .. .. .. .. ..", ".. .. .. .. ++ .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       3, {4, 5}, {0, 0, 0, 1}, KindCross,
       {{{3, 4}, kCrossPassedHorizontally}, {{4, 5}, kCrossPassedVertically}}},
      {"portal wraps to the first column",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", "() lr ld .. .. .. S> lr lr ()", ".. .. ud .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       6, {2, 5}, {0, 0, 0, 1}, KindStraightVertical,
       {{{9, 4}, KindPortalColumn9}, {{1, 4}, KindStraightHorizontal}, {{0, 4}, 0}}},
      {"path stopped on a portal ends on the far border",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", "() .. .. .. .. .. S> lr lr ()", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       3, {0, 4}, {0, 0, -8, 0}, KindPortalColumn9, {}},
      {"portal across the rows",
       {".. .. .. () .. .. .. .. .. ..", ".. .. .. ud .. .. .. .. .. ..", ".. .. .. S^ .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. ud .. .. .. .. .. ..",
        ".. .. .. () .. .. .. .. .. .."},
       3, {3, 8}, {0, -1, 0, 0}, KindStraightVertical, {{{3, 0}, KindPortalRow0}, {{3, 9}, 0}}},
      {"tunnel jumps without a link",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. S> lr A< .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. B> lr .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       3, {7, 7}, {0, 0, 1, 0}, KindStraightHorizontal,
       {{{4, 2}, KindTunnelALeft}, {{6, 7}, KindTunnelBRight}, {{7, 7}, KindStraightHorizontal}}},
      {"tunnel entered at its B end",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. A> lr .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. S> lr B< .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       3, {5, 2}, {0, 0, 1, 0}, KindStraightHorizontal, {{{4, 2}, KindTunnelARight}}},
      {"destination ends the path",
       {".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. S> lr D< .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. .. .. .."},
       2, {4, 4}, {0, 0, 0, 0}, KindDestinationLeft, {}},
  };
  return cases;
}

TEST_F(PathTraceTest, FixturesTraceAsDrawn) {
  for (const TraceCase& c : TraceCases()) {
    SCOPED_TRACE(c.name);
    SetBoard(c.rows);
    EXPECT_EQ(TracePath(pathTrace), c.links);
    EXPECT_EQ(pathTrace.links, c.links);
    EXPECT_EQ((CellPos{pathTrace.endColumn, pathTrace.endRow}), c.end);
    EXPECT_EQ(pathTrace.exits, c.exits);
    EXPECT_EQ(pathTrace.lastKind, c.lastKind);
    for (const Mark& mark : c.marks) {
      EXPECT_EQ(At(tracedPath, mark.cell.column, mark.cell.row), mark.value)
          << "(" << mark.cell.column << ", " << mark.cell.row << ")";
    }
  }
}

TEST_F(PathTraceTest, ChangeGridTellsJoinedAndLeftCells) {
  SetBoard({".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. ..", ".. .. S> lr lr lr .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. .."});
  // Turn the path down at (4, 4): (5, 4) leaves it, (4, 5) joins it.
  At(pieces, 4, 4) = KindCornerLeftDown;
  At(pieces, 4, 5) = KindStraightVertical;
  EXPECT_EQ(TracePath(pathTrace), 3);
  EXPECT_EQ(At(changeGrid, 5, 4), kChangeLeft);
  EXPECT_EQ(At(changeGrid, 4, 5), kChangeJoined);
  // A cell still on the path keeps its old traced value, even when its kind changed.
  EXPECT_EQ(At(changeGrid, 3, 4), KindStraightHorizontal);
  EXPECT_EQ(At(changeGrid, 4, 4), KindStraightHorizontal);
  EXPECT_EQ(At(changeGrid, 6, 4), 0);
}

}  // namespace
}  // namespace conduo::testing
