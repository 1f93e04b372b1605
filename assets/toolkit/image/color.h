// Colours as the toolkit handles them: 8 bits a channel, alpha not premultiplied.
#pragma once

#include <compare>
#include <cstdint>

namespace toolkit {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend auto operator<=>(const Rgba&, const Rgba&) = default;

  constexpr Rgb rgb() const { return Rgb{r, g, b}; }
};

constexpr Rgba Opaque(Rgb c) { return Rgba{c.r, c.g, c.b, 255}; }
inline constexpr Rgba kTransparent{0, 0, 0, 0};

// RGB565 of a colour: the high 5, 6 and 5 bits of red, green and blue, as the shooter
// converts its pictures.
constexpr std::uint16_t ToRgb565(Rgb c) {
  return static_cast<std::uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

// Mixes two colours: t = 0 gives `from`, t = 1 gives `to`.
Rgb Mix(Rgb from, Rgb to, double t);
// Towards white (amount > 0) or towards black (amount < 0), amount in -1..1.
Rgb Shade(Rgb c, double amount);

}  // namespace toolkit
