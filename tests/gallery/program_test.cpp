// The tumbalo program itself, run headless as anyone can run it: through the title and
// the stage select into stage 1 and its rules card, and ten virtual minutes of random
// taps under the sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_device.h"
#include "support/program_run.h"
#include "support/screenshot.h"

namespace {

namespace fs = std::filesystem;
using handheld::testing::Screenshot;

using handheld::testing::ProgramRun;

// Runs tumbalo in `folder`; screenshots land in its shots/ folder.
ProgramRun RunTumbalo(const fs::path& folder, const std::string& script, int untilMs, const std::string& shots = "") {
  return handheld::testing::RunProgram(TUMBALO_PROGRAM, handheld::testing::ProgramRunFolders(folder), script, untilMs,
                                       shots);
}

TEST(TumbaloProgram, StartsIntoStageOneAndPlaysIt) {
  handheld::testing::TempDir folder;
  // Intro, the title's shot marks, a tap to show the menu, Start Game (lit already) with
  // its blink, the stage select's world 1 and its first panel, stage 1's rules card, and
  // its Start button.
  const ProgramRun run = RunTumbalo(
      folder.path(), "5000 tap 120 95\n5300 tap 120 95\n6800 tap 70 108\n7000 tap 72 112\n8000 tap 200 270\n", 10000,
      "7500,9500");
  EXPECT_TRUE(run.Logged("sound play resource 9"));  // world 1 chosen
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.Logged("sound play resource 7"));  // the stage's start
  EXPECT_TRUE(run.Logged("sound play resource 3"));  // targets turning up after Start
  const Screenshot card = handheld::testing::ReadScreenshot(folder.path() / "shots" / "tumbalo-7500.png");
  ASSERT_GT(card.width, 0);
  // The orange Start button at the bottom right of the rules card.
  int orange = 0;
  for (int y = 263; y < 278; ++y) {
    for (int x = 179; x < 233; ++x) orange += card.r(x, y) > 180 && card.g(x, y) > 70 && card.b(x, y) < 90 ? 1 : 0;
  }
  EXPECT_GT(orange, 120);
  const Screenshot play = handheld::testing::ReadScreenshot(folder.path() / "shots" / "tumbalo-9500.png");
  ASSERT_GT(play.width, 0);
  // The card is gone: the teal wall shows between the targets.
  EXPECT_LT(play.r(5, 150), 80);
  EXPECT_GT(play.g(5, 150), 60);
}

// Taps anywhere, drags and keys, now and then a lost and regained focus, for ten virtual
// minutes: the game keeps going (stages end, lives go, new games start) and shuts down cleanly.
TEST(TumbaloProgram, SurvivesTenMinutesOfRandomTapsDragsAndKeys) {
  handheld::testing::TempDir folder;
  std::mt19937 random(1234);
  std::ostringstream script;
  constexpr int kUntilMs = 600000;
  for (int ms = 3000; ms < kUntilMs; ms += 40 + static_cast<int>(random() % 200)) {
    if (random() % 500 == 0) {
      script << ms << " focus lost\n" << ms + 300 << " focus gained\n";
      ms += 400;
      continue;
    }
    // Now and then a drag or a key (the keyboard only types a high-score name).
    if (random() % 10 == 0) {
      const char* keys[] = {"a", "z", "7", "backspace", "enter", "left", "space"};
      script << ms << " key " << keys[random() % std::size(keys)] << "\n";
      continue;
    }
    if (random() % 10 == 0) {
      script << ms << " down " << random() % 240 << " " << random() % 294 << "\n"
             << ms + 30 << " move " << random() % 240 << " " << random() % 294 << "\n"
             << ms + 60 << " up " << random() % 240 << " " << random() % 294 << "\n";
      ms += 60;
      continue;
    }
    // Half the taps go to the buttons and the reload corner, so stages start and end.
    const bool button = random() % 2 == 0;
    const int x = button ? 180 + static_cast<int>(random() % 60) : static_cast<int>(random() % 240);
    const int y = button ? (random() % 3 == 0 ? static_cast<int>(random() % 25) : 263 + static_cast<int>(random() % 16))
                         : static_cast<int>(random() % 294);
    script << ms << " tap " << x << " " << y << "\n";
  }
  const ProgramRun run = RunTumbalo(folder.path(), script.str(), kUntilMs);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.Logged("sound play resource 11"));  // results were shown
  const std::vector<std::string> window = run.Events("window");
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(window.back(), "close") << "the game ran until the window was closed";
}

}  // namespace
