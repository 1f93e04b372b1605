// Loading levels into the grids and moving the piece queue on.
#include "conduo_fixture.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/runtime.h"

namespace conduo::testing {
namespace {

using BoardTest = ConduoTest;

TEST_F(BoardTest, StoredRecordsAreColumnByColumn) {
  // The fifth level of the first mission: a rock wall with the destination and a valve
  // in row 4.
  const LevelRecord& record = levelTable[4];
  EXPECT_EQ(RecordCell(record, 3, 4), KindDestinationDown);
  EXPECT_EQ(record.cells[10 * 5 + 4], KindValveVertical);
  EXPECT_EQ(record.cells[10 * 8 + 2], KindSourceLeft);
  EXPECT_EQ(record.cells[10 * 4 + 3], KindEmpty);  // (4, 3) is open, (3, 4) is the destination

  LoadLevel(0, 5);
  EXPECT_EQ(At(pieces, 3, 4), KindDestinationDown);
  EXPECT_EQ(At(pieces, 5, 4), KindValveVertical);
  EXPECT_EQ(At(pieces, 1, 4), KindRock);
  EXPECT_EQ(At(pieces, 4, 3), KindEmpty);
  EXPECT_EQ(sourceCell, (CellPos{8, 2}));
  EXPECT_EQ(destinationCell, (CellPos{3, 4}));
}

TEST_F(BoardTest, TenthLevelLoadsItsTunnelAndPortals) {
  LoadLevel(0, 10);
  EXPECT_EQ(At(pieces, 2, 1), KindTunnelARight);
  EXPECT_EQ(At(pieces, 7, 8), KindTunnelBLeft);
  EXPECT_EQ(tunnelOffsetA, (CellPos{5, 7}));
  EXPECT_EQ(tunnelOffsetB, (CellPos{-5, -7}));
  // Border cells carry their portal kinds in the flowed grid before any flow.
  EXPECT_EQ(At(flowedMarks, 3, 0), KindPortalRow0);
  EXPECT_EQ(At(flowedMarks, 6, 9), KindPortalRow9);
  EXPECT_EQ(At(flowedMarks, 2, 1), 0);
}

TEST_F(BoardTest, CursorAndTraceStartBesideTheSource) {
  LoadLevel(0, 1);
  EXPECT_EQ(cursorCell, (CellPos{3, 4}));
  EXPECT_EQ(tappedCell, (CellPos{3, 4}));
  EXPECT_EQ(pathTrace.endColumn, 2);
  EXPECT_EQ(pathTrace.endRow, 4);
  EXPECT_EQ(pathTrace.exits, (SideSteps{0, 0, 1, 0}));
}

TEST_F(BoardTest, LevelNumbersCountOnWithinTheirMission) {
  struct Case {
    int mission, level, index;
  };
  for (Case c : {Case{0, 1, 0}, Case{0, 11, 0}, Case{2, 7, 26}, Case{3, 10, 39}, Case{1, 0, 19}, Case{1, -1, 18},
                 // A damaged saved game never picks a record outside the table.
                 Case{-3, 1, 0}, Case{9, 4, 33}}) {
    EXPECT_EQ(LevelIndex(c.mission, c.level), c.index) << c.mission << " " << c.level;
  }
  LoadLevel(2, 7);
  EXPECT_EQ(sourceCell, (CellPos{6, 6}));
  EXPECT_EQ(At(pieces, 4, 4), KindDestinationUp);
  EXPECT_EQ(At(pieces, 8, 4), KindTunnelADown);
  EXPECT_EQ(At(pieces, 3, 8), KindTunnelBLeft);
  EXPECT_EQ(At(pieces, 2, 0), KindPortalRow0);
  EXPECT_EQ(At(pieces, 9, 2), KindPortalColumn9);
}

TEST_F(BoardTest, QueueMovesTowardTheCurrentPieceAndDrawsANewOne) {
  pieceQueue = {1, 2, 3, 4, 5};
  handheld::crt::srand(7);
  int expected = rand() % 7 + 1;
  handheld::crt::srand(7);
  ShiftPieceQueue();
  EXPECT_EQ(pieceQueue, (std::array<std::int32_t, 5>{expected, 1, 2, 3, 4}));
  EXPECT_EQ(painter.calls.front(), "queue slide");
}

TEST_F(BoardTest, DemonstrationQueueTakesItsListYetDrawsAllTheSame) {
  gameState = StateHowToPlay;
  demoListPosition = 5;
  pieceQueue = {6, 2, 1, 4, 5};
  handheld::crt::srand(7);
  ShiftPieceQueue();
  EXPECT_EQ(pieceQueue, (std::array<std::int32_t, 5>{3, 6, 2, 1, 4}));
  EXPECT_EQ(demoListPosition, 6);
  int afterDemo = rand();
  handheld::crt::srand(7);
  rand();
  EXPECT_EQ(rand(), afterDemo);
}

}  // namespace
}  // namespace conduo::testing

namespace conduo::testing {
namespace {

TEST_F(BoardTest, KindsWithoutATileShowTheBackground) {
  EXPECT_EQ(TileStripX(KindEmpty), 0);
  EXPECT_EQ(TileStripX(KindCross), 7 * 24);
  EXPECT_EQ(TileStripX(KindTunnelBDown), 26 * 24);  // the last tile of the 648-pixel strip
  for (std::int32_t kind : std::initializer_list<std::int32_t>{27, KindPortalColumn9, KindPortalRow0,
                                                              kCrossPassedHorizontally, -1}) {
    EXPECT_FALSE(TileStripX(kind).has_value()) << kind;
  }
}

}  // namespace
}  // namespace conduo::testing
