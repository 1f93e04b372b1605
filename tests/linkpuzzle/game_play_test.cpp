// Whole games: levels won with pieces as the queue brings them, the result and the
// SAVE GAME dialog after the third level, the demonstration game to its end, and a
// challenge level lost.
#include <algorithm>
#include <string>
#include <vector>

#include "game_session.h"
#include "handheld/window.h"
#include "level_text.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/demo.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/play_tick.h"
#include "linkpuzzle/save_data.h"
#include "linkpuzzle/screens.h"

namespace conduo::testing {
namespace {

// A point inside the fast forward button, used for both the press and the lift.
constexpr int kFastForwardX = 215, kFastForwardY = 280;

levels::LevelSource ReadLevel(int level) {
  std::vector<levels::LevelSource> mission;
  std::string error;
  EXPECT_TRUE(levels::ReadMissionFile(std::string(CONDUO_LEVEL_DIR) + "/mission1_jungle.txt", 0, mission, error))
      << error;
  // Levels count from 1 in the game and from 0 in the vector. at() throws if the file gave too few
  // levels, so a failed read cannot go on with a bad entry.
  return mission.at(static_cast<std::size_t>(level - 1));
}

// Taps the middle of a cell: 12 pixels into its column, and 24 + 12 down for the strip above the
// board. Column 2, row 4 gives (60, 132).
void TapCell(GameSession& game, CellPos cell) { game.Tap(24 * cell.column + 12, 24 * cell.row + 36); }

// The intro takes the first eight seconds of ticks, 800 at 100 ticks per second; pieces are laid
// only after it.
bool PlayBegun() { return stateTick >= 8 * ticksPerSecond && paintMode != PaintNothing; }

// Lays the level's reference solution with the pieces the queue brings: each piece goes
// where the solution wants that kind, or else onto a spare cell out of the path's way.
void LaySolution(GameSession& game, const levels::LevelSource& level) {
  // The limit ends the test with a failure if the queue never brings the kinds still needed.
  for (int lays = 0; lays < 300; ++lays) {
    // Both lists are rebuilt from the board on every round, so a tap that had no effect is simply
    // tried again.
    std::vector<CellPos> wanted;
    std::vector<CellPos> spare;
    for (int row = kFirstBoardLine; row <= kLastBoardLine; ++row) {
      for (int column = kFirstBoardLine; column <= kLastBoardLine; ++column) {
        std::int32_t solution = At(level.solution, column, row);
        std::int32_t laid = At(pieces, column, row);
        if (solution != 0 && laid != solution) wanted.push_back({column, row});
        // A spare cell is empty in both the solution and the level's layout, so a piece there
        // neither blocks the path nor hits a fixed cell.
        if (solution == 0 && At(level.layout, column, row) == 0) spare.push_back({column, row});
      }
    }
    if (wanted.empty()) return;
    std::int32_t current = pieceQueue[kCurrentPiece];
    auto fits = std::find_if(wanted.begin(), wanted.end(),
                             [&](CellPos c) { return At(level.solution, c.column, c.row) == current; });
    CellPos target = fits != wanted.end() ? *fits : CellPos{};
    if (fits == wanted.end()) {
      // Spare cells fill up; then one of them takes the unwanted pieces in turn.
      auto empty = std::find_if(spare.begin(), spare.end(), [](CellPos c) { return At(pieces, c.column, c.row) == 0; });
      // Once no spare cell is empty, the first one is laid over again and again, which uses up
      // unwanted pieces and brings the queue forward.
      target = empty != spare.end() ? *empty : spare.front();
    }
    // A tap on another cell only moves the cursor there; the next tap lays the piece. If the
    // cursor already stands on the target, one tap does it.
    if (!(cursorCell == target)) TapCell(game, target);
    TapCell(game, target);
    game.RunFor(20);
    // Laying can lock input, for example while a piece is replaced, and the next taps must come
    // after that lock.
    game.RunUntil([] { return !IsInputLocked(); }, 2000);
  }
  ADD_FAILURE() << "the solution was not laid";
}

// Plays the current mission level to its result and continues.
void WinLevel(GameSession& game, int level) {
  SCOPED_TRACE("level " + std::to_string(level));
  ASSERT_TRUE(game.RunUntil([] { return gameState == StatePlayMission && PlayBegun(); }, 20000));
  ASSERT_EQ(levelCounter, level);
  LaySolution(game, ReadLevel(level));
  // The links are counted from the laid path, so the need is met before the flow has run through
  // it.
  EXPECT_GE(linkCount, need);
  // The stylus stays down until the outcome is known, which keeps fast forward on; a tap would
  // release it at once.
  game.PressDown(kFastForwardX, kFastForwardY);
  ASSERT_TRUE(game.RunUntil([] { return outcome != OutcomePlaying; }, 120000));
  game.Lift(kFastForwardX, kFastForwardY);
  ASSERT_EQ(outcome, FlowConnected);
  game.RunFor(20);
  ASSERT_TRUE(game.RunUntil([] { return !IsInputLocked(); }, 10000)) << "the result animation ends";
  EXPECT_EQ(paintMode, PaintResult);
  // The result stays up until a tap, which leads to the next level or, after the third, to the
  // SAVE GAME dialog.
  game.Tap(120, 150);
  game.RunFor(20);
}

TEST(GamePlayTest, ThreeLevelsWonThenSavedAndLoadedAgain) {
  // Declared outside the block so that the folder outlives the first session and the second one
  // can read the saved game.
  handheld::testing::TempDir data;
  {
    GameSession game(data.path());
    ASSERT_TRUE(game.RunUntilState(StateTitle, 5000));
    game.RunFor(600);
    game.Tap(100, 223);  // START GAME
    ASSERT_TRUE(game.RunUntilState(StateHowToPlay, 5000));
    game.Tap(120, 150);  // skips the demonstration
    ASSERT_TRUE(game.RunUntilState(StateMissionSelect, 2000));
    game.RunFor(20);
    game.Tap(60, 100);  // the jungle: selected, then chosen
    game.RunFor(450);
    game.Tap(60, 100);
    ASSERT_TRUE(game.RunUntilState(StateMissionStory, 2000));
    game.RunFor(20);
    game.Tap(120, 150);

    std::int32_t scoreBefore = 0;
    for (int level = 1; level <= 3; ++level) {
      WinLevel(game, level);
      // A fatal failure inside WinLevel returns only from WinLevel, so the loop has to stop here
      // itself.
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      EXPECT_GT(score, scoreBefore);
      scoreBefore = score;
    }
    EXPECT_EQ(gameState, StateSaveGame);
    // Greater than the sum minus one, that is, at least the links needed by the three levels
    // together.
    EXPECT_GT(linksTotal, NeedLinks[0] + NeedLinks[1] + NeedLinks[2] - 1);
    auto sounds = game.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play resource 111"), 3) << "each level connected";

    ASSERT_TRUE(game.RunUntilState(StateSaveGame, 100));
    game.RunFor(350);
    game.Press(VK_RETURN);  // SAVE into slot A
    ASSERT_TRUE(game.RunUntilState(StatePlayMission, 1000));
    EXPECT_EQ(levelCounter, 4);
  }
  GameSession game(data.path());
  ASSERT_TRUE(game.RunUntilState(StateTitle, 5000));
  game.RunFor(600);
  // Two steps down from row 1 reach row 3, LOAD GAME.
  game.Press(VK_DOWN);
  game.Press(VK_DOWN);
  game.Press(VK_RETURN);  // LOAD GAME
  ASSERT_TRUE(game.RunUntilState(StateLoadGame, 5000));
  game.RunFor(20);
  game.Press(VK_RETURN);
  ASSERT_TRUE(game.RunUntilState(StatePlayMission, 1000));
  EXPECT_EQ(currentMission, 0);
  EXPECT_EQ(levelCounter, 4);
  // The score was above 0 when the game was saved; a loaded game goes on at level 4 but counts its
  // score from zero.
  EXPECT_EQ(score, 0);
}

TEST(GamePlayTest, DemonstrationGamePlaysToItsEndAndReturnsToTheTitle) {
  GameSession game;
  ASSERT_TRUE(game.RunUntilState(StateTitle, 5000));
  game.RunFor(600);
  // Up on the first row changes nothing, so the three downs still end on row 4.
  game.Press(VK_UP);
  game.Press(VK_DOWN);
  game.Press(VK_DOWN);
  game.Press(VK_DOWN);  // HOW TO PLAY
  game.Press(VK_RETURN);
  ASSERT_TRUE(game.RunUntilState(StateHowToPlay, 5000));
  // The demonstration starts with a fixed queue, which is what makes its link and cross counts
  // below exact.
  EXPECT_EQ(pieceQueue, (std::array<std::int32_t, 5>{6, 2, 1, 4, 5}));
  ASSERT_TRUE(game.RunUntil([] { return outcome == FlowConnected; }, 120000));
  EXPECT_EQ(linkCount, 13);
  EXPECT_EQ(CountCrossesPassedBothWays(), 1);
  // No input is given after the flow connects: the demonstration finds its own way back to the
  // title.
  ASSERT_TRUE(game.RunUntilState(StateTitle, 10000));
  auto sounds = game.Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play resource 109"), 1) << "one piece replaced";
}

TEST(GamePlayTest, ChallengeLevelLostEndsInTheChallengeTables) {
  GameSession game;
  ASSERT_TRUE(game.RunUntilState(StateTitle, 5000));
  game.RunFor(600);
  // y 238 is row 2 of the title: the first tap selects it, the second chooses it.
  game.Tap(100, 238);  // CHALLENGE MODE
  game.Tap(100, 238);
  ASSERT_TRUE(game.RunUntil([] { return gameState == StatePlayChallenge && PlayBegun(); }, 20000));
  EXPECT_EQ(need, 50) << "the best link count of the challenge table";
  EXPECT_TRUE(IsSource(At(pieces, sourceCell.column, sourceCell.row)));
  EXPECT_EQ(sourceCell.row, 5);
  // Nothing laid: with fast forward held the flow leaks at once.
  game.PressDown(kFastForwardX, kFastForwardY);
  ASSERT_TRUE(game.RunUntil([] { return outcome == FlowLeaked; }, 60000));
  game.Lift(kFastForwardX, kFastForwardY);
  game.RunFor(20);
  EXPECT_EQ(paintMode, PaintGameOver);
  ASSERT_TRUE(game.RunUntil([] { return !IsInputLocked(); }, 10000));
  game.Tap(120, 150);
  ASSERT_TRUE(game.RunUntilState(StateBestScores, 1000));
  EXPECT_EQ(tableKind, ChallengeTables);
  // With nothing laid there is no new record to enter, so the tables open for viewing only.
  EXPECT_EQ(bestScoresMode, BestScoresViewing);
}

}  // namespace
}  // namespace conduo::testing
