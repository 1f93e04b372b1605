// The picture program run headless from its command line: its screenshot shows the keyed,
// mirrored and scaled sprites, the text and the shapes where they belong.
#include <string>
#include <vector>

#include "handheld/program.h"
#include "picture_program/picture_scene.h"
#include "support/headless_device.h"
#include "support/screenshot.h"

namespace handheld::testing {
namespace {

using namespace picture_scene;

std::uint32_t Xrgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

class PictureProgram : public ::testing::Test {
 protected:
  // Runs the program headless and reads its screenshot at 100 ms.
  bool Shoot() {
    std::string data = (folder_.path() / "data").string();
    std::string shots = folder_.path().string();
    std::vector<std::string> arguments = {"gdi_picture", "--headless", "--data-dir", data,  "--until",
                                          "300",         "--shot-at",  "100",       "--shot-dir", shots};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    ProgramInfo program{"gdi_picture", nullptr, picture_scene::WinMain};
    if (RunProgram(static_cast<int>(argv.size()), argv.data(), program) != 0) return false;

    shot_ = ReadScreenshot(folder_.path() / "gdi_picture-100.png");
    return shot_.width != 0;
  }
  std::uint32_t At(int x, int y) const { return shot_.At(x, y); }
  int Count(const RECT& r, COLORREF colour) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) n += At(x, y) == Xrgb(colour);
    }
    return n;
  }

  TempDir folder_;
  Screenshot shot_;
};

TEST_F(PictureProgram, ScreenshotShowsSpritesTextAndShapes) {
  ASSERT_TRUE(Shoot());
  ASSERT_EQ(shot_.width, 240);
  ASSERT_EQ(shot_.height, 320);
  const std::uint32_t background = Xrgb(kBackground);
  // Keyed: the top two rows show the background; left half red, right half yellow.
  EXPECT_EQ(At(kKeyed.x + 3, kKeyed.y + 1), background);
  EXPECT_EQ(At(kKeyed.x + 3, kKeyed.y + 2), Xrgb(kRed));
  EXPECT_EQ(At(kKeyed.x + 12, kKeyed.y + 8), Xrgb(kYellow));
  // Mirrored: yellow on the left, red on the right.
  EXPECT_EQ(At(kMirrored.x + 3, kMirrored.y + 8), Xrgb(kYellow));
  EXPECT_EQ(At(kMirrored.x + 12, kMirrored.y + 8), Xrgb(kRed));
  // Scaled twice: four keyed rows, then the halves 16 pixels wide.
  EXPECT_EQ(At(kScaled.x + 3, kScaled.y + 3), background);
  EXPECT_EQ(At(kScaled.x + 15, kScaled.y + 4), Xrgb(kRed));
  EXPECT_EQ(At(kScaled.x + 16, kScaled.y + 4), Xrgb(kYellow));
  EXPECT_EQ(At(kScaled.x + 31, kScaled.y + 31), Xrgb(kYellow));
  EXPECT_EQ(At(kScaled.x + 32, kScaled.y + 31), background);
  // Text in white: in the title's line and in the wrapped block, nothing outside them.
  EXPECT_GT(Count(kTitle, kWhite), 40);
  EXPECT_GT(Count(kWrapped, kWhite), 80);
  EXPECT_EQ(Count(RECT{0, 80, 240, 90}, kWhite), 0);
  // Rectangle: white outline on its edge pixels, green inside; the right and bottom are
  // exclusive.
  EXPECT_EQ(At(kBox.left, kBox.top), Xrgb(kWhite));
  EXPECT_EQ(At(kBox.right - 1, kBox.bottom - 1), Xrgb(kWhite));
  EXPECT_EQ(At(kBox.right, kBox.bottom - 1), background);
  EXPECT_EQ(At((kBox.left + kBox.right) / 2, (kBox.top + kBox.bottom) / 2), Xrgb(kGreen));
  // Ellipse: magenta centre, white rim, the box's corners untouched.
  EXPECT_EQ(At((kDisc.left + kDisc.right) / 2, (kDisc.top + kDisc.bottom) / 2), Xrgb(kMagenta));
  EXPECT_EQ(At((kDisc.left + kDisc.right) / 2, kDisc.top), Xrgb(kWhite));
  EXPECT_EQ(At(kDisc.left, kDisc.top), background);
  // The RGB565 section, stretched: cyan.
  EXPECT_EQ(At(kSixteenBit.left + 20, kSixteenBit.top + 20), Xrgb(kCyan));
}

}  // namespace
}  // namespace handheld::testing
