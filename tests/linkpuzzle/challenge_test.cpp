// The challenge generator over many seeds: what every level keeps, and that it ends.
#include <cstdlib>
#include <vector>

#include "conduo_fixture.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/challenge.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/runtime.h"

namespace conduo::testing {
namespace {

using ChallengeTest = ConduoTest;

// Checks one generated level.
void ExpectValidChallengeLevel(unsigned seed) {
  // The trace adds the seed to every failure below, and Generate with that seed builds the same
  // level again.
  SCOPED_TRACE(seed);
  int columnPortals = 0, rowPortals = 0;
  for (int i = 1; i <= kLastBoardLine; ++i) {
    if (At(pieces, i, 0) != 0) {
      ++columnPortals;
      EXPECT_EQ(At(pieces, i, 0), KindPortalRow0);
      EXPECT_EQ(At(pieces, i, 9), KindPortalRow9);
      EXPECT_EQ(At(flowedMarks, i, 0), KindPortalRow0);
      EXPECT_EQ(At(flowedMarks, i, 9), KindPortalRow9);
    }
    if (At(pieces, 0, i) != 0) {
      ++rowPortals;
      EXPECT_EQ(At(pieces, 0, i), KindPortalColumn0);
      EXPECT_EQ(At(pieces, 9, i), KindPortalColumn9);
    }
  }
  EXPECT_EQ(columnPortals, 1);
  EXPECT_EQ(rowPortals, 1);

  std::vector<CellPos> special;
  int sources = 0, destinations = 0, horizontal = 0, vertical = 0;
  for (int row = kFirstBoardLine; row <= kLastBoardLine; ++row) {
    for (int column = kFirstBoardLine; column <= kLastBoardLine; ++column) {
      std::int32_t kind = At(pieces, column, row);
      if (kind == KindEmpty) continue;
      special.push_back({column, row});
      sources += IsSource(kind);
      destinations += IsDestination(kind);
      horizontal += kind == KindValveHorizontal;
      vertical += kind == KindValveVertical;
      // Anything else on the board, such as a rock or a tunnel, fails here, so the four counts
      // below account for every cell that is not empty.
      EXPECT_TRUE(IsSource(kind) || IsDestination(kind) || kind == KindValveHorizontal || kind == KindValveVertical)
          << kind;
      EXPECT_GE(column, 2);
      EXPECT_LE(column, 7);
      EXPECT_GE(row, 2);
      EXPECT_LE(row, 7);
    }
  }
  EXPECT_EQ(sources, 1);
  EXPECT_EQ(destinations, 1);
  EXPECT_EQ(horizontal, 1);
  EXPECT_EQ(vertical, 1);
  for (std::size_t i = 0; i < special.size(); ++i) {
    for (std::size_t j = i + 1; j < special.size(); ++j) {
      // Column and row steps are added, so cells may touch at a corner: (3, 5) and (4, 6) are 2
      // apart and pass, while (3, 5) and (4, 5) are 1 apart and fail.
      int distance = std::abs(special[i].column - special[j].column) + std::abs(special[i].row - special[j].row);
      EXPECT_GE(distance, 2) << "side by side";
    }
  }
  EXPECT_EQ(sourceCell.row, 5);
  EXPECT_TRUE(IsSource(At(pieces, sourceCell.column, sourceCell.row)));
  EXPECT_TRUE(IsDestination(At(pieces, destinationCell.column, destinationCell.row)));
  const SideSteps& steps = StepsOf(At(pieces, sourceCell.column, sourceCell.row));
  // A source opens on one side, so the sums move the cursor one cell: a source at (4, 5) that
  // opens right puts it on (5, 5).
  EXPECT_EQ(cursorCell, (CellPos{sourceCell.column + steps[SideLeft] + steps[SideRight],
                                 sourceCell.row + steps[SideUp] + steps[SideDown]}));
  EXPECT_EQ((CellPos{pathTrace.endColumn, pathTrace.endRow}), sourceCell);
  EXPECT_EQ(pathTrace.exits, steps);
}

void Generate(unsigned seed) {
  ClearGrids();
  // Nothing may draw between seeding and generating, because FirstValvesBlockTheSourceRow replays
  // the same draws from the same seed.
  handheld::crt::srand(seed);
  GenerateChallengeLevel();
}

TEST_F(ChallengeTest, EveryLevelKeepsTheRules) {
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    Generate(seed);
    ExpectValidChallengeLevel(seed);
    if (HasFailure()) break;
  }
}

// Whether the first valves a seed draws are the two beside (3, 5) and (6, 5), which
// leave the source no place on its row.
bool FirstValvesBlockTheSourceRow(unsigned seed) {
  handheld::crt::srand(seed);
  // Two draws are spent before the valves, and each valve then draws its row before its column.
  // This order has to match the generator's, or the search below collects the wrong seeds.
  rand();
  rand();
  CellPos first{0, 0};
  first.row = 2 + rand() % 6;
  first.column = 2 + rand() % 6;
  CellPos second;
  do {
    second.row = 2 + rand() % 6;
    second.column = 2 + rand() % 6;
  } while (std::abs(second.column - first.column) + std::abs(second.row - first.row) < 2);
  auto is = [](CellPos a, int column, int row) { return a.column == column && a.row == row; };
  // The source may stand in columns 2 to 7 of row 5 but not on or beside a valve. A valve at
  // column 3 rules out 2, 3 and 4, one at column 6 rules out 5, 6 and 7, and nothing is left.
  return (is(first, 3, 5) && is(second, 6, 5)) || (is(first, 6, 5) && is(second, 3, 5));
}

TEST_F(ChallengeTest, ValvesThatBlockTheSourceRowAreDrawnAgain) {
  std::vector<unsigned> blocking;
  // With even draws about one seed in 558 blocks the row (2 orders, 1/36 for the first valve, 1/31
  // for the second), so ten turn up long before the limit.
  for (unsigned seed = 1; seed <= 200000 && blocking.size() < 10; ++seed) {
    if (FirstValvesBlockTheSourceRow(seed)) blocking.push_back(seed);
  }
  // Without a blocking seed the loop below would check nothing and still pass.
  ASSERT_FALSE(blocking.empty());
  for (unsigned seed : blocking) {
    Generate(seed);
    ExpectValidChallengeLevel(seed);
    auto isValve = [](std::int32_t kind) { return kind == KindValveHorizontal || kind == KindValveVertical; };
    EXPECT_FALSE(isValve(At(pieces, 3, 5)) && isValve(At(pieces, 6, 5))) << seed;
  }
}

}  // namespace
}  // namespace conduo::testing
