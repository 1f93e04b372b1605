// The head-up display: the health bar's segments, the stage title typing itself, and the
// status texts' counter and caption zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/world/hud.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/play_pictures.h"
#include "fixture_pictures.h"

namespace korvane::testing {
namespace {

class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    Clear();
    gPlayView = {};
    gGameProgress = {};
    gPlayerShip = PlayerShip{};
    gFrameCounter = 0;
    gTextCounter = 0;
    // Solid glyphs: every character the font knows draws a full white cell.
    const std::vector<std::uint16_t> strip(8 * 36 * 8, kWhite);
    SetUpFont(gNormalFont, strip.data(), 8, 8, 36, gBackBuffer, kScreenWidth, kScreenHeight);
    gNormalFont.keyColor = 0;
    const std::vector<std::uint16_t> large(14 * 36 * 9, kWhite);
    SetUpFont(gLargeFont, large.data(), 14, 9, 36, gBackBuffer, kScreenWidth, kScreenHeight);
    gLargeFont.keyColor = kKeyColor;
  }
  ~HudTest() override {
    FreeFontPixels(gNormalFont);
    FreeFontPixels(gLargeFont);
    gPlayView = {};
    gFrameCounter = 0;
    gTextCounter = 0;
    gPlayerShip = PlayerShip{};
  }
  static void Clear() { std::fill(std::begin(gBackBuffer), std::end(gBackBuffer), std::uint16_t{0}); }
  static std::uint16_t At(int x, int y) { return gBackBuffer[y * kScreenWidth + x]; }
  static int Lit() {
    return static_cast<int>(std::count(std::begin(gBackBuffer), std::end(gBackBuffer), kWhite));
  }
};

TEST_F(HudTest, HealthShowsOneSegmentPerTwentyPointsBegunUpToFive) {
  const std::int32_t points[] = {100, 81, 80, 61, 21, 20, 1, 0, -30, 5000};
  const std::int32_t segments[] = {5, 5, 4, 4, 2, 1, 1, 0, 0, 5};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(HealthSegments(points[i]), segments[i]) << points[i];
}

TEST_F(HudTest, TheHealthBarDrawsFramedSegmentsInTheirColours) {
  gPlayerShip.hitPoints = 41;  // three segments
  DrawHealthBar();
  EXPECT_EQ(At(75, 7), 0x2945);   // the frame
  EXPECT_EQ(At(80, 8), 0xFFE5);   // the highlight along the top
  EXPECT_EQ(At(80, 12), 0xF945);  // segment colours, left to right
  EXPECT_EQ(At(94, 12), 0xFB25);
  EXPECT_EQ(At(108, 12), 0xFD05);
  EXPECT_EQ(At(108, 16), 0x2945);
  EXPECT_EQ(At(122, 12), 0);  // no fourth
}

TEST_F(HudTest, TheStageTitleTypesOneCharacterATickAndGoesAfterTick60) {
  gGameProgress.stageIndex = 0;
  // "    stage 1 ..." : four spaces, then the letters.
  gFrameCounter = 4;
  DrawStageIntro();
  EXPECT_EQ(Lit(), 0);
  gFrameCounter = 5;
  DrawStageIntro();
  EXPECT_EQ(Lit(), 64);
  EXPECT_EQ(At(60 + 4 * 8, 115), kWhite);
  Clear();
  gFrameCounter = 60;  // past the title's end: the whole title and nothing more
  DrawStageIntro();
  const int whole = Lit();
  EXPECT_EQ(whole, 64 * 27);  // its 27 letters and digits
  Clear();
  gFrameCounter = 61;
  DrawStageIntro();
  EXPECT_EQ(Lit(), 0);
}

TEST_F(HudTest, TheStatusCounterStopsAt81) {
  gPlayView.status = kStageClear;
  for (int i = 0; i < 200; ++i) DrawStatusText();
  EXPECT_EQ(gTextCounter, 81);
}

TEST_F(HudTest, TheStageClearTextTypesItselfAndStopsAtItsEnd) {
  gPlayView.status = kStageClear;
  gTextCounter = 19;  // n = 20: the blank first line, two line feeds and "   S"
  DrawStatusText();
  EXPECT_EQ(Lit(), 14 * 9);
  EXPECT_EQ(At(10 + 3 * 14, 32 + 2 * (9 + 5)), kWhite);
  Clear();
  gTextCounter = 80;  // far past the 61 characters: the whole text, nothing beyond it
  DrawStatusText();
  EXPECT_EQ(Lit(), 14 * 9 * 27);  // its letters
}

TEST_F(HudTest, TheGameOverCaptionShrinksOntoItsSizeOver14Ticks) {
  EXPECT_EQ(CaptionZoom(61), 448);
  EXPECT_EQ(CaptionZoom(74), 32);
  EXPECT_EQ(CaptionZoom(75), 0);
  EXPECT_EQ(CaptionZoom(81), 0);

  FixturePictures device({{597, 128, 23, 0x07E0}});
  LoadCommonPictures();
  ASSERT_NE(CommonPicture(597).pixels, nullptr);
  gPlayView.status = kGameOver;
  gTextCounter = 59;  // n = 60: not yet
  DrawStatusText();
  EXPECT_EQ(std::count(std::begin(gBackBuffer), std::end(gBackBuffer), 0x07E0), 0);
  gTextCounter = 79;  // n = 80: at its natural size at (56, 135)
  DrawStatusText();
  EXPECT_EQ(std::count(std::begin(gBackBuffer), std::end(gBackBuffer), 0x07E0), 128 * 23);
  EXPECT_EQ(At(56, 135), 0x07E0);
  EXPECT_EQ(At(183, 157), 0x07E0);
  Clear();
  gTextCounter = 60;  // n = 61: zoomed 448 wider, over the whole screen
  DrawStatusText();
  EXPECT_EQ(std::count(std::begin(gBackBuffer), std::end(gBackBuffer), 0x07E0), 240 * (448 / 6 + 23));
}

TEST_F(HudTest, EveryStageHasATitleThatNamesIt) {
  const std::u16string names[] = {u"The Sea of Enemies", u"The Battle Canyon", u"The City of Hope",
                                  u"The Atmosphere",     u"The Astroid Zone",  u"Near Jupiter",
                                  u"Inner The Fortress", u"The Last Boss"};
  for (std::int32_t stage = 0; stage < 8; ++stage) {
    EXPECT_NE(std::u16string(StageTitle(stage)).find(names[stage]), std::u16string::npos);
  }
  EXPECT_EQ(StageTitle(8), nullptr);
  EXPECT_EQ(std::u16string(kStageClearText).size(), 61u);
}

}  // namespace
}  // namespace korvane::testing
