// The volcano stages' fliers and meteor cross the head-up display: once one has flown
// through the score, the time or the hearts and gone, the display shows again whole.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gallery/shell/common_sheet.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/meteor_shot_stage.h"
#include "gallery/stages/volcano_birds_stage.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

using namespace common_sheet;

SheetRect SmallDigit(int d) { return {kSmallDigitsX + kSmallDigitSize * d, kSmallDigitsY, kSmallDigitSize, kSmallDigitSize}; }
SheetRect LargeDigit(int d) { return {kLargeDigitW * d, kLargeDigitsY, kLargeDigitW, kLargeDigitH}; }

struct Crossing {
  const char* name;
  int code;
  std::function<void()> place;  // puts the object in its path
  std::function<bool()> gone;   // true once it has left the screen and been erased
  int steps;                    // most steps it may take
  std::function<void()> step;
};

const std::vector<Crossing>& Crossings() {
  static const std::vector<Crossing> rows{
      {"a small bird across the score",
       32,
       [] { VolcanoBirdsStage::fliers[0] = {10, 90, 3, 9, 0, 13, 17, 124, 420, 0, 0}; },
       [] { return VolcanoBirdsStage::fliers[0].state == 0; },
       30,
       VolcanoBirdsStage::Step},
      {"a fire beast falling through the hearts",
       32,
       [] { VolcanoBirdsStage::fliers[0] = {3, 10, 230, 0, 0, 34, 30, 172, 416, 0, 0}; },
       [] { return VolcanoBirdsStage::fliers[0].state == 0; },
       10,
       VolcanoBirdsStage::Step},
      {"the meteor climbing out over the score and the time",
       33,
       [] { MeteorShotStage::meteor = {1, 140, 30, 0, 420, 31, 23, 0, 0}; },
       [] { return MeteorShotStage::meteor.y + MeteorShotStage::meteor.height < 0; },
       30,
       MeteorShotStage::Step},
  };
  return rows;
}

void PrintTo(const Crossing& row, std::ostream* out) { *out << row.name; }

class HudCrossingTest : public GalleryTest, public ::testing::WithParamInterface<Crossing> {};

TEST_P(HudCrossingTest, TheDisplayShowsWholeOnceTheObjectHasPassed) {
  const Crossing& row = GetParam();
  StartAndPlay(row.code);
  g.nextExtraLife = 5;
  g.score = 1250;
  UpdateScore();
  g.timeLeft = 13;
  TickCountdown();  // shows 13, leaves 12
  g.lives = 3;
  row.place();
  int steps = 0;
  while (!row.gone() && steps < row.steps) {
    row.step();
    ++steps;
  }
  row.step();  // the erase after the last drawing
  ASSERT_TRUE(row.gone()) << row.name;
  EXPECT_TRUE(ShowsCommon(kScoreLabel, 22, 1)) << row.name;
  const int digits[] = {1, 2, 5, 0};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(ShowsCommon(SmallDigit(digits[i]), 9 + 9 * (2 + i), 11)) << row.name << " " << i;
  EXPECT_TRUE(ShowsCommon(LargeDigit(1), 107, 2)) << row.name;
  EXPECT_TRUE(ShowsCommon(LargeDigit(3), 120, 2)) << row.name;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ShowsCommon(kHeart, 7 + 18 * i, 277)) << row.name << " heart " << i;
}

INSTANTIATE_TEST_SUITE_P(VolcanoStages, HudCrossingTest, ::testing::ValuesIn(Crossings()),
                         [](const ::testing::TestParamInfo<Crossing>& info) { return "Row" + std::to_string(info.index); });

}  // namespace
}  // namespace tumbalo::testing
