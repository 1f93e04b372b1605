// Whole-degree cosines and sines for the world's rotations and arcs, from the shell's
// table. Angles come from script data and may be negative or past a turn (a fan of shots
// rotated by -6 degrees); they are brought into 0 to 359 first, so that no lookup reads
// outside the table or takes a cosine for a sine.
#pragma once

#include <cstdint>

#include "shooter/shell/sine_cosine_table.h"

namespace korvane {

constexpr std::int32_t NormalizeDegrees(std::int32_t degrees) { return ((degrees % 360) + 360) % 360; }

inline std::int32_t CosDeg(std::int32_t degrees) { return CosineOf(NormalizeDegrees(degrees)); }
inline std::int32_t SinDeg(std::int32_t degrees) { return SineOf(NormalizeDegrees(degrees)); }

}  // namespace korvane
