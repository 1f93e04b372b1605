// Words in a font of the system (DejaVu, through the toolkit's canvas), drawn the way the
// game's banners look: crisp letters filled with a top-to-bottom gradient, a dark ring
// and an optional shadow, on a transparent picture of the size the game copies.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "raster.h"
#include "toolkit/draw/canvas.h"

namespace conduo_art {

struct LetterStyle {
  toolkit::Font font = toolkit::Font::kSansBold;
  double size = 14;         // em size in pixels; shrunk until the word fits
  std::vector<Rgb> fill;    // gradient stops from the letters' top row to their bottom row
  Rgb outline{20, 20, 30};
  int outlineWidth = 1;
  std::optional<Rgb> shadow{};  // one pixel right and down, under the ring
};

// The letters alone, cropped to their ink, before the ring and shadow.
RgbaImage InkOf(std::string_view text, toolkit::Font font, double size);

// `text` centred on a transparent w x h picture (left-aligned with `left`), at the largest
// size up to style.size at which the letters with their ring and shadow fit.
RgbaImage Letters(std::string_view text, int w, int h, const LetterStyle& style, bool left = false);

// Fills the opaque pixels of `image` with the gradient, over the rows [top, bottom].
void GradientFill(RgbaImage& image, const std::vector<Rgb>& stops, int top, int bottom);
// Adds the style's ring and shadow round the opaque pixels.
void RingAndShadow(RgbaImage& image, const LetterStyle& style);

}  // namespace conduo_art
