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

}  // namespace
}  // namespace teevale2::testing
