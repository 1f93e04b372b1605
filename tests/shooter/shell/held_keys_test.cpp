// Korvane run headless with keys held down: the platform repeats them, and the screens
// that read the repeats act again while a key is held.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/headless_device.h"
#include "support/program_run.h"
#include "support/screenshot.h"

namespace {

using handheld::testing::ProgramRun;

constexpr const char* kToCraftSelect = "5000 key button-b\n12500 key button-b\n13500 key button-b\n";

// Fire held from the briefing into play: the briefing takes the press, and the key's
// repeats set fire again once play has begun.
TEST(KorvaneHeldKeys, FireHeldFromTheBriefingFiresInPlay) {
  handheld::testing::TempDir folder;
  const handheld::testing::ProgramRunFolders folders(folder.path());
  const std::string script = std::string(kToCraftSelect) + "16000 key button-b\n24000 keydown button-b\n";
  const ProgramRun run = handheld::testing::RunProgram(KORVANE_PROGRAM, folders, script, 28000);
  ASSERT_EQ(run.status, 0) << run.output;
  const auto playStarts = std::find_if(run.log.begin(), run.log.end(), [](const std::string& line) {
    return line.find("music start resource 250") != std::string::npos;
  });
  ASSERT_NE(playStarts, run.log.end()) << "play was reached";
  const long volleys = std::count_if(playStarts, run.log.end(), [](const std::string& line) {
    return line.find("sound effect channel 0") != std::string::npos;
  });
  // Play begins at about 24.1 s; a volley every other 60 ms tick until 28 s.
  EXPECT_GT(volleys, 25);
}

// A direction held on the craft select turns the carousel again once the key repeats:
// held 800 ms, it turns twice, to the third craft (its panel is red).
TEST(KorvaneHeldKeys, ADirectionHeldOnTheCraftSelectTurnsTheCarouselAgain) {
  handheld::testing::TempDir folder;
  const handheld::testing::ProgramRunFolders folders(folder.path());
  const std::string script = std::string(kToCraftSelect) + "14000 keydown right\n14800 keyup right\n";
  const ProgramRun run = handheld::testing::RunProgram(KORVANE_PROGRAM, folders, script, 16000, "15500");
  ASSERT_EQ(run.status, 0) << run.output;
  const handheld::testing::Screenshot select =
      handheld::testing::ReadScreenshot(folders.shots() / "korvane-15500.png");
  int red = 0;
  for (int y = 238; y <= 252; ++y) {
    for (int x = 145; x <= 220; ++x) red += select.r(x, y) > 90 && select.g(x, y) < 60 && select.b(x, y) < 60 ? 1 : 0;
  }
  EXPECT_GT(red, 300) << "the third craft's panel";
}

}  // namespace
