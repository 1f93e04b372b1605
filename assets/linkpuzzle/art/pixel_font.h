// Hand-drawn pixel letters: what stays readable at 8 pixels, and what a bigger font is
// grown from. Glyphs are rows of '#' (ink) and anything else (paper).
#pragma once

#include <span>
#include <string_view>

#include "raster.h"

namespace conduo_art {

enum class PixelFont {
  kText5x7,     // capitals, digits and a little punctuation: the small font and labels
  kBlock5x6,    // capitals drawn to be doubled: the capital font
  kDigits4x7,   // digits drawn to be doubled: the digit font
  kTiny3x5,     // capitals for the smallest labels
};

int GlyphWidth(PixelFont font);
int GlyphHeight(PixelFont font);
// The rows of `c` (capitals stand for small letters too); empty when the font lacks it.
std::span<const char* const> GlyphRows(PixelFont font, char c);

// The glyph as a picture: ink opaque white, paper transparent.
RgbaImage GlyphMask(PixelFont font, char c);
// Doubles a mask with smoothed diagonals (Scale2x), so doubled letters stay round.
RgbaImage Scale2x(const RgbaImage& mask);

// Writes `text` in `ink` with its top-left at (x, y), `advance` pixels a character.
void DrawPixelText(RgbaImage& image, std::string_view text, int x, int y, PixelFont font, Rgb ink, int advance);
// The width that text takes with that advance (the last glyph's own width, not its advance).
int PixelTextWidth(std::string_view text, PixelFont font, int advance);

}  // namespace conduo_art
