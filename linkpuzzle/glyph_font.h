// Bitmap fonts: a strip of equal glyphs written into the frame buffer with index 0
// transparent, and the text and number drawers built on them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "linkpuzzle/frame_buffer.h"

namespace conduo {

class GlyphFont {
 public:
  // Takes a copy of a glyph strip: one picture glyphWidth x glyphCount wide, glyph n's
  // row i at i x (glyphWidth x glyphCount) + n x glyphWidth. A strip shorter than that
  // leaves the missing pixels blank.
  void Load(std::span<const std::uint8_t> strip, std::int32_t glyphWidth, std::int32_t glyphHeight,
            std::int32_t glyphCount, const PixelTarget& target);
  void Attach(std::span<const std::uint8_t> strip, std::int32_t width, std::int32_t height, std::int32_t count,
              const PixelTarget& target) {
    Load(strip, width, height, count, target);
  }
  bool HasGlyph(int n) const { return n >= 0 && n < glyphCount && !pixels.empty(); }
  // Writes glyph n's non-zero pixels at (x, y), clipped to the target. A glyph the strip
  // does not hold (a digit in a font of letters) draws nothing.
  void BlitGlyph(int n, std::int32_t x, std::int32_t y);

  std::vector<std::uint8_t> pixels;
  std::int32_t glyphWidth = 0;
  std::int32_t glyphHeight = 0;
  std::int32_t glyphCount = 0;
  std::int32_t lastX = 0;
  std::int32_t lastY = 0;
  PixelTarget target;
};

// The glyph of a character: letters of either case 0 to 25, digits 26 to 35 (only the
// small font has them); nothing for any other character.
std::optional<int> GlyphIndex(char32_t character);

// Writes a text with the pen starting at (x, y): each glyph's cell is brought from
// `background` into the frame buffer, the glyph blitted there and the cell copied to `dc`;
// '.' is a white dot drawn on `dc`; '\n' starts a new line (glyph height + 5 lower) at
// the first x; every other character moves the pen one glyph on.
void DrawText8(GlyphFont& font, HDC dc, std::u16string_view text, int x, int y, HDC background);
void DrawText8(GlyphFont& font, HDC dc, std::string_view text, int x, int y, HDC background);
// The same straight into the frame buffer's pixels, without the dot.
void DrawTextDirect(GlyphFont& font, std::string_view text, int x, int y);
// A number right-aligned with its last digit's cell at x (0 draws one digit); nothing
// for a negative value.
void DrawNumber(GlyphFont& font, HDC dc, std::int32_t value, int x, int y, HDC background);

}  // namespace conduo
