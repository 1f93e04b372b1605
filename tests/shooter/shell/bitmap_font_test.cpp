/*
 * Draws text and numbers with fonts made from synthetic strips and reads the frame back to see
 * which glyph landed where. Each glyph is filled with its own colour, so one pixel beside the
 * keyed corner identifies it. The tests cover the mapping from characters to glyphs, pen movement,
 * clipping, counted text, numbers aligned at their last digit, and fonts without pixels. A font is
 * set up with its strip and target frame before it draws, and its key colour is assigned
 * separately afterwards.
 */
#include "shooter/shell/bitmap_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "frame.h"
#include "shooter/shell/back_buffer.h"

namespace korvane {
namespace {

using testing::Frame;

// A strip whose glyph g is filled with the colour g + 1, its top-left pixel in the key
// colour, so the frame tells which glyph landed where.
std::vector<std::uint16_t> NumberedStrip(int glyphWidth, int glyphHeight, int glyphCount, std::uint16_t key) {
  std::vector<std::uint16_t> strip(static_cast<std::size_t>(glyphWidth * glyphHeight * glyphCount));
  const int pitch = glyphWidth * glyphCount;
  for (int row = 0; row < glyphHeight; ++row) {
    for (int g = 0; g < glyphCount; ++g) {
      for (int col = 0; col < glyphWidth; ++col) {
        // All glyphs share each row of the strip. With 44 glyphs of 6 x 8 the pitch is 264, so
        // glyph 27 has its second pixel of row 0 at index 27 * 6 + 1 = 163, holding colour 28.
        strip[row * pitch + g * glyphWidth + col] =
            row == 0 && col == 0 ? key : static_cast<std::uint16_t>(g + 1);
      }
    }
  }
  return strip;
}

// Keeps a font together with the frame it draws into, because the drawing calls take only the font
// and find their target through it.
struct TestFont {
  BitmapFont font;
  Frame frame{0x1111};
  TestFont(int glyphWidth, int glyphHeight, int glyphCount, std::uint32_t key) {
    const std::vector<std::uint16_t> strip =
        NumberedStrip(glyphWidth, glyphHeight, glyphCount, static_cast<std::uint16_t>(key));
    SetUpFont(font, strip.data(), glyphWidth, glyphHeight, glyphCount, frame.data(), frame.width, frame.height);
    font.keyColor = key;
  }
  // The glyph drawn with its top-left at (x, y): -1 when none, judged by the pixel right
  // of the keyed corner.
  int GlyphAt(int x, int y) {
    const std::uint16_t pixel = frame.at(x + 1, y);
    // The background 0x1111 is 4369, far above the largest glyph colour used here (44), so an
    // untouched pixel cannot pass for a glyph. Taking 1 away turns the colour back into the
    // glyph's index.
    return pixel == 0x1111 ? -1 : pixel - 1;
  }
};

TEST(BitmapFont, SmallFontLayoutExample) {
  TestFont small(6, 8, 44, kKeyColor);
  DrawFontText(small.font, u"Ab1.\nx", 10, 20);
  EXPECT_EQ(small.GlyphAt(10, 20), 0);   // A
  EXPECT_EQ(small.GlyphAt(16, 20), 1);   // b drawn as B
  EXPECT_EQ(small.GlyphAt(22, 20), 27);  // 1
  EXPECT_EQ(small.GlyphAt(28, 20), 36);  // full stop
  EXPECT_EQ(small.GlyphAt(10, 33), 23);  // X on the next line: 8 + 5 lower
  EXPECT_EQ(small.frame.at(10, 20), 0x1111) << "key pixel left out";
  // The pen rests at the start of the last line and not behind its last glyph, which would be at
  // 16.
  EXPECT_EQ(small.font.penX, 10);
  EXPECT_EQ(small.font.penY, 33);
}

TEST(BitmapFont, GlyphTable) {
  const std::map<char16_t, int> expected = {
      {u'A', 0},  {u'z', 25}, {u'0', 26}, {u'9', 35}, {u'.', 36}, {u',', 37}, {u'!', 38}, {u'"', 39},
      {u'?', 40}, {u'-', 41}, {u':', 42}, {u'/', 43}, {u' ', -1}, {u'@', -1}, {u'\n', -1}, {u'\u00C9', -1},
      {u'\uFF21', -1}};
  // Lower case shares the glyphs of upper case, so z gives 25. Space, newline, accented and
  // full-width letters have no glyph and give -1.
  for (auto [character, glyph] : expected) EXPECT_EQ(GlyphIndex(character), glyph) << int(character);
}

TEST(BitmapFont, UndrawableCharactersStillAdvance) {
  TestFont large(14, 9, 36, kKeyColor);
  // Each of the eight characters takes a 14 pixel cell whether or not it has a glyph. The full
  // stop maps to glyph 36, one past this font's last index of 35, and must leave a gap instead of
  // reading past the strip.
  DrawFontText(large.font, u"A.B @C\u00C9D", 0, 0);
  const int expected[] = {0, -1, 1, -1, -1, 2, -1, 3};  // '.' is past gLargeFont's 36 glyphs
  for (int i = 0; i < 8; ++i) EXPECT_EQ(large.GlyphAt(14 * i, 0), expected[i]) << i;
}

TEST(BitmapFont, NormalFontKeysOnBlackAndClipsAtTheEdges) {
  TestFont normal(8, 8, 36, 0x0000);
  // Only the top-left 4 x 4 pixels of A fit into the 240 x 320 frame from here, and B would start
  // at column 244. The pixel at (236, 316) is A's keyed corner.
  DrawFontText(normal.font, u"AB", 236, 316);
  EXPECT_EQ(normal.frame.at(236, 316), 0x1111);
  EXPECT_EQ(normal.frame.at(239, 319), 1);
  // Just the glyph's last pixel, (7, 7), falls inside the frame, at (0, 0), with C's colour 3.
  DrawFontText(normal.font, u"C", -7, -7);
  EXPECT_EQ(normal.frame.at(0, 0), 3);
  EXPECT_EQ(normal.frame.at(1, 0), 0x1111);
}

TEST(BitmapFont, CountedTextStopsAtItsCountOrItsEnd) {
  TestFont small(6, 8, 44, kKeyColor);
  DrawFontTextPart(small.font, u"ABC", 2, 0, 0);
  EXPECT_EQ(small.GlyphAt(6, 0), 1);
  EXPECT_EQ(small.GlyphAt(12, 0), -1);

  // A counter far past the text's length reads nothing after its end (heap copy of
  // exact size, so AddressSanitizer would see a read past it).
  const auto text = std::make_unique<char16_t[]>(3);
  text[0] = u'D';
  text[1] = u'E';
  text[2] = 0;
  DrawFontTextPart(small.font, text.get(), 349, 0, 20);
  EXPECT_EQ(small.GlyphAt(6, 20), 4);
  // A count of zero, a negative count and a null text each draw nothing, so the row at 40 stays
  // background.
  DrawFontTextPart(small.font, text.get(), 0, 0, 40);
  DrawFontTextPart(small.font, text.get(), -5, 0, 40);
  DrawFontTextPart(small.font, nullptr, 10, 0, 40);
  EXPECT_EQ(small.GlyphAt(0, 40), -1);
}

TEST(BitmapFont, NumbersEndAtX) {
  TestFont large(14, 9, 36, kKeyColor);
  // The x given is the left edge of the last digit, and the others go leftwards: 4 at 100, 3 at
  // 86, 2 at 72 and 1 at 58. A digit d is glyph 26 + d.
  DrawFontNumber(large.font, 1234, 100, 0);
  EXPECT_EQ(large.GlyphAt(58, 0), 27);
  EXPECT_EQ(large.GlyphAt(72, 0), 28);
  EXPECT_EQ(large.GlyphAt(86, 0), 29);
  EXPECT_EQ(large.GlyphAt(100, 0), 30);
  EXPECT_EQ(large.GlyphAt(44, 0), -1);

  DrawFontNumber(large.font, 0, 100, 20);
  // Zero still shows one digit.
  EXPECT_EQ(large.GlyphAt(100, 20), 26);
  EXPECT_EQ(large.GlyphAt(86, 20), -1);
}

TEST(BitmapFont, NegativeNumbersShowTheirDigitsAndAMinusWhereTheFontHasOne) {
  TestFont large(14, 9, 36, kKeyColor);
  DrawFontNumber(large.font, -305, 100, 0);
  EXPECT_EQ(large.GlyphAt(100, 0), 31);
  EXPECT_EQ(large.GlyphAt(86, 0), 26);
  EXPECT_EQ(large.GlyphAt(72, 0), 29);
  // The minus is glyph 41, beyond this font's 36, so its place stays empty while the digits are
  // drawn as usual.
  EXPECT_EQ(large.GlyphAt(58, 0), -1);

  TestFont small(6, 8, 44, kKeyColor);
  // The magnitude 2147483648 does not fit a signed 32-bit integer, so plain negation would
  // overflow. Its ten digits run from x = 146 to 200, and the minus stands at 140.
  DrawFontNumber(small.font, INT32_MIN, 200, 0);
  EXPECT_EQ(small.GlyphAt(200, 0), 26 + 8);  // ...648
  EXPECT_EQ(small.GlyphAt(200 - 6 * 9, 0), 26 + 2);
  EXPECT_EQ(small.GlyphAt(200 - 6 * 10, 0), 41);
}

TEST(BitmapFont, SetUpCopiesTheStripAndFontsWithoutGlyphsDrawNothing) {
  Frame frame(0x1111);
  BitmapFont font;
  std::vector<std::uint16_t> strip = NumberedStrip(6, 8, 44, kKeyColor);
  SetUpFont(font, strip.data(), 6, 8, 44, frame.data(), 240, 320);
  strip.assign(strip.size(), 0);  // the font keeps its own copy
  font.keyColor = kKeyColor;
  DrawFontText(font, u"B", 0, 0);
  EXPECT_EQ(frame.at(1, 0), 2);

  // Setting up again with no strip gives pixels of 0. That is not the key colour here, so drawing
  // B overwrites the 2 left by the first font.
  SetUpFont(font, nullptr, 6, 8, 44, frame.data(), 240, 320);  // glyphs all 0
  DrawFontText(font, u"B", 0, 0);
  EXPECT_EQ(frame.at(1, 0), 0);

  // A font that was never set up has to accept both drawing calls, and one whose pixels were freed
  // must leave the frame alone.
  BitmapFont empty;
  DrawFontText(empty, u"ABC", 0, 0);
  DrawFontNumber(empty, 42, 0, 0);
  FreeFontPixels(font);
  DrawFontText(font, u"B", 50, 50);
  EXPECT_EQ(frame.at(51, 50), 0x1111);
}

}  // namespace
}  // namespace korvane
