/*
 * Runs the main loop on the headless device's clock with two small test screens that log each call
 * in gTicks and advance gFrameCounter. A test sets the globals that steer the screens, schedules
 * key presses and message box answers, calls RunUntil and then reads the log. The logged times,
 * frames and screens show the 60 ms pace, the pause box and the way out through a destroyed
 * window. The log is global, so the fixture's constructor clears it.
 */
#include "shooter/shell/main_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handheld/clock.h"
#include "handheld/window.h"
#include "shell_fixture.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"

namespace korvane {
namespace {

using testing::ShellTest;

// What the test screens saw, one entry a tick.
struct Tick {
  char screen;  // 'p' play, 't' title
  std::int32_t frame;
  DWORD time;
  std::uint8_t left;
  std::uint8_t fire;
};
std::vector<Tick> gTicks;
// Frame numbers start at 0, so -1 matches no frame and leaves the slow tick and the quit switched
// off.
int gSlowFrame = -1;
int gQuitFrame = -1;

void Record(char screen) {
  // Logged before the screen sleeps or counts up, so an entry holds the state the loop handed
  // over.
  gTicks.push_back({screen, gFrameCounter, GetTickCount(), gInputState.left, gInputState.fire});
}

void PlayTestScreen() {
  Record('p');
  if (gFrameCounter == gSlowFrame) Sleep(150);
  // Gives shut-down and the return to the title a picture to free; without it a count of 0 would
  // prove nothing.
  if (gFrameCounter == 0) AllocPictureBuffer(100);
  if (gFrameCounter == gQuitFrame) DestroyWindow(gWindow);
  ++gFrameCounter;
}

void TitleTestScreen() {
  Record('t');
  ++gFrameCounter;
}

class MainLoopTest : public ShellTest {
 protected:
  explicit MainLoopTest(std::uint32_t tickBase = 1000000) : ShellTest(tickBase) {
    gTicks.clear();
    gSlowFrame = -1;
    gQuitFrame = -1;
    // The play screen is both the screen run first and the one that counts as play; the last link
    // is where an abandoned game goes.
    gScreenLinks = {PlayTestScreen, PlayTestScreen, TitleTestScreen};
  }
  std::string Screens() const {
    std::string screens;
    for (const Tick& t : gTicks) screens += t.screen;
    return screens;
  }
};

// The clock wraps past 2^32 a third of a second in; a tick that takes 150 ms is followed
// at once by the next, which is not made up for: the one after comes 60 ms later.
class TickRuleTest : public MainLoopTest {
 protected:
  TickRuleTest() : MainLoopTest(0xFFFFFFFFu - 300) {}
};

TEST_F(TickRuleTest, EverySixtyMillisecondsAcrossTheWrapWithoutCatchingUp) {
  gSlowFrame = 8;
  EXPECT_EQ(RunUntil(1200), 0);
  ASSERT_GE(gTicks.size(), 14u);
  EXPECT_LT(gTicks.back().time, gTicks.front().time) << "the clock wrapped during the run";
  for (std::size_t i = 1; i < gTicks.size(); ++i) {
    // Unsigned subtraction stays right across the wrap: from 0xFFFFFFE1 to 0x0000001D it gives 60.
    const DWORD step = gTicks[i].time - gTicks[i - 1].time;
    EXPECT_EQ(gTicks[i].frame, static_cast<std::int32_t>(i));
    // Frame 8 sleeps after it is logged, so its 150 ms lie between entries 8 and 9.
    if (i == 9) {
      EXPECT_GE(step, 150u);
      EXPECT_LT(step, 160u);
    } else {
      EXPECT_EQ(step, 60u) << "tick " << i;
    }
  }
}

TEST_F(MainLoopTest, TheTitleMenuEndsTheProgramByDestroyingTheWindow) {
  gQuitFrame = 3;
  // The window goes at frame 3, after four ticks, so the loop returns long before the limit.
  EXPECT_EQ(RunUntil(60000), 0);
  EXPECT_EQ(Screens(), "pppp");
  EXPECT_EQ(gQuitRequested, 1);
  EXPECT_EQ(gPictureBuffers.count(), 0) << "pictures freed at shut-down";
}

TEST_F(MainLoopTest, PauseAnsweredOkReturnsToTheTitleWithTheScoreLost) {
  gGameProgress.score = 5000;
  // Neither this status nor the score is what a new game starts with, so the values checked below
  // show a reset.
  gPlayView.status = kBossDying;
  KeyDown(200, VK_APP4);
  backend().QueueAnswer(IDOK);
  RunUntil(500);
  const std::string screens = Screens();
  const std::size_t firstTitle = screens.find('t');
  ASSERT_NE(firstTitle, std::string::npos);
  EXPECT_EQ(screens.find('p', firstTitle), std::string::npos);
  EXPECT_EQ(gTicks[firstTitle].frame, 0);
  // Start is pressed at 200 ms; allowing one 60 ms tick before the first entry leaves at least
  // 140.
  EXPECT_GE(gTicks[firstTitle].time - gTicks.front().time, 140u);
  EXPECT_EQ(gGameProgress.score, 0);
  EXPECT_EQ(gGameProgress.nextExtraLife, 55000);
  EXPECT_EQ(gPlayView.status, kPlaying);
  EXPECT_EQ(gPictureBuffers.count(), 0);
  const std::vector<std::string> boxes = LogOf("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("\"PAUSE\" \"Do you want to exit game ?\""), std::string::npos) << boxes[0];
}

TEST_F(MainLoopTest, PauseAnsweredCancelGoesOnWithTheSameFrames) {
  gGameProgress.score = 5000;
  KeyDown(100, VK_LEFT);
  KeyDown(100, VK_APP2);
  KeyDown(200, VK_APP4);
  // Start opens the box at about 200 ms and the answer comes at 700, so the ticks have a gap of
  // about 500 ms. The bounds 490 and 560 allow for one tick of 60 ms.
  backend().ScheduleAnswer(700, IDCANCEL);
  RunUntil(1000);
  EXPECT_EQ(Screens().find('t'), std::string::npos);
  // Consecutive numbers show that the pause neither dropped nor repeated a frame.
  for (std::size_t i = 0; i < gTicks.size(); ++i) EXPECT_EQ(gTicks[i].frame, static_cast<std::int32_t>(i));
  // No tick while the box was up; after it the focus came back, which lets go of the
  // directions but not of fire.
  std::size_t after = 1;
  while (after < gTicks.size() && gTicks[after].time - gTicks[after - 1].time < 490) ++after;
  ASSERT_LT(after, gTicks.size()) << "no pause in the ticks";
  EXPECT_LT(gTicks[after].time - gTicks[after - 1].time, 560u);
  EXPECT_EQ(gTicks[after - 1].left, 1);
  EXPECT_EQ(gTicks[after].left, 0);
  EXPECT_EQ(gTicks[after].fire, 1);
  EXPECT_EQ(gGameProgress.score, 5000);
}

TEST_F(MainLoopTest, StartOutsidePlayAsksNothing) {
  // With no play link, the running screen does not count as play, although it is the same
  // function.
  gScreenLinks.play = nullptr;
  KeyDown(200, VK_APP4);
  RunUntil(400);
  EXPECT_TRUE(LogOf("msgbox").empty());
  EXPECT_EQ(Screens().find('t'), std::string::npos);

  RestartDevice();
  // This time a play screen is linked, but the title is the one running.
  gScreenLinks = {TitleTestScreen, PlayTestScreen, TitleTestScreen};
  KeyDown(200, VK_APP4);
  RunUntil(400);
  EXPECT_TRUE(LogOf("msgbox").empty());
}

}  // namespace
}  // namespace korvane
