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
  }
  ~HudTest() override {
    FreeFontPixels(gNormalFont);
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

TEST_F(HudTest, TheGameOverCaptionShrinksOntoItsSizeOver14Ticks) {
  EXPECT_EQ(CaptionZoom(61), 448);
  EXPECT_EQ(CaptionZoom(74), 32);
  EXPECT_EQ(CaptionZoom(75), 0);
  EXPECT_EQ(CaptionZoom(81), 0);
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
