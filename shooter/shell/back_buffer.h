// The frame the shooter composes each tick: 240 x 320 RGB565 pixels in memory, copied to
// the display after the tick. Also the colour arithmetic every drawing routine shares.
#pragma once

#include <cstdint>

namespace korvane {

inline constexpr int kScreenWidth = 240;
inline constexpr int kScreenHeight = 320;
inline constexpr int kScreenPixels = kScreenWidth * kScreenHeight;

// Pictures mark their transparent pixels with pure red.
inline constexpr std::uint16_t kKeyColor = 0xF800;
inline constexpr std::uint16_t kWhite = 0xFFFF;

// Row-major, 240 pixels a row; red in bits 11-15, green 5-10, blue 0-4.
extern std::uint16_t gBackBuffer[kScreenPixels];

// Half of each channel of both colours added: a 50% mix that cannot overflow a channel.
constexpr std::uint16_t Blend50(std::uint16_t source, std::uint16_t destination) {
  return static_cast<std::uint16_t>(((source >> 1) & 0x7BEF) + ((destination >> 1) & 0x7BEF));
}

// The 50% mix with white.
constexpr std::uint16_t Lighten(std::uint16_t destination) {
  return static_cast<std::uint16_t>(((destination >> 1) & 0x7BEF) + 0x7BEF);
}

}  // namespace korvane
