// The korvane program itself, run headless: from the maker's logo through the title menu
// to the craft select, as screenshots show them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/headless_device.h"
#include "support/program_run.h"
#include "support/screenshot.h"

namespace {

using handheld::testing::Screenshot;

// Pixels of the rectangle for which `ink` holds.
template <typename Ink>
int Count(const Screenshot& p, int x0, int y0, int x1, int y1, Ink ink) {
  int count = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) count += ink(p.r(x, y), p.g(x, y), p.b(x, y)) ? 1 : 0;
  }
  return count;
}

TEST(KorvaneProgram, HeadlessRunFromTheLogoToTheCraftSelect) {
  handheld::testing::TempDir folder;
  const handheld::testing::ProgramRunFolders folders(folder.path());
  // The logo ends by itself; fire skips the story, brings up the menu and starts a game.
  std::string script;
  for (int ms : {5000, 12500, 13500}) {
    script += std::to_string(ms) + " keydown button-b\n" + std::to_string(ms + 100) + " keyup button-b\n";
  }
  const handheld::testing::ProgramRun run =
      handheld::testing::RunProgram(KORVANE_PROGRAM, folders, script, 16000, "1500,12300,13000,15500");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "korvn.dat"));
  auto shot = [&](int ms) {
    return handheld::testing::ReadScreenshot(folders.shots() / ("korvane-" + std::to_string(ms) + ".png"));
  };

  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  auto gold = [](int r, int g, int b) { return r > 200 && g > 120 && b < 120; };
  auto blue = [](int r, int g, int b) { return b > 150 && r < 150 && g < 220; };
  const Screenshot logo = shot(1500);
  ASSERT_EQ(logo.width, 240);
  ASSERT_EQ(logo.height, 320);
  EXPECT_GT(Count(logo, 30, 186, 210, 220, [](int r, int g, int b) { return r > 200 && g > 200 && b > 150; }), 300)
      << "the maker's name";
  // The title before the menu: the logotype risen to the top, "Press Any Key" blinking.
  const Screenshot title = shot(12300);
  EXPECT_GT(Count(title, 0, 7, 239, 49, white), 300) << "the logotype at the top";
  // The menu: six captions in gold.
  const Screenshot menu = shot(13000);
  for (int k = 0; k < 6; ++k) {
    if (k == 0) continue;  // the selected item blinks
    EXPECT_GT(Count(menu, 60, 121 + 29 * k, 180, 143 + 29 * k, gold), 40) << "menu item " << k;
  }
  // The craft select: the title band, the front craft in blue, its panel.
  const Screenshot select = shot(15500);
  EXPECT_GT(Count(select, 0, 11, 239, 33, gold), 150) << "SELECT YOUR CRAFT";
  EXPECT_GT(Count(select, 75, 80, 164, 230, blue), 800) << "the blue craft at the front";
}

}  // namespace
