// Colour values and the exact conversions between the pixel formats.
//
// Inside the layer a colour is 0x00RRGGBB (what the backends present). The API's COLORREF
// is 0x00BBGGRR. 16-bit pixels widen by repeating their top bits (so 0x1F becomes 0xFF
// and 0 stays 0) and narrow by dropping the low bits.
#pragma once

#include <cstdint>

namespace handheld::gdi {

using Rgb = std::uint32_t;  // 0x00RRGGBB

constexpr Rgb MakeRgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return (r << 16) | (g << 8) | b; }
constexpr std::uint32_t RedOf(Rgb c) { return (c >> 16) & 0xFF; }
constexpr std::uint32_t GreenOf(Rgb c) { return (c >> 8) & 0xFF; }
constexpr std::uint32_t BlueOf(Rgb c) { return c & 0xFF; }

constexpr Rgb FromColorRef(std::uint32_t ref) { return MakeRgb(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF); }
constexpr std::uint32_t ToColorRef(Rgb c) { return RedOf(c) | (GreenOf(c) << 8) | (BlueOf(c) << 16); }

constexpr std::uint32_t Widen5(std::uint32_t v) { return (v << 3) | (v >> 2); }
constexpr std::uint32_t Widen6(std::uint32_t v) { return (v << 2) | (v >> 4); }

constexpr Rgb From565(std::uint16_t p) {
  return MakeRgb(Widen5((p >> 11) & 0x1F), Widen6((p >> 5) & 0x3F), Widen5(p & 0x1F));
}
constexpr Rgb From555(std::uint16_t p) {
  return MakeRgb(Widen5((p >> 10) & 0x1F), Widen5((p >> 5) & 0x1F), Widen5(p & 0x1F));
}
constexpr std::uint16_t To565(Rgb c) {
  return static_cast<std::uint16_t>(((RedOf(c) >> 3) << 11) | ((GreenOf(c) >> 2) << 5) | (BlueOf(c) >> 3));
}
constexpr std::uint16_t To555(Rgb c) {
  return static_cast<std::uint16_t>(((RedOf(c) >> 3) << 10) | ((GreenOf(c) >> 3) << 5) | (BlueOf(c) >> 3));
}

// Squared distance in RGB space, used to pick the nearest colour-table entry.
constexpr std::uint32_t ColourDistance(Rgb a, Rgb b) {
  auto d = [](std::uint32_t x, std::uint32_t y) { return x > y ? x - y : y - x; };
  std::uint32_t dr = d(RedOf(a), RedOf(b));
  std::uint32_t dg = d(GreenOf(a), GreenOf(b));
  std::uint32_t db = d(BlueOf(a), BlueOf(b));
  return dr * dr + dg * dg + db * db;
}

}  // namespace handheld::gdi
