/*
 * Draws text and numbers by turning each character into a glyph number and copying that glyph's
 * box from the font's strip into the font's frame. SetUpFont has to come first, since nothing is
 * drawn without pixels and a destination. Text and numbers both end in DrawGlyph, which alone
 * decides whether the font has the glyph, so its callers move on by one glyph width either way.
 */
#include "shooter/shell/bitmap_font.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "shooter/shell/blits.h"

namespace korvane {

BitmapFont gNormalFont;
BitmapFont gSmallFont;
BitmapFont gLargeFont;

namespace {

constexpr int kDigitGlyphs = 26;
constexpr int kLineGap = 5;

constexpr std::array<signed char, 128> MakeGlyphTable() {
  std::array<signed char, 128> table{};
  // Glyph 0 is the letter A, so characters without a glyph need -1 rather than the array's zeros.
  table.fill(-1);
  for (int i = 0; i < 26; ++i) {
    table['A' + i] = static_cast<signed char>(i);
    table['a' + i] = static_cast<signed char>(i);
  }
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<signed char>(kDigitGlyphs + i);
  const char punctuation[] = ".,!\"?-:/";
  for (int i = 0; i < 8; ++i) table[static_cast<unsigned char>(punctuation[i])] = static_cast<signed char>(36 + i);
  return table;
}

constexpr std::array<signed char, 128> kGlyphTable = MakeGlyphTable();

void DrawGlyph(BitmapFont& font, int glyph, int x, int y) {
  // A font may hold fewer glyphs than the table knows: '-' is 41, so a 36-glyph font skips it.
  if (glyph < 0 || glyph >= font.glyphCount) return;
  if (font.destination == nullptr || !font.glyphPixels) return;
  BlitKeyedWith(font.destination, x, y, font.glyphWidth, font.glyphHeight, font.destinationWidth,
                font.destinationHeight, font.glyphPixels.get(), glyph * font.glyphWidth, 0,
                font.glyphWidth * font.glyphCount, font.keyColor);
  font.penX = x;
  font.penY = y;
}

}  // namespace

void SetUpFont(BitmapFont& font, const std::uint16_t* strip, int glyphWidth, int glyphHeight, int glyphCount,
               std::uint16_t* destination, int destinationWidth, int destinationHeight) {
  FreeFontPixels(font);
  // Negative sizes count as 0 and the product is taken in 64 bits; an empty font keeps no pixels
  // and so draws nothing.
  const long long pixels = static_cast<long long>(std::max(glyphWidth, 0)) * std::max(glyphHeight, 0) *
                           std::max(glyphCount, 0);
  if (pixels > 0) {
    font.glyphPixels = std::make_unique<std::uint16_t[]>(static_cast<std::size_t>(pixels));
  }
  font.glyphWidth = glyphWidth;
  font.glyphHeight = glyphHeight;
  font.glyphCount = glyphCount;
  font.destination = destination;
  font.destinationWidth = destinationWidth;
  font.destinationHeight = destinationHeight;
  if (strip != nullptr && font.glyphPixels) {
    std::copy_n(strip, pixels, font.glyphPixels.get());
    font.penX = 0;
    font.penY = 0;
  }
}

void FreeFontPixels(BitmapFont& font) { font.glyphPixels.reset(); }

int GlyphIndex(char16_t character) {
  return character < kGlyphTable.size() ? kGlyphTable[character] : -1;
}

void DrawFontText(BitmapFont& font, const char16_t* text, int x, int y) {
  DrawFontTextPart(font, text, std::numeric_limits<int>::max(), x, y);
}

void DrawFontTextPart(BitmapFont& font, const char16_t* text, int count, int x, int y) {
  if (text == nullptr) return;
  const int lineStart = x;
  for (int i = 0; i < count && text[i] != 0; ++i) {
    if (text[i] == u'\n') {
      x = lineStart;
      y += font.glyphHeight + kLineGap;
      continue;
    }
    DrawGlyph(font, GlyphIndex(text[i]), x, y);
    x += font.glyphWidth;
  }
}

void DrawFontNumber(BitmapFont& font, std::int32_t value, int x, int y) {
  // The magnitude in unsigned arithmetic, so that the most negative value has one too.
  std::uint32_t rest = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  // The test comes last so that 0 still draws one digit. With 8-pixel glyphs, 305 at x = 100 puts
  // 5 at 100, 0 at 92 and 3 at 84, which leaves x at 76 for the sign.
  do {
    DrawGlyph(font, kDigitGlyphs + static_cast<int>(rest % 10), x, y);
    x -= font.glyphWidth;
    rest /= 10;
  } while (rest != 0);
  if (value < 0) DrawGlyph(font, GlyphIndex(u'-'), x, y);
}

}  // namespace korvane
