// The wind panel's arrow and draw, and the status strip's figures.
#include "handheld/crt.h"
#include "panels_fixture.h"

namespace teevale2::testing {
namespace {

TEST(WindArrow, StrengthLevelsAndDirectionIndexes) {
  struct Case {
    float strength;
    int level;
  } levels[] = {{0, 0}, {0.16f, 0}, {0.17f, 1}, {0.5f, 3}, {0.99f, 5}, {1.0f, 5}};
  for (const Case& c : levels) EXPECT_EQ(WindPanel::StrengthLevel(c.strength), c.level) << c.strength;
  // Index d shows the wind blowing toward (360 - 45 d); directions outside 0 to 359 wrap.
  struct Direction {
    int degrees;
    int index;
  } directions[] = {{0, 0}, {44, 0}, {45, 7}, {90, 6}, {180, 4}, {315, 1}, {359, 1}, {360, 0}, {-45, 1}, {765, 7}};
  for (const Direction& d : directions) EXPECT_EQ(WindPanel::DirectionIndex(d.degrees), d.index) << d.degrees;
  char name[12];
  WindPanel::ArrowName(name, 0, 0);
  EXPECT_STREQ(name, "wx0000.txr");
  WindPanel::ArrowName(name, 5, 7);
  EXPECT_STREQ(name, "w50007.txr");
}

class WindStatusTest : public PanelsTest {};

TEST_F(WindStatusTest, NewWindDrawsDirectionTwiceThenStrength) {
  handheld::crt::srand(77);
  const int first = handheld::crt::rand(), second = handheld::crt::rand(), third = handheld::crt::rand();
  handheld::crt::srand(77);
  wind->NewWind();
  EXPECT_EQ(wind->direction, (first * 359 / 32767 + second * 359 / 32767) % 360);
  EXPECT_FLOAT_EQ(wind->strength, static_cast<float>(third / 32767.0));
  // The engine flies the ball in the same wind.
  EXPECT_EQ(gInputs.windDirection, wind->direction);
  EXPECT_EQ(gInputs.windStrength, wind->strength);
}

// The box keeps its corner in both layouts (it draws with the panel shift off), and the
// arrow lies 14 rows below its own place.
TEST_F(WindStatusTest, DrawsTheBoxAndTheArrowOfTheWindUnshifted) {
  for (bool land : {false, true}) {
    Landscape(land);
    wind->direction = 45;
    wind->strength = 1.0f;
    display().panelXShift = 1;
    wind->DrawBackground(display());
    EXPECT_EQ(display().panelXShift, 1) << "the shift is put back";
    EXPECT_EQ(View(3, 3), Crafted(kInkWindBox)) << land;
    EXPECT_EQ(View(10, 16), Crafted(100 + 8 * 5 + 7)) << land;
    EXPECT_EQ(View(10, 15), Crafted(kInkWindBox)) << land;
  }
}

TEST_F(WindStatusTest, FiguresFollowTheModeOfTheRound) {
  Round();
  app().holeIndex = 4;
  data().seats[0].strokes[4] = 2;
  data().seats[0].lastYards = 187;
  PlaceBall(0, 1000 - 3.5f * 123.6f);  // 123.6 yards short of the pin
  StatusPanel::Figures f = status->CurrentFigures();
  EXPECT_EQ(f.hole, 5);
  EXPECT_EQ(f.par, par_[4]);
  EXPECT_EQ(f.stroke, 3);
  EXPECT_EQ(f.yardsToPin, 123);
  EXPECT_EQ(f.length, yards_[4]);
  gInputs.gameMode = kModePractice;  // the driving range: the last drive
  EXPECT_EQ(status->CurrentFigures().length, 187);
  gInputs.practiceKind = 1;  // the putting green: the distance to the pin
  EXPECT_EQ(status->CurrentFigures().length, 123);
}

// In practice the hole, par, stroke and distance show placeholders; the length does not.
TEST_F(WindStatusTest, PracticeShowsPlaceholdersForAllButTheLength) {
  Round();
  app().holeIndex = 0;
  status->lie = kBunker;
  for (int mode : {kModeNormal, kModePractice}) {
    gInputs.gameMode = mode;
    FillBack(0);
    status->DrawBackground(display());
    const bool practice = mode == kModePractice;
    // The hole's "1" (font 0) or the placeholder at (91, 297); the par at (176, 297).
    EXPECT_EQ(View(91 + 3, 297), practice ? Crafted(40) : Crafted(2)) << mode;
    EXPECT_EQ(View(176, 297), practice ? Crafted(40) : Crafted(1 + par_[0])) << mode;
    EXPECT_NE(View(89 + 6, 310), Crafted(40)) << mode;
    EXPECT_EQ(display().placeholderMode, 0);
    EXPECT_EQ(View(3, 293), Crafted(70 + kBunker));
  }
}

TEST_F(WindStatusTest, LandscapeUsesItsOwnStripAndMovedFigures) {
  Round();
  Landscape(true);
  app().holeIndex = 0;
  FillBack(0);
  display().panelXShift = 1;
  status->DrawBackground(display());
  // The hole's "1" at (28, 297) lands at (108, 217); the lie icon at (3, 213).
  EXPECT_EQ(View(108 + 3, 217), Crafted(2));
  EXPECT_EQ(View(3, 213), Crafted(70 + kRough));
  EXPECT_EQ(View(250, 210), Crafted(kInkStatus));
}

}  // namespace
}  // namespace teevale2::testing
