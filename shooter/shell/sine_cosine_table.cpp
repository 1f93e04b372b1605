#include "shooter/shell/sine_cosine_table.h"

#include <bit>
#include <cmath>

namespace korvane {

std::int32_t gSineCosineTable[2 * kSineOffset];

void FillSineCosineTable() {
  // The angle is worked in single precision with this rounding of pi, as the table's
  // values were first made; only the cosine and sine themselves are in double precision.
  const float pi = std::bit_cast<float>(0x40490FD8u);
  for (int i = 0; i < kSineOffset; ++i) {
    const float angle = static_cast<float>(i) * pi / 180.0f;
    gSineCosineTable[i] = static_cast<std::int32_t>(std::cos(static_cast<double>(angle)) * 32768.0);
    gSineCosineTable[kSineOffset + i] = static_cast<std::int32_t>(std::sin(static_cast<double>(angle)) * 32768.0);
  }
}

}  // namespace korvane
