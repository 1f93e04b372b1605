// A level from its first tick: the intro's schedule, the countdown, fast forward, the
// flow's speed, the outcome and the screen that follows.
#include <functional>
#include <map>

#include "conduo_fixture.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/flow.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/play_tick.h"
#include "linkpuzzle/runtime.h"

namespace conduo::testing {
namespace {

class PlayTickTest : public ConduoTest {
 protected:
  void Tick() { PlayTicks(); }
  // Ticks until `done` holds; false if it never did within `limit` ticks.
  bool TickUntil(const std::function<bool()>& done, int limit = 100000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Tick();
    }
    return done();
  }
  void PlayIntro() { PlayUntilPlayBegins(); }
  // The first level's straight run of seven links: (3, 4) down, along row 5, up into
  // the destination from (6, 4).
  void LaySevenLinkPath() {
    At(pieces, 3, 4) = KindCornerLeftDown;
    At(pieces, 3, 5) = KindCornerUpRight;
    At(pieces, 4, 5) = KindStraightHorizontal;
    At(pieces, 5, 5) = KindStraightHorizontal;
    At(pieces, 6, 5) = KindCornerLeftUp;
    At(pieces, 6, 4) = KindCornerRightDown;
    linkCount = TracePath(pathTrace);
  }
  // Waits for the result or Game Over to accept a tap, taps, and lets the tick act.
  void ContinueAfterOutcome() {
    ASSERT_TRUE(TickUntil([] { return !IsInputLocked() && introCounter > 9 * HalfSecondTicks(); }));
    TapCell(5, 5);
    ASSERT_EQ(continueRequest, 1);
    Tick();
  }
};

TEST_F(PlayTickTest, IntroPhasesFollowTheMeasuredRate) {
  for (int tps : {20, 25, 100}) {
    SCOPED_TRACE(tps);
    SetTicksPerSecond(tps);
    ChangeState(StatePlayMission);
    levelCounter = 0;
    std::map<int, std::int32_t> modeSetAt;  // counter before the tick -> the new mode
    std::int32_t mode = paintMode = PaintNothing;
    for (int counter = 0; counter < 8 * tps; ++counter) {
      ASSERT_EQ(stateTick, counter);
      Tick();
      if (paintMode != mode) modeSetAt[counter] = mode = paintMode;
      if (counter < 8 * tps - 1) {
        EXPECT_TRUE(inputLock.forced) << counter;
      }
    }
    EXPECT_EQ(modeSetAt, (std::map<int, std::int32_t>{{3, PaintLevelBanner},
                                                      {3 * tps / 2, PaintStartAndEnd},
                                                      {4 * tps, PaintBoardWithNeed},
                                                      {6 * tps, PaintReadyBanner},
                                                      {8 * tps - 1, PaintPlay}}));
    EXPECT_FALSE(IsInputLocked());
    EXPECT_EQ(countdownStart, GetTickCount());
  }
}

TEST_F(PlayTickTest, StartAndEndLabelsBlinkAtAnOddStep) {
  SetTicksPerSecond(20);  // labels every 5 steps: drawn on odd multiples, wiped on even ones
  ChangeState(StatePlayMission);
  for (int i = 0; i < 4 * 20; ++i) Tick();
  // Steps 0 to 49 run between 1.5 and 4 seconds.
  EXPECT_EQ(painter.Count("labels"), 5);
  EXPECT_EQ(painter.Count("repaint 38 84 82 116"), 5);   // round the source at (2, 4)
  EXPECT_EQ(painter.Count("repaint 164 83 196 116"), 5);  // round the destination at (7, 4)
}

TEST_F(PlayTickTest, MissionSpeedAndCountdownFollowMissionsPlayed) {
  struct Case {
    int levelCounter;
    int loaded;
    int ticksPerCell;
    int countdownMs;
  };
  for (Case c : {Case{0, 0, 400, 40000}, Case{10, 0, 350, 30000}, Case{20, 0, 300, 20000}, Case{30, 0, 250, 10000},
                 // A loaded game goes on at its own pace, in its own mission.
                 Case{13, 1, 350, 30000}, Case{36, 1, 250, 10000}}) {
    SCOPED_TRACE(c.levelCounter);
    gameState = StatePlayMission;
    levelCounter = c.levelCounter;
    loadedGame = c.loaded;
    currentMission = 2;
    chosenMission = 1;
    SetupLevel();
    EXPECT_EQ(ticksPerCell, c.ticksPerCell);
    EXPECT_EQ(currentTicksPerCell, c.ticksPerCell);
    EXPECT_EQ(countdown, c.countdownMs);
    EXPECT_EQ(currentMission, c.loaded ? 2 : 1);
    EXPECT_EQ(levelCounter, c.levelCounter + 1);
    EXPECT_EQ(need, NeedLinks[static_cast<std::size_t>(10 * currentMission + c.levelCounter % 10)]);
    EXPECT_EQ(loadedGame, 0);
  }
}

TEST_F(PlayTickTest, DamagedGameValuesNeverReachPastTheTables) {
  for (int counter : {-5, -1000, 40, 45, 100000, INT32_MAX}) {
    for (int mission : {-2, 4, 1000}) {
      gameState = StatePlayMission;
      levelCounter = counter;
      loadedGame = 1;
      currentMission = mission;
      SetupLevel();
      EXPECT_GE(levelCounter, 1);
      EXPECT_LE(levelCounter, kLevelCount);
      EXPECT_GT(ticksPerCell, 0);
      EXPECT_GT(countdown, 0);
      EXPECT_GE(currentMission, 0);
      EXPECT_LT(currentMission, kMissionCount);
    }
  }
}

TEST_F(PlayTickTest, StalledRateIsKeptAtTheMinimum) {
  EXPECT_EQ(MeasureTicksPerSecond(0, 1000), kMinTicksPerSecond);
  EXPECT_EQ(MeasureTicksPerSecond(1, 1000), kMinTicksPerSecond);
  EXPECT_EQ(MeasureTicksPerSecond(5, 0), kMinTicksPerSecond);
  EXPECT_EQ(MeasureTicksPerSecond(101, 1010), 100);
  SetTicksPerSecond(1);
  EXPECT_EQ(ticksPerSecond, kMinTicksPerSecond);
  // A whole level at the slowest rate: no step divides by zero.
  ChangeState(StatePlayMission);
  PlayIntro();
  fastForward = 1;
  EXPECT_TRUE(TickUntil([] { return outcome == FlowLeaked; }));
}

TEST_F(PlayTickTest, CountdownStartsTheFlowAndFastForwardShortensIt) {
  SetTicksPerSecond(100);
  ChangeState(StatePlayMission);
  PlayIntro();
  std::uint32_t start = countdownStart;
  ASSERT_TRUE(TickUntil([] { return flowRunning != 0; }));
  EXPECT_GE(GetTickCount() - start, 40000u);
  EXPECT_LT(GetTickCount() - start, 40000u + 20);

  ChangeState(StatePlayMission);
  levelCounter = 0;
  PlayIntro();
  fastForward = 1;
  int ticks = 0;
  for (; flowRunning == 0 && ticks < 1000; ++ticks) Tick();
  // 10 ms of clock a tick, and 450 ms of bonus from the second tick on.
  EXPECT_EQ(ticks, (40000 + 450 + 459) / 460);
  EXPECT_TRUE(painter.Saw("sound 233 nostop"));
}

TEST_F(PlayTickTest, FlowDwellsOnTheSourceAndValvesAndFastForwardHurriesIt) {
  SetTicksPerSecond(20);  // 80 ticks a cell in the first mission
  ChangeState(StatePlayMission);
  PlayIntro();
  At(pieces, 3, 4) = KindStraightHorizontal;
  At(pieces, 4, 4) = KindValveHorizontal;
  At(pieces, 5, 4) = KindStraightHorizontal;
  countdown = 0;
  flowSubTick = 0;
  auto ticksToLeave = [&](CellPos cell) {
    int ticks = 0;
    for (; CellPos{flowFront.column, flowFront.row} == cell && ticks < 10000; ++ticks) Tick();
    return ticks;
  };
  Tick();  // the flow starts on the source
  ASSERT_EQ(flowRunning, 1);
  EXPECT_EQ(currentTicksPerCell, 8 * 80);
  EXPECT_NEAR(ticksToLeave({2, 4}), 8 * 80, 2);
  EXPECT_NEAR(ticksToLeave({3, 4}), 80, 2);
  EXPECT_NEAR(ticksToLeave({4, 4}), 8 * 80, 2);
  fastForward = 1;
  EXPECT_NEAR(ticksToLeave({5, 4}), 80 / 13, 2);
}

TEST_F(PlayTickTest, MissionLevelWonWithExactlyItsNeed) {
  ChangeState(StatePlayMission);
  Tick();
  LaySevenLinkPath();
  ASSERT_EQ(linkCount, 7);
  need = 7;
  score = 1234;
  PlayIntro();
  fastForward = 1;
  ASSERT_TRUE(TickUntil([] { return outcome == FlowConnected && paintMode == PaintResult; }));
  EXPECT_EQ(score, 1234 + 3000);
  EXPECT_EQ(linksTotal, 7);
  EXPECT_TRUE(painter.Saw("sound 111"));
  ContinueAfterOutcome();
  EXPECT_EQ(gameState, StatePlayMission);
  EXPECT_EQ(stateTick, 0);
  Tick();
  EXPECT_EQ(levelCounter, 2);
  EXPECT_EQ(need, NeedLinks[1]);
}

TEST_F(PlayTickTest, MissionLevelOneLinkShortIsGameOver) {
  ChangeState(StatePlayMission);
  Tick();
  LaySevenLinkPath();
  need = 8;
  score = 1234;
  PlayIntro();
  fastForward = 1;
  ASSERT_TRUE(TickUntil([] { return outcome == FlowConnected; }));
  Tick();
  EXPECT_EQ(outcome, FlowLeaked);
  Tick();
  EXPECT_EQ(paintMode, PaintGameOver);
  EXPECT_TRUE(painter.Saw("sound 119"));
  EXPECT_EQ(painter.Count("repaint 42 130 234 154"), 1);
  ContinueAfterOutcome();
  EXPECT_EQ(painter.Count("repaint 42 130 234 154"), 9);  // every half second up to 4.5 s
  EXPECT_EQ(gameState, StateBestScores);
  EXPECT_EQ(finalScore, 1234);
  EXPECT_EQ(tableKind, MissionTables);
  EXPECT_EQ(levelCounter, 0);
}

TEST_F(PlayTickTest, LeakIsGameOverAndWaitsForTheLockToEnd) {
  ChangeState(StatePlayMission);
  PlayIntro();
  fastForward = 1;
  ASSERT_TRUE(TickUntil([] { return outcome == FlowLeaked; }));
  const int h = HalfSecondTicks();
  ASSERT_TRUE(TickUntil([&] { return introCounter == 9 * h - 1; }));
  TapCell(5, 5);  // still locked: not remembered
  Tick();
  EXPECT_FALSE(IsInputLocked());
  EXPECT_EQ(continueRequest, 0);
  ContinueAfterOutcome();
  EXPECT_EQ(gameState, StateBestScores);
}

TEST_F(PlayTickTest, WonLevelLeadsToSaveCompleteOrNextLevel) {
  struct Case {
    int levelCounter;
    std::int32_t next;
  };
  for (Case c : {Case{1, StatePlayMission}, Case{2, StatePlayMission}, Case{3, StateSaveGame}, Case{6, StateSaveGame},
                 Case{9, StateSaveGame}, Case{10, StateMissionComplete}, Case{13, StateSaveGame},
                 Case{17, StatePlayMission}, Case{40, StateMissionComplete}}) {
    gameState = StatePlayMission;
    stateTick = 8 * ticksPerSecond + 50;
    levelCounter = c.levelCounter;
    outcome = FlowConnected;
    linkCount = need = 30;
    introCounter = 9 * HalfSecondTicks() + 1;
    continueRequest = 1;
    PlayTick();
    EXPECT_EQ(gameState, c.next) << c.levelCounter;
    EXPECT_EQ(stateTick, 0);
    EXPECT_EQ(outcome, OutcomePlaying);
  }
}

TEST_F(PlayTickTest, ChallengeWinsWithAnyLinksAndGoesToItsTables) {
  ChangeState(StatePlayChallenge);
  painter.bestChallengeLinks = 42;
  score = 999;
  Tick();
  EXPECT_EQ(need, 42);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(ticksPerCell, 5 * 100 / 2);
  EXPECT_EQ(countdown, 20000);
  // Join the source straight to the destination wherever the generator put them:
  // replace the board with the first level's and lay a one-cell path.
  ClearGrids();
  LoadLevel(0, 1);
  for (int column = 3; column <= 6; ++column) At(pieces, column, 4) = KindCross;
  linkCount = TracePath(pathTrace);
  ASSERT_EQ(linkCount, 5);
  PlayIntro();
  fastForward = 1;
  ASSERT_TRUE(TickUntil([] { return paintMode == PaintResult; }));
  EXPECT_EQ(score, 0);  // crosses passed one way only, and no bonus for connecting
  EXPECT_EQ(linksTotal, 5);
  ContinueAfterOutcome();
  EXPECT_EQ(gameState, StateBestScores);
  EXPECT_EQ(tableKind, ChallengeTables);
  EXPECT_EQ(finalLinks, 5);
}

}  // namespace
}  // namespace conduo::testing
