// Strip animations: which frame is due, when they end, and how the play tick draws the
// explosion and the queue slide.
#include "conduo_fixture.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/frame_animation.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/play_tick.h"

namespace conduo::testing {
namespace {

using FrameAnimationTest = ConduoTest;

// The eight frames of 110 ms each are probed on both sides of every boundary that matters: 109 and
// 110 ms for the first change, 879 and 880 ms for the end.
TEST_F(FrameAnimationTest, FrameFollowsTheClockAndTheEndIsReportedOnce) {
  FrameAnimation animation;
  animation.Init(24, 24, 3, 1, 110, 8);
  EXPECT_FALSE(animation.Draw().has_value());  // not started
  animation.Start(10, 20);
  EXPECT_EQ(animation.Draw(), (StripFrame{0, 0, 10, 20, 24, 24}));
  Wait(109);
  EXPECT_EQ(animation.Draw(), (StripFrame{0, 0, 10, 20, 24, 24}));
  Wait(1);
  // Each new frame moves 24 pixels along the strip and shifts the drawing point by (3, 1), so
  // frame 1 lands at (13, 21).
  EXPECT_EQ(animation.Draw(), (StripFrame{24, 0, 13, 21, 24, 24}));
  // DrawFixed keeps the strip column it is given while the position still follows the clock.
  EXPECT_EQ(animation.DrawFixed(0), (StripFrame{0, 0, 13, 21, 24, 24}));
  // 110 + 769 = 879 ms, the last millisecond of frame 7: strip x is 168 and the position is (31,
  // 27).
  Wait(7 * 110 - 1);
  EXPECT_EQ(animation.Draw(), (StripFrame{7 * 24, 0, 10 + 21, 20 + 7, 24, 24}));
  EXPECT_FALSE(animation.TakeFinished());
  Wait(1);
  EXPECT_FALSE(animation.Draw().has_value());
  EXPECT_EQ(animation.running, 0);
  // Taking the end clears it, so the second call returns false and a caller acts on it once.
  EXPECT_TRUE(animation.TakeFinished());
  EXPECT_FALSE(animation.TakeFinished());
}

TEST_F(FrameAnimationTest, PlayTickSlidesTheQueueFromItsOnlyPicture) {
  ChangeState(StatePlayMission);
  PlayUntilPlayBegins();
  painter.Clear();
  ShiftPieceQueue();
  PlayTicks(45);
  std::vector<std::string> expected;
  for (int frame = 0; frame < 8; ++frame) expected.push_back("slide frame 0 " + std::to_string(3 * frame) + " 6");
  // Every frame comes from the strip's first column, 3 pixels further right each time.
  std::vector<std::string> seen;
  for (const std::string& call : painter.calls) {
    // Several ticks draw the same frame, so repeats in a row are folded and only the changes are
    // compared.
    if (call.rfind("slide frame", 0) == 0 && (seen.empty() || seen.back() != call)) seen.push_back(call);
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(painter.Count("queue tiles"), 1);
  EXPECT_GE(painter.Count("black 0 6 24 30"), 40);
}

TEST_F(FrameAnimationTest, ExplosionRunsAcrossItsStripThenRedrawsTheCell) {
  ChangeState(StatePlayMission);
  PlayUntilPlayBegins();
  // The pixel position of column 5, row 3: x is 24 * 5 = 120, and y is 24 * 3 + 24 = 96 because
  // the board starts 24 pixels down.
  explosionAnimation.Start(24 * 5, 24 * 3 + 24);
  painter.Clear();
  PlayTicks(90);
  std::vector<std::string> seen;
  for (const std::string& call : painter.calls) {
    if (call.rfind("explosion frame", 0) == 0 && (seen.empty() || seen.back() != call)) seen.push_back(call);
  }
  std::vector<std::string> expected;
  for (int frame = 0; frame < 8; ++frame) {
    expected.push_back("explosion frame " + std::to_string(24 * frame) + " 120 96");
  }
  EXPECT_EQ(seen, expected);
  auto done = std::find(painter.calls.begin(), painter.calls.end(), "cell 5 3");
  ASSERT_NE(done, painter.calls.end());
  // The cursor has to be drawn straight after the cell, or the redrawn cell would cover it.
  EXPECT_EQ(*(done + 1), "cursor");
}

}  // namespace
}  // namespace conduo::testing
