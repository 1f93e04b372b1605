// The stage backgrounds at a fixed view: the ground stages' sky rows and bands, the
// windows into the tall and square pictures, and the last stage's falling, swaying shaft.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/sine_cosine_table.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/play_pictures.h"
#include "shooter/world/stage_background.h"
#include "shooter/world/stage_table.h"
#include "fixture_pictures.h"

namespace korvane::testing {
namespace {

using Pattern = FixturePicture::Pattern;

class BackgroundTest : public ::testing::Test {
 protected:
  BackgroundTest() {
    FillSineCosineTable();
    gPlayView = {};
    gGameProgress = {};
    ResetShaftScroll();
  }
  ~BackgroundTest() override {
    gPlayView = {};
    gGameProgress = {};
  }
  // The stage's background as a fixture of the given pattern, loaded as the stage loads it.
  void Load(std::int32_t stage, Pattern pattern) {
    const PictureSpec spec = StageFor(stage)->background;
    device_.reset();
    device_.emplace(std::vector<FixturePicture>{{spec.id, spec.width, spec.height, 0, pattern}});
    ASSERT_TRUE(LoadStageBackground(spec));
    gGameProgress.stageIndex = stage;
  }
  static std::uint16_t At(int x, int y) { return gBackBuffer[y * kScreenWidth + x]; }

 private:
  std::optional<FixturePictures> device_;
};

TEST_F(BackgroundTest, TheSeaShowsItsSkyAboveFourBandsAndAGradient) {
  Load(0, Pattern::kRows);
  gPlayView.vanishY = 155;
  gPlayView.focal = 600;
  gPlayView.panX = 200;
  const std::vector<std::int32_t> rows = {GroundBandRow(0), GroundBandRow(1), GroundBandRow(2), GroundBandRow(3),
                                          GroundBandRow(4)};
  EXPECT_EQ(rows, (std::vector<std::int32_t>{159, 162, 168, 179, 212}));
  DrawStageBackground();
  // The sky's bottom rows stand above the first band: screen row n shows row 262 - 159 + n.
  EXPECT_EQ(At(0, 0), 103);
  EXPECT_EQ(At(239, 152), 255);
  EXPECT_EQ(At(5, 158), (261 % 256));
  // Band 0 from 0x7D9D toward 0x651B, each channel on its own, truncating toward zero.
  EXPECT_EQ(At(0, 159), 0x7D9D);
  EXPECT_EQ(At(0, 160), 0x7D9D);
  EXPECT_EQ(At(239, 161), 0x757D);
  // A band's last row is the next band's first, in the next band's colour.
  EXPECT_EQ(At(0, 162), 0x651B);
  EXPECT_EQ(At(0, 168), 0x5479);
  EXPECT_EQ(At(0, 179), 0x4396);
  // The ground gradient from 0x32B3 runs down to the bottom row, toward 0x0007.
  EXPECT_EQ(At(0, 212), 0x32B3);
  EXPECT_LT(At(0, 319) >> 11, At(0, 212) >> 11);
  EXPECT_LT((At(0, 319) >> 5) & 63, (At(0, 212) >> 5) & 63);
}

TEST_F(BackgroundTest, TheSkyScrollsSidewaysAtThreeFifthsOfThePan) {
  Load(1, Pattern::kColumns);
  gPlayView.panX = 200;
  DrawStageBackground();
  EXPECT_EQ(At(0, 10), 120);
  EXPECT_EQ(At(100, 10), 220);
  EXPECT_EQ(At(239, 10), (359 % 256));
}

struct WindowCase {
  std::int32_t stage;
  Pattern pattern;
  std::int32_t panX, panY;
  int x, y;
  std::uint16_t expected;
};

TEST_F(BackgroundTest, TheOtherStagesShowAWindowAtThePan) {
  const WindowCase cases[] = {
      {3, Pattern::kRows, 40, 440, 0, 0, 440 % 256},     {3, Pattern::kRows, 40, 5, 7, 300, 305 % 256},
      {3, Pattern::kColumns, 72, 5, 239, 0, 311 % 256}, {4, Pattern::kColumns, 100, 60, 0, 0, 100},
      {5, Pattern::kRows, 100, 113, 0, 319, 432 % 256}, {6, Pattern::kColumns, 194, 7, 239, 9, 433 % 256},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << " at " << c.x << "," << c.y);
    Load(c.stage, c.pattern);
    gPlayView.panX = c.panX;
    gPlayView.panY = c.panY;
    DrawStageBackground();
    EXPECT_EQ(At(c.x, c.y), c.expected);
  }
}

TEST_F(BackgroundTest, AViewPastThePictureShowsBlackInsteadOfReadingBeyondIt) {
  Load(4, Pattern::kColumns);
  gPlayView.panX = 300;  // columns 300 to 539 of a 440-wide picture
  gPlayView.panY = 300;
  DrawStageBackground();
  EXPECT_EQ(At(139, 0), 439 % 256);
  EXPECT_EQ(At(140, 0), 0);
  EXPECT_EQ(At(0, 139), 300 % 256);
  EXPECT_EQ(At(0, 140), 0);
}

TEST_F(BackgroundTest, TheLastStagesShaftFallsTwentyRowsAFrameAndWraps) {
  Load(7, Pattern::kRows);
  gPlayView.panX = 100;
  gPlayView.panY = 60;
  DrawStageBackground();
  // s = 420 after one frame: row (420 + 60 + n) mod 440.
  EXPECT_EQ(At(120, 0), 40);
  EXPECT_EQ(At(120, 100), 140);
  EXPECT_EQ(At(120, 319), (359 % 256));
  for (int frame = 1; frame < 22; ++frame) DrawStageBackground();
  // 22 frames: s = 440 - 440 mod 440 = 0, wrapped round once.
  EXPECT_EQ(At(120, 0), 60);
}

TEST_F(BackgroundTest, TheLastStagesRowsSwayUpToFourPixelsWithBlackFilled) {
  Load(7, Pattern::kColumns);
  gPlayView.panX = 100;
  gPlayView.panY = 60;
  DrawStageBackground();
  int leftmost = 0, rightmost = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    // A row shows columns from panX - w: find w from the middle and check the ends.
    const int w = 100 + 120 - At(120, y);
    ASSERT_GE(w, -4);
    ASSERT_LE(w, 4);
    leftmost = std::min(leftmost, w);
    rightmost = std::max(rightmost, w);
    if (w > 0) {
      EXPECT_EQ(At(w - 1, y), 0);
      EXPECT_EQ(At(w, y), 100);
    } else {
      EXPECT_EQ(At(0, y), 100 - w);
      EXPECT_EQ(At(239 + w, y), (339 % 256));
      if (w < 0) {
        EXPECT_EQ(At(239, y), 0);
      }
    }
  }
  EXPECT_EQ(leftmost, -4);
  EXPECT_EQ(rightmost, 3);  // the sine peaks at 32767, so 4 x sine >> 15 stops at 3
}

}  // namespace
}  // namespace korvane::testing
