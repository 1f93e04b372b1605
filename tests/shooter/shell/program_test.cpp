// The korvane program itself, run headless: it starts on the showcase screen and a
// screenshot shows text in the three fonts and the primitives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_device.h"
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

TEST(KorvaneProgram, HeadlessScreenshotShowsTheFontsAndPrimitives) {
  handheld::testing::TempDir folder;
  const std::string command = std::string(KORVANE_PROGRAM) + " --headless --data-dir " +
                              (folder.path() / "data").string() + " --until 1500 --shot-at 1000 --shot-dir " +
                              folder.path().string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "korvn.dat"));
  const Screenshot shot = handheld::testing::ReadScreenshot(folder.path() / "korvane-1000.png");
  ASSERT_EQ(shot.width, 240);
  ASSERT_EQ(shot.height, 320);

  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  auto gold = [](int r, int g, int b) { return r > 200 && g > 120 && b < 170; };
  auto blueWhite = [](int r, int g, int b) { return b > 200 && g > 90 && r > 40; };
  EXPECT_GT(Count(shot, 71, 8, 168, 16, blueWhite), 60) << "large font title";
  EXPECT_GT(Count(shot, 16, 84, 223, 91, gold), 200) << "normal font alphabet";
  EXPECT_GT(Count(shot, 8, 110, 187, 117, white), 150) << "small font line";
  // Orange box, green triangle, dark navy at the top of the gradient.
  EXPECT_GT(shot.r(20, 160), 200);
  EXPECT_LT(shot.g(20, 160), 100);
  EXPECT_GT(shot.g(200, 185), 200);
  EXPECT_LT(shot.r(200, 185), 30);
  EXPECT_LT(shot.r(1, 1) + shot.g(1, 1), 30);
}

}  // namespace
