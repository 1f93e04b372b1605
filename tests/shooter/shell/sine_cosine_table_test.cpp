#include "shooter/shell/sine_cosine_table.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(SineCosineTable, SpotValuesTruncatedTowardZero) {
  FillSineCosineTable();
  struct Spot {
    int degrees;
    int cosine;
    int sine;
  };
  const Spot spots[] = {{0, 32768, 0},      {30, 28377, 16383}, {45, 23170, 23170}, {90, 0, 32767},
                        {180, -32767, 0},   {270, 0, -32767},   {359, 32763, -571}};
  for (const Spot& s : spots) {
    EXPECT_EQ(CosineOf(s.degrees), s.cosine) << s.degrees;
    EXPECT_EQ(SineOf(s.degrees), s.sine) << s.degrees;
  }
  // The angle is rounded to single precision first: a double-precision angle gives 20174.
  EXPECT_EQ(CosineOf(52), 20173);
  EXPECT_EQ(gSineCosineTable[360 + 90], 32767);
}

}  // namespace
}  // namespace korvane
