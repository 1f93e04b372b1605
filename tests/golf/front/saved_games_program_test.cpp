// The teevale2 program run headless twice on one data folder: a round saved from the
// round's menu into the first slot, then, in the next run, loaded from the title's Load
// game and resumed on the round screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "golf/rounds/game_records.h"
#include "support/headless_device.h"
#include "support/program_run.h"
#include "support/screenshot.h"

namespace teevale2::testing {
namespace {

using handheld::testing::ProgramRun;

TEST(SavedGamesProgramTest, ARoundSavedFromTheMenuIsLoadedFromTheTitleInTheNextRun) {
  handheld::testing::TempDir temp;
  handheld::testing::ProgramRunFolders folders(temp.path());
  // New game, Play; the round's menu, Save; the first row, Save.
  ProgramRun save = handheld::testing::RunProgram(
      TEEVALE2_PROGRAM, folders,
      "1000 tap 170 155\n2000 tap 187 298\n5000 tap 200 7\n5500 tap 150 29\n6500 tap 100 84\n7000 tap 176 275\n", 8000);
  ASSERT_EQ(save.status, 0);
  std::ifstream in(folders.data() / "golfdm.sav", std::ios::binary);
  std::vector<char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(file.size(), 5 * sizeof(SavedRound));
  SavedRound saved;
  std::memcpy(&saved, file.data(), sizeof saved);
  EXPECT_EQ(saved.used, 1);
  EXPECT_EQ(saved.hole, 0);
  EXPECT_EQ(saved.players[0].active, 1);
  EXPECT_EQ(std::u16string(saved.players[0].name), u"player1");

  // Load game, the first row, Load.
  ProgramRun load = handheld::testing::RunProgram(
      TEEVALE2_PROGRAM, folders, "1000 tap 170 189\n1500 tap 100 84\n2500 tap 176 275\n", 4000, "2000,3500");
  ASSERT_EQ(load.status, 0);
  auto list = handheld::testing::ReadScreenshot(folders.shots() / "teevale2-2000.png");
  auto round = handheld::testing::ReadScreenshot(folders.shots() / "teevale2-3500.png");
  ASSERT_GT(list.width, 0);
  ASSERT_GT(round.width, 0);
  // The chosen game's details on the paper of the list, then the round's scene there.
  EXPECT_GE(list.r(200, 225), 240);
  EXPECT_GE(list.g(200, 225), 240);
  EXPECT_NE(round.At(200, 225), list.At(200, 225));
  EXPECT_NE(round.At(120, 300), list.At(120, 300));  // the round's status strip
  // Loading reads the saved game and writes nothing.
  std::ifstream again(folders.data() / "golfdm.sav", std::ios::binary);
  EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()), file);
}

}  // namespace
}  // namespace teevale2::testing
