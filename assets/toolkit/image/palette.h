// Colour tables for a game's pictures, and quantising true-colour drawings to them.
//
// A game's pictures share one table: add every picture to one PaletteBuilder, build the
// table once, then quantise each picture with it. The key colour (what the game treats
// as transparent) keeps its own index; transparent pixels take that index and no opaque
// pixel ever gets a colour the game would take for the key.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "toolkit/image/image.h"

namespace toolkit {

// What a game takes for its key colour.
class KeyColor {
 public:
  // The key is this exact colour (an 8-bit sheet keyed on its colour table's entry).
  static KeyColor Exact(Rgb color);
  // The key is every colour with the same RGB565 value as `color`: pictures shown on a
  // 16-bit surface, e.g. the shooter's 0xF800 red or a font strip keyed on black.
  static KeyColor SameRgb565(Rgb color);

  Rgb color() const { return color_; }
  bool Matches(Rgb c) const { return sameRgb565_ ? ToRgb565(c) == ToRgb565(color_) : c == color_; }
  // `c` itself when it is not the key, else the nearest colour that is not.
  Rgb AvoidKey(Rgb c) const;

 private:
  KeyColor(Rgb color, bool sameRgb565) : color_(color), sameRgb565_(sameRgb565) {}
  Rgb color_;
  bool sameRgb565_;
};

struct PaletteRules {
  std::optional<KeyColor> key{};  // reserved at keyIndex; none: every entry is opaque
  std::uint8_t keyIndex = 0;
  int maxColors = 256;
  std::vector<Rgb> fixedColors{};  // kept exactly (unless they would read as the key), e.g. text inks
};

class PaletteBuilder {
 public:
  // Counts the colours of the pixels at or above the alpha threshold.
  void Add(const RgbaImage& image, std::uint8_t alphaThreshold = 128);
  void AddColor(Rgb color, std::uint64_t weight = 1);

  // The table: the key at its index, the fixed colours, then up to maxColors in all
  // chosen for the counted colours (all of them when they fit, else by median cut
  // refined by a few rounds of nearest-mean). No entry but the key's reads as the key.
  Palette Build(const PaletteRules& rules) const;

 private:
  std::map<Rgb, std::uint64_t> histogram_;  // ordered, so that the same pictures give the same table
};

struct QuantizeOptions {
  std::uint8_t alphaThreshold = 128;  // below it a pixel is transparent
  // Ordered dithering smooths gradients; off (the default) keeps edges and lettering crisp.
  bool dither = false;
};

// Each opaque pixel takes the nearest entry that is not the key; each transparent pixel
// takes the key's index (a picture with transparent pixels needs rules.key). Throws
// std::runtime_error when the rules cannot be met.
IndexedImage Quantize(const RgbaImage& image, const Palette& palette, const PaletteRules& rules,
                      const QuantizeOptions& options = {});

// Weighted squared distance between two colours, the measure used for "nearest".
int ColorDistance(Rgb a, Rgb b);

}  // namespace toolkit
