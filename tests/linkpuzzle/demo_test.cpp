// The demonstration game, played by its script under the ordinary rules.
#include <map>

#include "conduo_fixture.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/play_tick.h"

namespace conduo::testing {
namespace {

class DemoTest : public ConduoTest {
 protected:
  void SetUp() override {
    ConduoTest::SetUp();
    demoReturnState = StateMissionSelect;
    ChangeState(StateHowToPlay);
  }
  void Tick() {
    Wait(10);
    TutorialTick();
  }
};

TEST_F(DemoTest, PlaysToThirteenLinksThroughTheCrossAndLeaves) {
  Tick();
  EXPECT_EQ(pieceQueue, (std::array<std::int32_t, 5>{6, 2, 1, 4, 5}));  // current piece 5, newest 6
  EXPECT_EQ(demoListPosition, 5);
  EXPECT_EQ(need, 10);
  EXPECT_TRUE(painter.Saw("theme 2"));

  int connectedAt = -1;
  int ticks = 1;
  std::int32_t linksWhenConnected = 0;
  std::int32_t listWhenConnected = 0;
  std::int32_t crossMark = 0;
  for (; gameState == StateHowToPlay && ticks < 20000; ++ticks) {
    Tick();
    if (connectedAt < 0 && outcome == FlowConnected) {
      connectedAt = ticks;
      linksWhenConnected = linkCount;
      listWhenConnected = demoListPosition;
      crossMark = At(flowedMarks, 5, 3);
    }
  }
  ASSERT_GE(connectedAt, 0);
  EXPECT_EQ(linksWhenConnected, 13);
  EXPECT_EQ(crossMark, kCrossPassedBothWays);
  EXPECT_EQ(listWhenConnected, 17);  // twelve pieces laid
  EXPECT_EQ(crosses, 1);
  EXPECT_EQ(gameState, StateMissionSelect);
  EXPECT_EQ(demoReturnState, 0);
  EXPECT_EQ(stateTick, 0);
  // Seven half seconds after connecting, counted from the next tick.
  EXPECT_EQ(ticks - 1 - connectedAt, 7 * HalfSecondTicks() + 1);
}

TEST_F(DemoTest, ScriptStepsWaitForTheLockOfALayButAreNeverSkipped) {
  std::map<int, int> hintTick;  // script step -> tick it was taken on
  for (int tick = 0; tick < 8 * ticksPerSecond + 40 * HalfSecondTicks(); ++tick) {
    painter.Clear();
    Tick();
    for (const std::string& call : painter.calls) {
      if (call.rfind("hint ", 0) == 0) hintTick[std::stoi(call.substr(5))] = tick;
    }
  }
  const int h = HalfSecondTicks();
  ASSERT_GE(hintTick.size(), 30u);
  for (int step = 1; step < 30; ++step) {
    ASSERT_TRUE(hintTick.count(step)) << step;
    int gap = hintTick[step] - hintTick[step - 1];
    // The replacement at step 27 locks input for a second: step 28 waits one more half second.
    EXPECT_EQ(gap, step == 28 ? 2 * h : h) << step;
  }
}

TEST_F(DemoTest, TapInTheFirstHalfSecondLeavesAtHalfASecond) {
  Tick();
  Tick();
  SkipTutorialTap(100, 100);
  const int h = HalfSecondTicks();
  while (stateTick < h) {
    Tick();
    ASSERT_EQ(gameState, StateHowToPlay);
  }
  Tick();
  EXPECT_EQ(gameState, StateMissionSelect);
  EXPECT_EQ(demoReturnState, 0);
}

}  // namespace
}  // namespace conduo::testing
