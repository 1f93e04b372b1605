/*
 * Builds the circle sprites pixel by pixel from a table of squared radii and colours.
 * MakeGlowSprites has to run before the sprites are used, since until then they have size 0 and no
 * pixels.
 */
#include "shooter/world/glow_sprites.h"

namespace korvane {

std::array<GlowSprite, kGlowSpriteCount> gGlowSprites;

namespace {

// A circle: inside when r² < `inside` (or ≤ when `inclusive`), a rim colour where
// r² > `rim` (rim 0: one colour throughout).
struct GlowSpec {
  int size;
  int inside;
  bool inclusive;
  int rim;
  std::uint16_t rimColour;
  std::uint16_t coreColour;
};

// The limits are squared radii. For size 50, r² < 626 admits 25² = 625, and r² > 576 = 24² gives
// the outermost ring the rim colour.
constexpr GlowSpec kGlowSpecs[kGlowSpriteCount] = {
    {60, 901, false, 0, 0x125A, 0x125A},  {50, 626, false, 576, 0x1AFB, 0x239C},
    {40, 400, true, 361, 0x347D, 0x455E}, {30, 226, false, 196, 0x661E, 0x86FF},
    {20, 100, true, 81, 0xBF5E, 0xFFFF},  {100, 2501, false, 0, 0xFFFF, 0xFFFF},
};

}  // namespace

void MakeGlowSprites() {
  for (int s = 0; s < kGlowSpriteCount; ++s) {
    const GlowSpec& spec = kGlowSpecs[s];
    GlowSprite& sprite = gGlowSprites[static_cast<std::size_t>(s)];
    sprite.size = spec.size;
    const int pitch = sprite.pitch();
    const int centre = spec.size / 2;
    // Refills everything with the key 0, so pixels skipped below stay transparent and a repeated
    // call rebuilds the same sprite.
    sprite.pixels.assign(static_cast<std::size_t>(pitch * pitch), 0);
    for (int j = 0; j < pitch; ++j) {
      for (int i = 0; i < pitch; ++i) {
        const int r2 = (i - centre) * (i - centre) + (j - centre) * (j - centre);
        const bool inside = spec.inclusive ? r2 <= spec.inside : r2 < spec.inside;
        if (!inside) continue;
        sprite.pixels[static_cast<std::size_t>(j * pitch + i)] =
            spec.rim != 0 && r2 > spec.rim ? spec.rimColour : spec.coreColour;
      }
    }
  }
}

}  // namespace korvane
