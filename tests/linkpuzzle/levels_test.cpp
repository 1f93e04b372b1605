// The forty built-in levels: the table matches the level sources, every level keeps the
// rules, and every stored solution, laid piece by piece where the path stands open, wins
// its level through the real play tick at the fastest pace a game reaches.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "conduo_fixture.h"
#include "level_text.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/board_input.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/path_trace.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/play_tick.h"

namespace conduo::testing {
namespace {

std::vector<levels::LevelSource> ReadLevelSources() {
  const std::string dir = CONDUO_LEVEL_DIR;
  const char* files[] = {"/mission1_jungle.txt", "/mission2_road.txt", "/mission3_oil_field.txt",
                         "/mission4_space.txt"};
  std::vector<levels::LevelSource> all;
  for (int mission = 0; mission < kMissionCount; ++mission) {
    std::string error;
    EXPECT_TRUE(levels::ReadMissionFile(dir + files[mission], mission, all, error)) << error;
  }
  return all;
}

std::string Name(const levels::LevelSource& level) {
  return "mission " + std::to_string(level.mission + 1) + " level " + std::to_string(level.level) + " (" +
         level.title + ")";
}

using LevelsTest = ConduoTest;

TEST_F(LevelsTest, TableHoldsEveryLevelOfTheSourcesAndItsRules) {
  auto sources = ReadLevelSources();
  ASSERT_EQ(sources.size(), static_cast<std::size_t>(kLevelCount));
  std::array<int, kLevelCount> seen{};
  for (const levels::LevelSource& level : sources) {
    SCOPED_TRACE(Name(level));
    int index = LevelIndex(level.mission, level.level);
    ++seen[static_cast<std::size_t>(index)];
    LevelRecord expected = levels::ToRecord(level);
    const LevelRecord& built = levelTable[static_cast<std::size_t>(index)];
    EXPECT_EQ(std::memcmp(&built, &expected, sizeof expected), 0);
    EXPECT_EQ(level.need, NeedLinks[static_cast<std::size_t>(index)]);
    for (const std::string& problem : levels::CheckLevelRules(built)) ADD_FAILURE() << problem;
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
}

// Rows of the stored layout of a level, as piece kinds.
std::array<std::array<int, 10>, 10> Rows(const LevelRecord& record) {
  std::array<std::array<int, 10>, 10> rows{};
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = RecordCell(record, column, row);
    }
  }
  return rows;
}

TEST_F(LevelsTest, TheLevelsOfOldKeepTheirLayout) {
  using RowsOf = std::array<std::array<int, 10>, 10>;
  RowsOf first{};
  first[4][2] = 11;
  first[4][7] = 14;
  EXPECT_EQ(Rows(levelTable[0]), first);

  RowsOf fifth{};
  fifth[2] = {0, 0, 0, 0, 0, 0, 0, 0, 10, 0};
  fifth[4] = {0, 18, 18, 17, 18, 9, 18, 18, 18, 0};
  EXPECT_EQ(Rows(levelTable[4]), fifth);
  EXPECT_EQ(levelTable[4].sourceColumn, 8);
  EXPECT_EQ(levelTable[4].destinationRow, 4);

  const RowsOf tenth = {{{0, 0, 0, 33, 0, 0, 33, 0, 0, 0},
                         {0, 18, 20, 0, 0, 18, 0, 0, 0, 0},
                         {0, 13, 18, 0, 0, 18, 0, 0, 0, 0},
                         {0, 0, 0, 18, 0, 18, 0, 0, 0, 0},
                         {0, 0, 0, 0, 18, 18, 9, 0, 0, 0},
                         {0, 0, 0, 9, 18, 18, 0, 0, 0, 0},
                         {0, 0, 0, 0, 18, 0, 18, 0, 0, 0},
                         {0, 0, 0, 0, 18, 0, 0, 18, 16, 0},
                         {0, 0, 0, 0, 18, 0, 0, 23, 18, 0},
                         {0, 0, 0, 32, 0, 0, 32, 0, 0, 0}}};
  EXPECT_EQ(Rows(levelTable[9]), tenth);
  const LevelRecord& r9 = levelTable[9];
  EXPECT_EQ((std::array<int, 8>{r9.sourceColumn, r9.sourceRow, r9.destinationColumn, r9.destinationRow,
                                r9.tunnelAColumn, r9.tunnelARow, r9.tunnelBColumn, r9.tunnelBRow}),
            (std::array<int, 8>{1, 2, 8, 7, 2, 1, 7, 8}));

  // The seventh level of the third mission: its fixed cells; rocks and valves are ours.
  auto r26 = Rows(levelTable[26]);
  EXPECT_EQ(r26[6][6], 10);
  EXPECT_EQ(r26[4][4], 16);
  EXPECT_EQ(r26[4][8], 22);
  EXPECT_EQ(r26[8][3], 23);
  EXPECT_EQ(r26[0][2], 33);
  EXPECT_EQ(r26[9][2], 32);
  for (int row : {1, 2}) {
    EXPECT_EQ(r26[static_cast<std::size_t>(row)][0], 31);
    EXPECT_EQ(r26[static_cast<std::size_t>(row)][9], 30);
  }
  EXPECT_EQ(NeedLinks[26], 37);
}

TEST_F(LevelsTest, RulesCheckFindsBrokenLevels) {
  auto broken = [](auto change) {
    LevelRecord record = levelTable[9];
    change(record);
    return levels::CheckLevelRules(record);
  };
  auto set = [](LevelRecord& r, int column, int row, int kind) {
    r.cells[column * kGridSize + row] = static_cast<std::uint8_t>(kind);
  };
  EXPECT_TRUE(broken([](LevelRecord&) {}).empty());
  EXPECT_FALSE(broken([&](LevelRecord& r) { set(r, 3, 9, 0); }).empty()) << "portal without its partner";
  EXPECT_FALSE(broken([&](LevelRecord& r) { set(r, 3, 0, 32); set(r, 3, 9, 33); }).empty()) << "portals swapped";
  EXPECT_FALSE(broken([&](LevelRecord& r) { set(r, 1, 2, 10); }).empty()) << "source opening onto the border";
  EXPECT_FALSE(broken([&](LevelRecord& r) { set(r, 4, 4, 7); }).empty()) << "a player piece on the board";
  EXPECT_FALSE(broken([&](LevelRecord& r) { set(r, 7, 8, 0); }).empty()) << "a tunnel with one end";
  EXPECT_FALSE(broken([&](LevelRecord& r) { r.destinationColumn = 7; }).empty()) << "destination cell misplaced";
  EXPECT_FALSE(broken([&](LevelRecord& r) { set(r, 0, 0, 31); }).empty()) << "portal in a corner";
}

// Plays a level by its stored solution: after the intro, one tap every 250 ms, a tap to
// move the cursor where the path stands open and a tap to lay the solution's piece
// there; once the path reaches the destination, fast forward.
class SolutionReplay : public ConduoTest {
 protected:
  void Replay(const levels::LevelSource& level) {
    Grid remaining = level.solution;
    ChangeState(StatePlayMission);
    // The last mission of a game: the shortest countdown and the fastest flow.
    levelCounter = 3 * kLevelsPerMission + level.level - 1;
    loadedGame = 1;
    currentMission = level.mission;
    missionPlayed = {1, 1, 1, 1};

    bool pressedFastForward = false;
    for (int tick = 0; tick < 100000 && outcome == OutcomePlaying; ++tick) {
      PlayTicks();
      if (stateTick < 8 * ticksPerSecond || tick % 25 != 0 || IsInputLocked()) continue;
      if (IsDestination(pathTrace.lastKind)) {
        if (!pressedFastForward) OnBoardTap(kFastForwardLeft + 1, kFastForwardTop + 1);
        pressedFastForward = true;
        continue;
      }
      auto side = FirstOpenExit(pathTrace.exits);
      ASSERT_TRUE(side.has_value()) << "the path ends closed";
      // The open end's neighbour on that side (a portal end already stands on the far
      // border).
      CellPos next = StepFrom({pathTrace.endColumn, pathTrace.endRow}, *side,
                              *side == SideRight || *side == SideDown ? 1 : -1);
      ASSERT_TRUE(OnBoard(next.column, next.row));
      std::int32_t& piece = At(remaining, next.column, next.row);
      ASSERT_TRUE(IsPlayerPiece(piece)) << "no solution piece at (" << next.column << ", " << next.row << ")";
      if (cursorCell == next) {
        pieceQueue[kCurrentPiece] = piece;
        piece = KindEmpty;
      }
      TapCell(next.column, next.row);
    }
    ASSERT_EQ(outcome, FlowConnected) << "links " << linkCount;
    EXPECT_EQ(At(flowedMarks, destinationCell.column, destinationCell.row),
              At(pieces, destinationCell.column, destinationCell.row));
    EXPECT_GE(linkCount, level.need);
    EXPECT_TRUE(std::all_of(remaining.begin(), remaining.end(), [](std::int32_t k) { return k == 0; }))
        << "solution pieces off the path";
    // The result, then the screen after it: never the best scores of a lost game.
    for (int tick = 0; tick < 2000 && gameState == StatePlayMission && stateTick != 0; ++tick) {
      PlayTicks();
      if (!IsInputLocked() && introCounter > 9 * HalfSecondTicks()) TapCell(4, 4);
    }
    EXPECT_NE(gameState, StateBestScores);
    EXPECT_EQ(stateTick, 0);
  }
};

TEST_F(SolutionReplay, EveryStoredSolutionWinsItsLevel) {
  for (const levels::LevelSource& level : ReadLevelSources()) {
    SCOPED_TRACE(Name(level));
    SetUp();
    Replay(level);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace conduo::testing
