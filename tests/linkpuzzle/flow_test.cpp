// The flow front: moving, leaking, connecting, and what it marks on its way.
#include "conduo_fixture.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/play_state.h"

namespace conduo::testing {
namespace {

// These tests call the flow functions directly, without play ticks or a countdown: StartFlow puts
// the front on the source, and each AdvanceFlow takes it at most one cell further.
class FlowTest : public ConduoTest {
 protected:
  // Starts the flow and advances it until it stops (or `maxCells` cells).
  void RunFlow(int maxCells = 100) {
    StartFlow();
    // The loop below ends when AdvanceFlow clears this flag, so it has to be set by hand first.
    flowRunning = 1;
    for (int i = 0; i < maxCells && flowRunning != 0; ++i) AdvanceFlow();
  }
};

TEST_F(FlowTest, LeaksOntoTheCellThatRefusesIt) {
  struct Case {
    const char* what;
    std::string_view row4;
    CellPos front;
  };
  // The source is at (2, 4) and a straight piece, if there is one, at (3, 4), so the refusing cell
  // is (4, 4), or (3, 4) when the source opens onto nothing. The front ends on the refusing cell,
  // not on the last one that let the flow through.
  for (Case c : {Case{"empty cell", ".. .. S> lr .. .. .. .. .. ..", {4, 4}},
                 Case{"rock", ".. .. S> lr ## .. .. .. .. ..", {4, 4}},
                 Case{"closed side", ".. .. S> lr ud .. .. .. .. ..", {4, 4}},
                 Case{"destination from behind", ".. .. S> lr D> .. .. .. .. ..", {4, 4}},
                 Case{"source at once", ".. .. S> .. .. .. .. .. .. ..", {3, 4}}}) {
    SCOPED_TRACE(c.what);
    const std::string_view empty = ".. .. .. .. .. .. .. .. .. ..";
    SetBoard({empty, empty, empty, empty, c.row4, empty, empty, empty, empty, empty});
    // SetUp runs once for the whole test, so the result of the previous case has to be cleared
    // here.
    outcome = OutcomePlaying;
    flowCells = 0;
    RunFlow();
    EXPECT_EQ(outcome, FlowLeaked);
    EXPECT_EQ(flowRunning, 0);
    EXPECT_EQ((CellPos{flowFront.column, flowFront.row}), c.front);
    EXPECT_EQ(At(flowedMarks, c.front.column, c.front.row), 0);
  }
}

TEST_F(FlowTest, ConnectsAtTheDestinationWhateverTheLinks) {
  SetBoard({".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. ..", ".. .. S> lr D< .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. .."});
  // Far more links than this short path can give, which shows that reaching the destination is
  // enough for FlowConnected.
  need = 30;
  RunFlow();
  EXPECT_EQ(outcome, FlowConnected);
  EXPECT_EQ(flowCells, 3);  // two moves, then the destination has no way on
  EXPECT_EQ(At(flowedMarks, 2, 4), KindSourceRight);
  EXPECT_EQ(At(flowedMarks, 3, 4), KindStraightHorizontal);
  EXPECT_EQ(At(flowedMarks, 4, 4), KindDestinationLeft);
}

TEST_F(FlowTest, MarksCrossesByTheWayTheyWerePassed) {
  // The path crosses itself: from the source at (2, 5) right through the cross at (3, 5), then (4,
  // 5), (4, 4), (3, 4) and down into the same cross again. Below it a second cross at (3, 6) has a
  // piece leading to the destination on its right, which the flow must pass by.
  SetBoard({".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. ..", ".. .. .. rd ld .. .. .. .. ..", ".. .. S> ++ lu .. .. .. .. ..",
            ".. .. .. ++ lr D< .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. .."});
  StartFlow();
  flowRunning = 1;
  AdvanceFlow();
  EXPECT_EQ(At(flowedMarks, 3, 5), kCrossPassedHorizontally);
  EXPECT_EQ(flowFront.drawExits, (SideSteps{0, 0, 1, 0}));
  EXPECT_EQ(flowFront.fromLeft, 1);
  // These four moves visit (4, 5), (4, 4), (3, 4) and (3, 5), so the front is back on the cross,
  // this time from above.
  for (int i = 0; i < 4; ++i) AdvanceFlow();
  EXPECT_EQ(At(flowedMarks, 3, 5), kCrossPassedBothWays);
  // Entering from the top gives -1 where entering from the left gave 1, and the side used on the
  // first pass is back to 0.
  EXPECT_EQ(flowFront.fromTop, -1);
  EXPECT_EQ(flowFront.fromLeft, 0);
  // A cross only lets the flow straight on: down through (3, 6), never right to (4, 6).
  AdvanceFlow();
  EXPECT_EQ(At(flowedMarks, 3, 6), kCrossPassedVertically);
  AdvanceFlow();
  EXPECT_EQ(outcome, FlowLeaked);
  EXPECT_EQ((CellPos{flowFront.column, flowFront.row}), (CellPos{3, 7}));
}

TEST_F(FlowTest, TunnelMarksBothEndsAndTheFrontJumpsOnTheNextCell) {
  SetBoard({".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. S> lr A< .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. B> D< .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. .."});
  StartFlow();
  flowRunning = 1;
  AdvanceFlow();
  AdvanceFlow();
  EXPECT_EQ((CellPos{flowFront.column, flowFront.row}), (CellPos{4, 2}));
  EXPECT_EQ(At(flowedMarks, 4, 2), KindTunnelALeft);
  // The far end is marked while the front still stands on the near one.
  EXPECT_EQ(At(flowedMarks, 6, 7), KindTunnelBRight);
  // The way out is that of the far end, which opens right, though the end the front stands on
  // opens left.
  EXPECT_EQ(flowFront.drawExits, (SideSteps{0, 0, 1, 0}));
  // The tunnel's offset from (4, 2) to (6, 7) is (2, 5). Adding it and one step right gives (7,
  // 7), so the front never stands on the far end itself.
  AdvanceFlow();
  EXPECT_EQ((CellPos{flowFront.column, flowFront.row}), (CellPos{7, 7}));
  AdvanceFlow();
  EXPECT_EQ(outcome, FlowConnected);
}

TEST_F(FlowTest, PortalCarriesTheFlowAcrossTheBoard) {
  SetBoard({".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. ..", "() lr D< .. .. .. S> lr lr ()", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. .."});
  // The front leaves the board on the right at (9, 4) and comes back at (1, 4), passing over the
  // left portal cell. That makes five moves, and the sixth call finds no way on from the
  // destination.
  RunFlow();
  EXPECT_EQ(outcome, FlowConnected);
  EXPECT_EQ(flowCells, 6);  // (7, 4), (8, 4), the portal, (1, 4), the destination, and the stop
  EXPECT_EQ(At(flowedMarks, 1, 4), KindStraightHorizontal);
  EXPECT_EQ(At(flowedMarks, 0, 4), KindPortalColumn0);  // from loading; the flow never enters it
}

}  // namespace
}  // namespace conduo::testing
