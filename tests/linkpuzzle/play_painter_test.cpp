// The play painter: the flow inside a cell, the path-end arrow, the countdown bar, and
// the steps of the result and Game Over animations.
#include <numeric>
#include <vector>

#include "handheld/clock.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_screen.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/result_animation.h"
#include "linkpuzzle/theme_graphics.h"
#include "program_fixture.h"

namespace conduo::testing {
namespace {

constexpr COLORREF kFlowPen = RGB(140, 150, 200);
constexpr COLORREF kFlowBrush = RGB(140, 160, 200);

class PainterTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    LoadTheme();
  }
  bool Flowed(int x, int y) {
    COLORREF c = GetPixel(canvas.dc(), x, y);
    return c == kFlowPen || c == kFlowBrush;
  }
  // The last flowed pixel going right from x along row y.
  int FlowEndX(int x, int y) {
    while (Flowed(x + 1, y)) ++x;
    return x;
  }
};

TEST_F(PainterTest, FlowEntersTheFrontCellByItsProgressThenLeavesByTheExit) {
  // A straight piece at (3, 4), entered from the left: its centre line is y 132.
  At(pieces, 3, 4) = KindStraightHorizontal;
  At(flowedMarks, 3, 4) = KindStraightHorizontal;
  flowFront.column = 3;
  flowFront.row = 4;
  flowFront.fromLeft = 1;
  flowFront.drawExits = {0, 0, 1, 0};
  currentTicksPerCell = 100;

  flowSubTick = 30;  // 30 x 24 / 100 = 7 pixels
  DrawCellFlow(canvas.dc(), 3, 4);
  EXPECT_TRUE(Flowed(72, 132));
  EXPECT_EQ(FlowEndX(72, 132), 79);
  EXPECT_TRUE(Flowed(72, 130));
  EXPECT_FALSE(Flowed(72, 129)) << "the bar is 4 pixels high";
  EXPECT_FALSE(Flowed(72, 134));

  flowSubTick = 60;  // past half the cell: the entry half whole, the exit half to 72 + 14
  DrawCellFlow(canvas.dc(), 3, 4);
  EXPECT_EQ(FlowEndX(72, 132), 86);
}

TEST_F(PainterTest, FlowLeavingThroughAPortalGrowsOnTheFarSide) {
  // Portal 30 in column 9 sends the flow on from column 0 of the same row.
  At(pieces, 9, 4) = KindPortalColumn9;
  At(flowedMarks, 9, 4) = KindPortalColumn9;
  flowFront.column = 9;
  flowFront.row = 4;
  flowFront.fromLeft = 1;
  flowFront.drawExits = {0, 0, -8, 0};
  currentTicksPerCell = 100;
  flowSubTick = 75;  // 18 pixels
  DrawCellFlow(canvas.dc(), 9, 4);
  EXPECT_TRUE(Flowed(216, 132)) << "the entry half in the portal's cell";
  EXPECT_TRUE(Flowed(12, 132));
  EXPECT_EQ(FlowEndX(12, 132), 18);
}

TEST_F(PainterTest, PassedCellsShowTheirWholePipe) {
  struct Case {
    std::int32_t mark;
    bool left, right, up, down;
  };
  const Case cases[] = {
      {KindCornerRightDown, false, true, false, true},
      {kCrossPassedHorizontally, true, true, false, false},
      {kCrossPassedVertically, false, false, true, true},
      {kCrossPassedBothWays, true, true, true, true},
      {KindPortalColumn0, false, true, false, false},  // its far side is not drawn
  };
  flowFront.column = 8;
  flowFront.row = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    canvas.Release();
    ASSERT_TRUE(canvas.Create(240, 320));
    At(flowedMarks, 2, 2) = c.mark;
    DrawCellFlow(canvas.dc(), 2, 2);  // cell x 48 to 71, y 72 to 95
    EXPECT_EQ(Flowed(49, 84), c.left);
    EXPECT_EQ(Flowed(70, 84), c.right);
    EXPECT_EQ(Flowed(60, 73), c.up);
    EXPECT_EQ(Flowed(60, 94), c.down);
  }
}

class PathEndTest : public PainterTest {
 protected:
  int MarkerAt(int column, int row) { return IndexAt(canvas.dc(), CellLeft(column) + 1, CellTop(row) + 1) - kMarkerIndex; }
};

TEST_F(PathEndTest, ArrowStandsWhereThePathGoesOnAndBlinks) {
  struct Case {
    SideSteps exits;
    int column, row;
    int frame;
  };
  const Case cases[] = {
      {{1, 0, 0, 0}, 3, 4, 13},  // open to the left: the arrow left of the end points right
      {{0, 0, 1, 0}, 5, 4, 11},
      {{0, 1, 0, 0}, 4, 3, 17},
      {{0, 0, 0, 1}, 4, 5, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    arrowBlinkPhase = 0;
    previousArrowCell = {};
    pathTrace.endColumn = 4;
    pathTrace.endRow = 4;
    pathTrace.exits = c.exits;
    DrawPathEnd(canvas.dc());
    EXPECT_EQ(MarkerAt(c.column, c.row), c.frame);
    DrawPathEnd(canvas.dc());
    EXPECT_EQ(MarkerAt(c.column, c.row), c.frame + 1) << "the outline on the next blink";
    EXPECT_EQ(previousArrowCell, (CellPos{c.column, c.row}));
  }
}

TEST_F(PathEndTest, AtTheDestinationTheTileAlternatesWithOkOrLinkMore) {
  destinationCell = {6, 4};
  At(pieces, 6, 4) = KindDestinationLeft;
  At(tracedPath, 6, 4) = KindDestinationLeft;
  pathTrace.endColumn = 6;
  pathTrace.endRow = 4;
  pathTrace.exits = {};
  linkCount = 9;
  need = 10;
  DrawPathEnd(canvas.dc());
  EXPECT_EQ(IndexAt(canvas.dc(), CellLeft(6) + 1, CellTop(4) + 1), kLinkedTileIndex + KindDestinationLeft);
  DrawPathEnd(canvas.dc());
  EXPECT_EQ(MarkerAt(6, 4), MarkerLinkMore);
  DrawPathEnd(canvas.dc());
  EXPECT_EQ(IndexAt(canvas.dc(), CellLeft(6) + 1, CellTop(4) + 1), kLinkedTileIndex + KindDestinationLeft);
  linkCount = 10;
  DrawPathEnd(canvas.dc());
  EXPECT_EQ(MarkerAt(6, 4), MarkerOk);
}

TEST_F(PainterTest, CountdownBarGrowsLeftwardsFromTheRightEnd) {
  auto barStart = [this]() {
    int x = kCountdownBarRight;
    while (x >= 0 && GetPixel(canvas.dc(), x, 256) == kFlowBrush) --x;
    return x + 1;
  };
  countdown = 10000;
  countdownStart = 0;
  DrawCountdownBar(canvas.dc());
  EXPECT_EQ(barStart(), kCountdownBarRight + 1) << "nothing before the countdown starts";

  countdownStart = GetTickCount();
  Wait(2500);
  fastForwardBonus = 2500;
  DrawCountdownBar(canvas.dc());
  EXPECT_EQ(barStart(), 216 - 5000 * 192 / 10000);
  EXPECT_EQ(GetPixel(canvas.dc(), 200, kCountdownBarTop), kFlowBrush);
  EXPECT_NE(GetPixel(canvas.dc(), 200, kCountdownBarBottom + 1), kFlowBrush);

  Wait(6000);
  DrawCountdownBar(canvas.dc());
  EXPECT_EQ(barStart(), kCountdownBarLeft);
}

TEST(ChallengeRatingTest, TensOfLinksGiveTheGradeAndWord) {
  struct Case {
    std::int32_t links;
    std::string_view grade, word;
  };
  const Case cases[] = {
      {0, "F", "ASS"}, {-5, "F", "ASS"}, {19, "E", "BAD"}, {29, "D", "NOT BAD"}, {30, "C", "INTELLIGENT"},
      {45, "B", "GENIUS"}, {59, "A", "SUPERMAN"}, {75, "S", "GOD"}, {700, "S", "GOD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RatingOf(c.links).grade, c.grade) << c.links;
    EXPECT_EQ(RatingOf(c.links).word, c.word) << c.links;
  }
}

TEST_F(PainterTest, GameOverLettersStandSideBySideOneEveryHalfSecond) {
  HDC frame = frameBuffer.dc;
  std::fill_n(frameBuffer.pixels, kFrameWidth * kFrameHeight, 0);
  const int h = 50;  // 100 ticks a second
  for (int step = 0; step <= 8 * h; ++step) {
    std::vector<std::uint8_t> before(frameBuffer.pixels, frameBuffer.pixels + kFrameWidth * kFrameHeight);
    GameOverStep(frame, step);
    bool changed = !std::equal(before.begin(), before.end(), frameBuffer.pixels);
    EXPECT_EQ(changed, step % h == 0 && step < 8 * h) << "step " << step;
  }
  int x = kGameOverX;
  for (int letter = 0; letter < 8; ++letter) {
    EXPECT_EQ(FrameAt(x, kGameOverY), kLetterIndex + letter) << "letter " << letter;
    x += kGameOverLetterWidths[static_cast<std::size_t>(letter)];
  }
  // A second paint of a step draws its letter in the same place.
  GameOverStep(frame, 2 * h);
  EXPECT_EQ(FrameAt(kGameOverX + 21 + 17, kGameOverY), kLetterIndex + 2);
}

TEST_F(PainterTest, ResultLinesComeOnlyOnHalfSecondStepsAndThePaintShowsWhatIsKept) {
  paintMode = PaintResult;
  linksTotal = 42;
  const int h = 50;
  resultStep = 0;
  PaintPlayScreen(nullptr, canvas.dc());
  // The box is darkened in a checkerboard.
  EXPECT_EQ(FrameAt(30, 81), ShadeDark120[kBackgroundIndex]);
  EXPECT_EQ(FrameAt(30, 80), kBackgroundIndex);

  resultStep = 2 * h - 1;
  PaintPlayScreen(nullptr, canvas.dc());
  EXPECT_NE(FrameAt(185, 110), kDigitIndex + 2);
  resultStep = 2 * h;
  PaintPlayScreen(nullptr, canvas.dc());
  EXPECT_EQ(FrameAt(185, 110), kDigitIndex + 2) << "the links total, last digit at x 185";
  EXPECT_EQ(FrameAt(175, 110), kDigitIndex + 4);
  EXPECT_EQ(IndexAt(canvas.dc(), 175, 110), kDigitIndex + 4) << "and shown";

  // Later steps keep what earlier ones drew.
  resultStep = 2 * h + 7;
  PaintPlayScreen(nullptr, canvas.dc());
  EXPECT_EQ(FrameAt(175, 110), kDigitIndex + 4);
}

}  // namespace
}  // namespace conduo::testing
