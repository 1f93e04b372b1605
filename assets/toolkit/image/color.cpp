/*
 * Blends colours channel by channel on the plain 8-bit values, with Shade built on Mix.
 */
#include "toolkit/image/color.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {
std::uint8_t MixChannel(std::uint8_t from, std::uint8_t to, double t) {
  // The clamp stops t outside 0..1 from wrapping: 200 to 250 at t = 2 gives 300, stored as 255.
  return static_cast<std::uint8_t>(std::clamp(std::lround(from + (to - from) * t), 0L, 255L));
}
}  // namespace

Rgb Mix(Rgb from, Rgb to, double t) {
  return Rgb{MixChannel(from.r, to.r, t), MixChannel(from.g, to.g, t), MixChannel(from.b, to.b, t)};
}

Rgb Shade(Rgb c, double amount) {
  return amount >= 0 ? Mix(c, Rgb{255, 255, 255}, amount) : Mix(c, Rgb{0, 0, 0}, -amount);
}

}  // namespace toolkit
