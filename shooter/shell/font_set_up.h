// The three fonts' glyph strips: which picture each comes from and how it is cut.
#pragma once

#include <cstdint>

#include "handheld/types.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"

namespace korvane {

struct FontStrip {
  BitmapFont* font;
  int resourceId;  // a "GIF" resource: glyphWidth x glyphCount by glyphHeight
  int glyphWidth;
  int glyphHeight;
  int glyphCount;
  std::uint32_t keyColor;
  constexpr int stripWidth() const { return glyphWidth * glyphCount; }
  constexpr int stripPixels() const { return stripWidth() * glyphHeight; }
};

inline constexpr int kFontCount = 3;
inline constexpr FontStrip kFontStrips[kFontCount] = {
    {&gNormalFont, 555, 8, 8, 36, 0x0000},  // keyed on black, its background
    {&gSmallFont, 554, 6, 8, 44, kKeyColor},
    {&gLargeFont, 556, 14, 9, 36, kKeyColor},
};

// Decodes each strip into its static buffer and gives it to its font, drawing into the
// back buffer. A strip that cannot be loaded stays in its key colour, so its font draws
// nothing.
void SetUpFonts(HINSTANCE instance);

}  // namespace korvane
