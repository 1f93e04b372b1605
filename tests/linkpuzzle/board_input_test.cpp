// Taps and keys on the play screen: cursor, laying, replacing and their scores, the
// fast-forward button and the continue request.
#include "conduo_fixture.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_state.h"

namespace conduo::testing {
namespace {

// The first level: source at (2, 4) opening right, destination at (7, 4).
class BoardInputTest : public ConduoTest {
 protected:
  // The base set-up runs first, then the level is loaded. The tests rely on the cursor starting at
  // (3, 4), the cell next to the source.
  void SetUp() override {
    ConduoTest::SetUp();
    LoadLevel(0, 1);
  }
};

TEST_F(BoardInputTest, FirstTapMovesTheCursorSecondLays) {
  // The last entry is the piece in hand. Laying it slides the queue along by one, which is why 4
  // is expected there afterwards.
  pieceQueue = {1, 2, 3, 4, KindStraightHorizontal};
  TapCell(5, 6);
  EXPECT_EQ(cursorCell, (CellPos{5, 6}));
  EXPECT_EQ(At(pieces, 5, 6), KindEmpty);
  // The order of painting matters: the cell the cursor leaves is redrawn, then the flow in it, and
  // the cursor comes last, on top.
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"sound 110", "cell 3 4", "flow 3 4", "cursor"}));
  EXPECT_FALSE(IsInputLocked());

  painter.Clear();
  TapCell(5, 6);
  EXPECT_EQ(At(pieces, 5, 6), KindStraightHorizontal);
  EXPECT_EQ(pieceQueue[kCurrentPiece], 4);
  EXPECT_EQ(painter.calls.front(), "sound 108");
  EXPECT_TRUE(painter.Saw("queue slide"));
  EXPECT_EQ(score, 0);  // not joined to the path
  // Pins the lock after a lay to exactly 150 ms: still held at 149 and gone one later.
  Wait(149);
  EXPECT_TRUE(IsInputLocked());
  Wait(1);
  EXPECT_FALSE(IsInputLocked());
}

// Each new link is worth 1000. linksGained covers the latest lay alone, so it stays 1 while
// linkCount grows to 2.
TEST_F(BoardInputTest, LaysThatLengthenThePathScorePerLink) {
  LayAt(3, 4, KindStraightHorizontal);
  EXPECT_EQ(linkCount, 1);
  EXPECT_EQ(score, 1000);
  LayAt(4, 4, KindStraightHorizontal);
  EXPECT_EQ(linkCount, 2);
  EXPECT_EQ(linksGained, 1);
  EXPECT_EQ(score, 2000);
}

TEST_F(BoardInputTest, JoiningTwoPiecesOfPathScoresEveryLinkAtOnce) {
  LayAt(3, 4, KindStraightHorizontal);
  LayAt(5, 4, KindStraightHorizontal);
  LayAt(6, 4, KindStraightHorizontal);
  EXPECT_EQ(score, 1000);
  // The pieces at columns 5 and 6 earned nothing while they were cut off from the source. This one
  // takes the count from 1 to 5, so four links score together: 1000 + 4000 = 5000.
  LayAt(4, 4, KindStraightHorizontal);
  EXPECT_EQ(linkCount, 5);  // up to and into the destination
  EXPECT_EQ(linksGained, 4);
  EXPECT_EQ(score, 5000);
}

TEST_F(BoardInputTest, ReplacingCostsAndOnlyRegainedLinksScoreAgain) {
  LayAt(3, 4, KindStraightHorizontal);
  LayAt(4, 4, KindStraightHorizontal);
  ASSERT_EQ(score, 2000);

  // Cutting the path in the middle drops the links behind the cut; only the
  // replacement costs.
  painter.Clear();
  // A vertical piece next to the source breaks the path at its start, so both links go. The lost
  // links are not charged, only the replacement: 2000 - 300 = 1700.
  LayAt(3, 4, KindStraightVertical);
  EXPECT_EQ(linkCount, 0);
  EXPECT_EQ(score, 1700);
  EXPECT_TRUE(painter.Saw("sound 109"));
  EXPECT_EQ(explosionAnimation.originX, 72);
  EXPECT_EQ(explosionAnimation.originY, 120);

  // Mending it wins back both links, since the lower count became the reference.
  LayAt(3, 4, KindStraightHorizontal);
  EXPECT_EQ(linkCount, 2);
  EXPECT_EQ(score, 1700 - 300 + 2000);
}

TEST_F(BoardInputTest, ReplaceLocksInputForASecond) {
  LayAt(3, 4, KindStraightHorizontal);
  // The cursor is already on (3, 4) after the lay, so a single tap replaces the piece and starts
  // the longer lock.
  pieceQueue[kCurrentPiece] = KindCross;
  TapCell(3, 4);
  Wait(999);
  TapCell(5, 5);  // ignored, and not remembered
  EXPECT_EQ(cursorCell, (CellPos{3, 4}));
  Wait(1);
  EXPECT_FALSE(IsInputLocked());
  // The cursor is checked again after the lock ends, because a tap that had been queued would move
  // it now.
  EXPECT_EQ(cursorCell, (CellPos{3, 4}));
}

TEST_F(BoardInputTest, ScoreNeverGoesBelowZero) {
  score = 100;
  // Put on the board directly, so the lay that follows is a replacement. Its cost of 300 exceeds
  // the 100 points there are, and the score stops at 0.
  At(pieces, 5, 6) = KindCross;
  LayAt(5, 6, KindStraightHorizontal);
  EXPECT_EQ(score, 0);
}

TEST_F(BoardInputTest, CellsThatTakeNoPieceOnlyMoveTheCursor) {
  SetBoard({".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. == || ## A> .. .. .. ..", ".. .. S> lr .. .. .. D< .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. B< ..", ".. .. .. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .. .. ..",
            ".. .. .. .. .. .. .. .. .. .."});
  At(flowedMarks, 3, 4) = KindStraightHorizontal;  // the flow has passed here
  struct Case {
    const char* what;
    CellPos cell;
  };
  for (Case c : {Case{"source", {2, 4}}, Case{"destination", {7, 4}}, Case{"valve", {2, 3}}, Case{"valve", {3, 3}},
                 Case{"rock", {4, 3}}, Case{"tunnel end", {5, 3}}, Case{"flowed piece", {3, 4}}}) {
    SCOPED_TRACE(c.what);
    std::int32_t before = At(pieces, c.cell.column, c.cell.row);
    painter.Clear();
    // On an ordinary cell the second tap would lay the piece. Here both taps must sound like
    // cursor moves, and the board must keep what it had.
    TapCell(c.cell.column, c.cell.row);
    TapCell(c.cell.column, c.cell.row);
    EXPECT_EQ(At(pieces, c.cell.column, c.cell.row), before);
    EXPECT_EQ(painter.Count("sound 110"), 2);
    EXPECT_FALSE(painter.Saw("sound 108"));
    EXPECT_FALSE(painter.Saw("sound 109"));
  }
}

TEST_F(BoardInputTest, KeysTapTheCursorOrItsNeighbour) {
  pieceQueue[kCurrentPiece] = KindCornerLeftDown;
  PlayKey(KeySpace);
  EXPECT_EQ(At(pieces, 3, 4), KindCornerLeftDown);
  // The lay locks input, so the arrow keys would be lost without this wait. Cursor moves do not
  // lock, which is why the keys after it need none.
  Wait(kLayLockMs);
  PlayKey(KeyDown);
  EXPECT_EQ(cursorCell, (CellPos{3, 5}));
  PlayKey(KeyRight);
  PlayKey(KeyUp);
  PlayKey(KeyLeft);
  EXPECT_EQ(cursorCell, (CellPos{3, 4}));
  // Enter does not act as a tap: on the cursor's own cell a tap would replace the piece, and the
  // piece must stay.
  PlayKey(KeyEnter);
  PlayKey('A');
  EXPECT_EQ(cursorCell, (CellPos{3, 4}));
  EXPECT_EQ(At(pieces, 3, 4), KindCornerLeftDown);
}

TEST_F(BoardInputTest, KeysNeverLeaveTheBoard) {
  struct Case {
    CellPos from;
    int key;
  };
  // The cursor stays within 1 to 8 in both directions, although the board drawn in these tests is
  // ten cells wide and high. A key that would leave this range makes no sound and paints nothing.
  for (Case c : {Case{{1, 5}, KeyLeft}, Case{{8, 5}, KeyRight}, Case{{5, 1}, KeyUp}, Case{{5, 8}, KeyDown}}) {
    cursorCell = tappedCell = c.from;
    painter.Clear();
    PlayKey(c.key);
    EXPECT_EQ(cursorCell, c.from) << c.key;
    EXPECT_TRUE(painter.calls.empty()) << c.key;
  }
}

TEST_F(BoardInputTest, AfterTheOutcomeTapsAndKeysOnlyAskToContinue) {
  for (std::int32_t finished : {FlowLeaked, FlowConnected}) {
    outcome = finished;
    continueRequest = 0;
    TapCell(3, 4);
    EXPECT_EQ(continueRequest, 1);
    EXPECT_EQ(At(pieces, 3, 4), KindEmpty);
    continueRequest = 0;
    PlayKey(KeySpace);
    EXPECT_EQ(continueRequest, 1);
  }
  continueRequest = 0;
  // The outcome is still FlowConnected from the loop, so only the lock keeps this tap from asking
  // to continue.
  ForceLock();
  TapCell(3, 4);
  EXPECT_EQ(continueRequest, 0);
}

TEST_F(BoardInputTest, FastForwardHoldsUntilLiftedOnTheButton) {
  OnBoardTap(kFastForwardLeft, kFastForwardTop);
  EXPECT_EQ(fastForward, 1);
  // Lifting elsewhere leaves fast forward on; it ends only when the release falls on the button.
  // The right and bottom edges belong to the button, as the next release shows.
  ReleaseFastForward(100, 280);
  EXPECT_EQ(fastForward, 1);
  ReleaseFastForward(kFastForwardRight, kFastForwardBottom);
  EXPECT_EQ(fastForward, 0);
  // One repaint for the press and one for the release that counted; the release elsewhere paints
  // nothing.
  EXPECT_EQ(painter.Count("fast forward"), 2);
  // Just outside the button does nothing.
  OnBoardTap(kFastForwardLeft - 1, kFastForwardTop);
  OnBoardTap(kFastForwardRight, kFastForwardBottom + 1);
  EXPECT_EQ(fastForward, 0);
}

}  // namespace
}  // namespace conduo::testing
