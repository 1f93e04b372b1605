// Cosines and sines of whole degrees scaled by 32768: the 360 cosines, then the 360 sines.
// Products with them are shifted right by 15. Entries are 32-bit: the cosine of 0 is 32768.
#pragma once

#include <cstdint>

namespace korvane {

inline constexpr int kSineOffset = 360;

extern std::int32_t gSineCosineTable[2 * kSineOffset];

// Fills the table; values are truncated toward zero, so the sine of 90 is 32767.
void FillSineCosineTable();

// `degrees` must be 0 to 359.
inline std::int32_t CosineOf(int degrees) { return gSineCosineTable[degrees]; }
inline std::int32_t SineOf(int degrees) { return gSineCosineTable[kSineOffset + degrees]; }

}  // namespace korvane
