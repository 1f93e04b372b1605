// The head-up display: score digits, extra lives, hearts, the gun and the time, probed on
// the window by the pictures they should show.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/common_sheet.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

using namespace common_sheet;

// Checks the display by setting fields of g, calling a draw or update function and comparing
// places on the window with rectangles of the common sheet or with the bare background. Digits lie
// side by side on the sheet, so digit d starts d widths along. The fixture enters stage 1 first,
// and g.reloadCorner decides which side the score, hearts and gun take.
SheetRect SmallDigit(int d) { return {kSmallDigitsX + kSmallDigitSize * d, kSmallDigitsY, kSmallDigitSize, kSmallDigitSize}; }
SheetRect LargeDigit(int d) { return {kLargeDigitW * d, kLargeDigitsY, kLargeDigitW, kLargeDigitH}; }

class HudTest : public GalleryTest {
 protected:
  HudTest() { StartAndPlay(1); }
  // The six digit cells of the score at x0: each the digit given, or background for -1.
  void ExpectScoreCells(int x0, const std::vector<int>& cells) {
    // Cells run from the most significant digit on the left, 9 pixels apart. Testing the blank
    // ones for background also catches digits left over from an earlier, longer score.
    for (int i = 0; i < 6; ++i) {
      const int x = x0 + 9 * i;
      if (cells[static_cast<std::size_t>(i)] < 0) {
        EXPECT_TRUE(ShowsBackground(x, 11, 9, 9)) << "cell " << i;
      } else {
        EXPECT_TRUE(ShowsCommon(SmallDigit(cells[static_cast<std::size_t>(i)]), x, 11)) << "cell " << i;
      }
    }
  }
};

TEST_F(HudTest, TheScoreSkipsLeadingZerosAndAlwaysShowsItsUnits) {
  struct Case {
    int score;
    std::vector<int> cells;
  };
  const std::vector<Case> cases{
      {0, {-1, -1, -1, -1, -1, 0}},
      {5, {-1, -1, -1, -1, -1, 5}},
      {123456, {1, 2, 3, 4, 5, 6}},
      {1050, {-1, -1, 1, 0, 5, 0}},
      {-870, {-1, -1, -1, -1, -1, 0}},          // a negative score shows 0
      {12345678, {9, 9, 9, 9, 9, 9}},           // past six digits the display stays full
  };
  // 5 is the value the counter rests at once the five extra lives are given, so even 12345678 adds
  // none.
  g.nextExtraLife = 5;  // no extra lives in the way
  for (const Case& c : cases) {
    g.score = c.score;
    DrawScore(2);
    ExpectScoreCells(9, c.cells);
  }
}

TEST_F(HudTest, TheScoreMovesToTheTopRightWhenTheGunIsTopLeft) {
  g.nextExtraLife = 5;
  g.score = 42;
  g.reloadCorner = 1;
  UpdateScore();
  EXPECT_TRUE(ShowsCommon(kScoreLabel, 194, 1));
  // Label and digits move together by 172 pixels: 22 to 194 and 9 to 181.
  ExpectScoreCells(181, {-1, -1, -1, -1, 4, 2});
  g.reloadCorner = 2;
  UpdateScore();
  EXPECT_TRUE(ShowsCommon(kScoreLabel, 22, 1));
  ExpectScoreCells(9, {-1, -1, -1, -1, 4, 2});
}

TEST_F(HudTest, ExtraLivesComeOnePerCallAboveEachThresholdAndFiveAtMost) {
  g.lives = 3;
  // The threshold itself gives nothing; the score has to pass it, as 10001 does.
  g.score = 10000;
  UpdateScore();
  EXPECT_EQ(g.lives, 3);
  g.score = 10001;
  UpdateScore();
  EXPECT_EQ(g.lives, 4);
  EXPECT_EQ(g.nextExtraLife, 1);
  g.score = 95000;  // past every threshold at once: still one a call
  UpdateScore();
  EXPECT_EQ(g.lives, 5);
  // The first three calls raise lives from 5 to 8 and the counter to 5; the other three must
  // change nothing. That makes five bonuses in all, matching the sound count.
  for (int i = 0; i < 6; ++i) UpdateScore();
  EXPECT_EQ(g.lives, 8);
  EXPECT_EQ(g.nextExtraLife, 5);
  std::vector<int> sounds = TakeSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundId::Bonus), 5);
}

TEST_F(HudTest, HeartsGrowRightwardsOrFromTheRightWhenTheGunIsBottomLeft) {
  g.lives = 3;
  g.reloadCorner = 2;
  DrawLives();
  for (int x : {7, 25, 43}) EXPECT_TRUE(ShowsCommon(kHeart, x, 277)) << x;
  // Hearts are 18 pixels apart, so a fourth would stand at 7 + 3 * 18 = 61.
  EXPECT_TRUE(ShowsBackground(61, 277, 16, 11));
  g.reloadCorner = 4;
  DrawLives();
  for (int x : {217, 199, 181}) EXPECT_TRUE(ShowsCommon(kHeart, x, 277)) << x;
}

TEST_F(HudTest, TheGunSitsInTheReloadCornerRightAlignedOnTheRight) {
  struct Case {
    int corner;
    int count;
    int firstX;
    int y;
  };
  // Cartridges are 7 pixels apart. On the right, six start at 199 and three at 199 + 3 * 7 = 220,
  // so the last one is at 234 either way.
  for (const Case& c : std::vector<Case>{{1, 6, 0, 1}, {2, 3, 220, 1}, {3, 6, 199, 274}, {4, 2, 0, 274}}) {
    g.reloadCorner = c.corner;
    DrawBullets(c.count);
    for (int i = 0; i < c.count; ++i) {
      EXPECT_TRUE(ShowsCommon(kCartridge, c.firstX + 7 * i, c.y)) << "corner " << c.corner << " cartridge " << i;
    }
  }
  g.reloadCorner = 2;
  // Drawing no cartridges must still clear the full gun area, from 199 to the window's right edge
  // at 240.
  DrawBullets(0);
  EXPECT_TRUE(ShowsBackground(199, 1, 41, 22));
}

TEST_F(HudTest, TheTimeLeavesOutATensDigitOfZero) {
  g.timeLeft = 30;
  DrawTimeLeft();
  EXPECT_TRUE(ShowsCommon(LargeDigit(3), 107, 2));
  EXPECT_TRUE(ShowsCommon(LargeDigit(0), 120, 2));
  // Going from 30 to 9 shows that the old 3 is erased and not merely left undrawn.
  g.timeLeft = 9;
  DrawTimeLeft();
  EXPECT_TRUE(ShowsBackground(107, 2, 12, 15));
  EXPECT_TRUE(ShowsCommon(LargeDigit(9), 120, 2));
}

}  // namespace
}  // namespace tumbalo::testing
