/*
 * Checks how the back buffer reaches the display. The copy is first tried on plain heap buffers
 * laid out as differently turned displays are, each layout giving its pitches and its own formula
 * for where a pixel must land. The full present then runs in a started game and is read back from
 * the headless frame, with the cases in which nothing new may be shown.
 */
#include "shooter/shell/display.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/device.h"
#include "handheld/gapi.h"
#include "shell_fixture.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/game_window.h"

namespace korvane {
namespace {

// A back buffer whose every pixel says where it is.
void FillWithPositions() {
  // The values run from 0 to 319 * 7 + 239 * 3 = 2950, so a pixel the copy missed, still 0xFFFF,
  // cannot pass for a copied one.
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) gBackBuffer[y * kScreenWidth + x] = static_cast<std::uint16_t>(y * 7 + x * 3);
  }
}

struct Orientation {
  const char* name;
  // The pitches count bytes and may be negative, while origin and place count 16-bit pixels: a
  // yPitch of 480 moves 240 pixels.
  int xPitch;
  int yPitch;
  std::size_t origin;                  // pixel (0, 0) in the display buffer
  std::size_t (*place)(int x, int y);  // where pixel (x, y) lands
};

TEST(PresentBackBuffer, FollowsTheDisplaysPitches) {
  const Orientation orientations[] = {
      {"portrait", 2, 480, 0, [](int x, int y) { return std::size_t(y * 240 + x); }},
      {"turned left", -640, 2, 239 * 320, [](int x, int y) { return std::size_t((239 - x) * 320 + y); }},
      {"turned right", 640, -2, 319, [](int x, int y) { return std::size_t(x * 320 + 319 - y); }},
      {"upside down", -2, -480, 76799, [](int x, int y) { return std::size_t(76799 - y * 240 - x); }},
      {"padded rows", 2, 512, 0, [](int x, int y) { return std::size_t(y * 256 + x); }},
  };
  FillWithPositions();
  for (const Orientation& o : orientations) {
    std::vector<std::uint16_t> display(256 * 320, 0xFFFF);
    CopyBackBufferTo(display.data() + o.origin, o.xPitch, o.yPitch);
    for (int y = 0; y < kScreenHeight; y += 7) {
      for (int x = 0; x < kScreenWidth; x += 5) {
        ASSERT_EQ(display[o.place(x, y)], gBackBuffer[y * kScreenWidth + x]) << o.name << " " << x << "," << y;
      }
    }
    // The sampled grid ends at (235, 315), so the far corner is checked on its own.
    EXPECT_EQ(display[o.place(239, 319)], gBackBuffer[kScreenPixels - 1]) << o.name;
  }
}

class PresentTest : public testing::ShellTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartUp(Instance(), SW_SHOW)); }
  std::uint32_t Shown(int x, int y) {
    return backend().Frame()[static_cast<std::size_t>(y * backend().FrameWidth() + x)];
  }
};

TEST_F(PresentTest, ShowsTheFrameOnlyOnASixteenBitDisplay) {
  std::fill(std::begin(gBackBuffer), std::end(gBackBuffer), kWhite);
  gBackBuffer[5 * kScreenWidth + 7] = 0x0000;
  PresentBackBuffer();
  ASSERT_EQ(backend().FrameWidth(), 240);
  EXPECT_EQ(Shown(0, 0), 0xFFFFFFu);
  EXPECT_EQ(Shown(7, 5), 0x000000u);
  EXPECT_EQ(Shown(239, 319), 0xFFFFFFu);

  gDisplayProperties.cBPP = 8;
  // Black replaces the white frame in the back buffer, so white still showing means the display
  // was left alone.
  std::fill(std::begin(gBackBuffer), std::end(gBackBuffer), 0x0000);
  PresentBackBuffer();
  EXPECT_EQ(Shown(0, 0), 0xFFFFFFu) << "an 8-bit display gets nothing";
}

TEST_F(PresentTest, NothingWhileTheDisplayIsSuspended) {
  GXSuspend();
  const int presents = backend().PresentCount();
  PresentBackBuffer();
  EXPECT_EQ(backend().PresentCount(), presents);
  GXResume();
}

}  // namespace
}  // namespace korvane
