// The six circle sprites made at start-up: five for the thruster glows, the sixth the
// super bomb's disc. Pixels outside a circle are 0, the key these sprites are drawn with.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace korvane {

inline constexpr int kGlowSpriteCount = 6;

struct GlowSprite {
  int size = 0;  // the circle's diameter; the sprite is size + 1 square, so that the
                 // circle's last row and column (at 2 x centre) are inside it
  std::vector<std::uint16_t> pixels;  // (size + 1) x (size + 1), pitch size + 1
  int pitch() const { return size + 1; }
};

extern std::array<GlowSprite, kGlowSpriteCount> gGlowSprites;

void MakeGlowSprites();

}  // namespace korvane
