// A normal end exits 0 in every game, whichever way the player ends it: the game's own
// exit, the window's close, Alt+F4. A launcher or a script reads anything else as a failure.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/headless_device.h"
#include "support/program_run.h"

namespace {

constexpr int kUntilMs = 60000;  // far past every way out below

// "<ms> window close" as the log stamps a close at a script's time.
std::string CloseAt(int scriptMs) { return std::to_string(1000000 + scriptMs) + " window close"; }

TEST(NormalEnd, EveryGameExitsWithStatusZero) {
  struct Case {
    const char* program;
    const char* how;
    const char* script;
    std::optional<int> closeAt;  // when the window's close is logged, for a close
  };
  const Case cases[] = {
      // Fire past the logo and onto the title's menu, then its EXIT tapped.
      {KORVANE_PROGRAM, "the title menu's EXIT",
       "5000 keydown button-b\n5100 keyup button-b\n12500 keydown button-b\n12600 keyup button-b\n13500 tap 120 275\n",
       std::nullopt},
      {KORVANE_PROGRAM, "window close", "3000 close\n", 3000},
      {KORVANE_PROGRAM, "Alt+F4", "3000 key alt+f4\n", std::nullopt},
      // The title's menu shown, Exit lit, Exit chosen.
      {TUMBALO_PROGRAM, "the menu's Exit", "5000 tap 120 95\n5300 tap 120 234\n5600 tap 120 234\n", std::nullopt},
      {TUMBALO_PROGRAM, "window close", "3000 close\n", 3000},
      {TUMBALO_PROGRAM, "Alt+F4", "3000 key alt+f4\n", std::nullopt},
      {TEEVALE2_PROGRAM, "the title's Quit", "600 tap 170 291\n", std::nullopt},
      {TEEVALE2_PROGRAM, "window close", "3000 close\n", 3000},
      {TEEVALE2_PROGRAM, "Alt+F4", "3000 key alt+f4\n", std::nullopt},
      // EXIT lit, then chosen.
      {CONDUO_PROGRAM, "the title's EXIT", "5000 tap 120 283\n5400 tap 120 283\n", std::nullopt},
      {CONDUO_PROGRAM, "window close", "3000 close\n", 3000},
      {CONDUO_PROGRAM, "Alt+F4", "3000 key alt+f4\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.program << ": " << c.how);
    handheld::testing::TempDir folder;
    const handheld::testing::ProgramRun run =
        handheld::testing::RunProgram(c.program, handheld::testing::ProgramRunFolders(folder.path()), c.script, kUntilMs);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(run.Logged(CloseAt(kUntilMs))) << "the game did not end before --until";
    if (c.closeAt) {
      EXPECT_TRUE(run.Logged(CloseAt(*c.closeAt)));
    }
  }
}

}  // namespace
