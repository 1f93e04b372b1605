// Text in fixed-size bitmap fonts: a strip of glyphs side by side, drawn key-coloured
// into a frame. The shooter has three: gNormalFont (8 x 8), gSmallFont (6 x 8, with eight
// punctuation marks) and gLargeFont (14 x 9).
#pragma once

#include <cstdint>
#include <memory>

namespace korvane {

struct BitmapFont {
  // The font's own copy of its glyph strip: one row of glyphs, glyphWidth x glyphCount
  // pixels wide and glyphHeight high. Freed with the font.
  std::unique_ptr<std::uint16_t[]> glyphPixels;
  std::int32_t glyphWidth = 0;
  std::int32_t glyphHeight = 0;
  std::int32_t glyphCount = 0;
  // Where the last glyph was drawn.
  std::int32_t penX = 0;
  std::int32_t penY = 0;
  // The frame the font draws into (not owned).
  std::uint16_t* destination = nullptr;
  std::int32_t destinationWidth = 0;
  std::int32_t destinationHeight = 0;
  // Glyph pixels of this colour (its low 16 bits) are left out.
  std::uint32_t keyColor = 0;
};

extern BitmapFont gNormalFont;
extern BitmapFont gSmallFont;
extern BitmapFont gLargeFont;

// Gives the font its glyphs (copied from `strip` when it is not null, else all 0) and the
// frame it draws into. The key colour is set on its own.
void SetUpFont(BitmapFont& font, const std::uint16_t* strip, int glyphWidth, int glyphHeight, int glyphCount,
               std::uint16_t* destination, int destinationWidth, int destinationHeight);
void FreeFontPixels(BitmapFont& font);

// The glyph of a character: letters (either case) 0-25, digits 26-35, then . , ! " ? - : /
// as 36-43; -1 for any other character.
int GlyphIndex(char16_t character);

// Draws text that ends at its 0 from (x, y). '\n' goes back to x, glyphHeight + 5 lower;
// every other character moves on one glyph width, whether or not the font can draw it.
void DrawFontText(BitmapFont& font, const char16_t* text, int x, int y);
// The same for at most the first `count` characters: typed-out text, which stops at the
// text's end however far its counter has run.
void DrawFontTextPart(BitmapFont& font, const char16_t* text, int count, int x, int y);
// Draws a number whose units digit has its left edge at x, further digits to the left.
// A negative number is drawn as its digits with a '-' before them when the font has one.
void DrawFontNumber(BitmapFont& font, std::int32_t value, int x, int y);

}  // namespace korvane
