// Text: line breaking and wrapping, DrawTextW's placement (checked by bounding boxes of
// the ink, not by glyph pixels), exact ink colours, backgrounds and clipping.
#include <algorithm>

#include "core/gdi/system_font.h"
#include "core/gdi/text.h"
#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

using gdi::LayoutLines;
using gdi::TextWidth;

// Must differ from the colour of '.', because Ink() finds text as whatever is not that colour.
const COLORREF kInk = RGB(49, 49, 49);

struct LayoutCase {
  const char* name;
  std::u16string text;
  // In pixels. It has no effect when wordBreak is false: the first case stays on one line despite
  // a width of 10.
  int width;
  bool wordBreak;
  std::vector<std::u16string> lines;
};

TEST(TextLayout, BreaksAtLineBreaksAndWrapsAtSpaces) {
  // Measured rather than written as a number, so the cases hold for other glyph widths. It also
  // tests the limit: a line exactly as wide as the box still fits.
  const int w = TextWidth(u"one two");
  const LayoutCase cases[] = {
      {"no wrap", u"one two three", 10, false, {u"one two three"}},
      {"line breaks of each kind", u"a\nb\r\nc\rd", 1000, false, {u"a", u"b", u"c", u"d"}},
      {"wraps where the next word would not fit", u"one two three", w, true, {u"one two", u"three"}},
      {"spaces at the wrap belong to no line", u"one two   three", w, true, {u"one two", u"three"}},
      {"a word wider than the box stands alone", u"a extraordinarily b", 20, true, {u"a", u"extraordinarily", u"b"}},
      {"an empty paragraph is an empty line", u"a\n\nb", 1000, true, {u"a", u"", u"b"}},
      {"leading spaces stay on the first line", u"  x", 1000, true, {u"  x"}},
      {"nothing", u"", 100, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = LayoutLines(c.text, c.width, c.wordBreak, false);
    std::vector<std::u16string> got;
    for (const auto& line : lines) {
      // begin and end are offsets into the whole text, end exclusive. Line breaks and the spaces
      // dropped at a wrap fall between one line's end and the next one's begin.
      got.push_back(c.text.substr(line.begin, line.end - line.begin));
      // The width must leave out the dropped spaces: "one two   three" gives a first line as wide
      // as "one two" alone.
      EXPECT_EQ(line.width, TextWidth(got.back()));
    }
    EXPECT_EQ(got, c.lines);
  }
}

// Bounding box of the pixels that are not the canvas colour.
struct Box {
  // The start values lose to the first pixel found, in min and max alike. Right and bottom are
  // exclusive, so a found pixel makes right at least 1 and -1 can only mean empty.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

class TextTest : public GdiTest {
 protected:
  static constexpr int kW = 200;
  static constexpr int kH = 120;

  HDC canvas = nullptr;
  void SetUp() override {
    canvas = Canvas(kW, kH);
    SetTextColor(canvas, kInk);
    SetBkMode(canvas, TRANSPARENT);
  }

  // Looks only at rows top..bottom - 1, but returns canvas coordinates. A filled background counts
  // as ink too, and so does earlier drawing, so tests that draw twice use separate rows and pass
  // them here.
  Box Ink(int top = 0, int bottom = kH) {
    Box b;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (GetPixel(canvas, x, y) == ColourOfChar('.')) continue;
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x + 1);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y + 1);
      }
    }
    return b;
  }
  int LineHeight() { return gdi::SystemFont::Get().lineHeight(); }
};

TEST_F(TextTest, LeftTopSingleLineStartsAtTheCornerWithinItsExtent) {
  // Larger than the 200 by 120 canvas, so the rectangle itself cuts nothing off this short text.
  RECT r{10, 20, 239, 319};
  int height = DrawTextW(canvas, u"Hole 1  Par 4", -1, &r, DT_LEFT | DT_TOP);
  EXPECT_EQ(height, LineHeight());
  SIZE extent{};
  ASSERT_TRUE(GetTextExtentPoint32W(canvas, u"Hole 1  Par 4", 13, &extent));
  EXPECT_EQ(extent.cy, LineHeight());
  Box b = Ink();
  ASSERT_FALSE(b.empty());
  // The ink may start up to 2 pixels after the corner and end up to 3 before the measured extent,
  // since glyphs have blank space at their sides.
  EXPECT_GE(b.left, 10);
  EXPECT_LE(b.left, 12);
  EXPECT_LE(b.right, 10 + extent.cx);
  EXPECT_GE(b.right, 10 + extent.cx - 3);
  EXPECT_GE(b.top, 20);
  EXPECT_LE(b.bottom, 20 + LineHeight());
  // A font of about the handheld's system size: capitals some 9 pixels tall.
  EXPECT_GE(b.bottom - b.top, 8);
  EXPECT_LE(LineHeight(), 16);
}

TEST_F(TextTest, CentredWordBreakWrapsIntoCentredLinesInsideTheBox) {
  RECT box{20, 10, 140, 110};  // 120 wide
  const char16_t* text = u"Do you want to save the game before you quit ?";
  int height = DrawTextW(canvas, text, -1, &box, DT_CENTER | DT_WORDBREAK);
  int lines = height / LineHeight();
  EXPECT_GE(lines, 3);
  EXPECT_EQ(height % LineHeight(), 0);
  Box all = Ink();
  EXPECT_GE(all.left, 20);
  EXPECT_LE(all.right, 140);
  // The same as at most 10 + height: the ink ends within the lines that the returned height
  // counts.
  EXPECT_LT(all.bottom, 10 + height + 1);
  for (int i = 0; i < lines; ++i) {
    SCOPED_TRACE(i);
    Box line = Ink(10 + i * LineHeight(), 10 + (i + 1) * LineHeight());
    ASSERT_FALSE(line.empty());
    // Centred: the margins on both sides differ by no more than a glyph's bearing.
    EXPECT_NEAR(line.left - 20, 140 - line.right, 3);
  }
  // The same text measured with DT_CALCRECT gives the same height and fits the box.
  RECT calc = box;
  // DT_CALCRECT writes the measured size into the rectangle instead of drawing, hence the copy of
  // box.
  EXPECT_EQ(DrawTextW(canvas, text, -1, &calc, DT_CENTER | DT_WORDBREAK | DT_CALCRECT), height);
  EXPECT_EQ(calc.bottom - calc.top, height);
  EXPECT_LE(calc.right - calc.left, 120);
}

TEST_F(TextTest, TextIsClippedToItsRectangleUnlessNoClip) {
  RECT narrow{0, 0, 30, 40};
  DrawTextW(canvas, u"MMMMMMMMMM", -1, &narrow, DT_LEFT);
  EXPECT_LE(Ink().right, 30);
  // Starts below the first rectangle, which ends at row 40, so that Ink(50, 90) sees only the
  // second text.
  RECT unclipped{0, 50, 30, 90};
  DrawTextW(canvas, u"MMMMMMMMMM", -1, &unclipped, DT_LEFT | DT_NOCLIP);
  EXPECT_GT(Ink(50, 90).right, 60);
}

// Only the text's own line box is filled, not the rest of the rectangle passed in. The test reads
// two opposite corners of that box, where these letters leave no ink, then the first pixel to its
// right and the first below it.
TEST_F(TextTest, OpaqueModeFillsTheLineBoxWithTheBackgroundColour) {
  SetBkMode(canvas, OPAQUE);
  SetBkColor(canvas, ColourOfChar('K'));
  RECT r{5, 5, 200, 100};
  DrawTextW(canvas, u"ab", -1, &r, DT_LEFT);
  int width = TextWidth(u"ab");
  EXPECT_EQ(GetPixel(canvas, 5, 5), ColourOfChar('K'));
  EXPECT_EQ(GetPixel(canvas, 5 + width - 1, 5 + LineHeight() - 1), ColourOfChar('K'));
  EXPECT_EQ(GetPixel(canvas, 5 + width, 5), ColourOfChar('.'));
  EXPECT_EQ(GetPixel(canvas, 5, 5 + LineHeight()), ColourOfChar('.'));
}

TEST_F(TextTest, InkIsExactlyTheTextColourOnIndexedAndSixteenBitSurfaces) {
  RECT r{0, 0, 60, 20};
  HDC indexed = Indexed(Art(20, std::string(60, '.')));
  auto* bits = static_cast<std::uint8_t*>(lastBits);
  SetTextColor(indexed, ColourOfChar('C'));
  SetBkMode(indexed, TRANSPARENT);
  DrawTextW(indexed, u"Wg", -1, &r, DT_LEFT);
  int inked = 0;
  // A plain count over the pixels works because rows of 60 bytes, or of 120 at sixteen bits, need
  // no padding. Changing the width to one that is not a multiple of four would break both loops.
  for (int i = 0; i < 60 * 20; ++i) {
    // 27 is the table entry of '.' and 3 that of 'C'. A third value would mean that glyph edges
    // were blended with the background.
    EXPECT_TRUE(bits[i] == 27 || bits[i] == 3) << i;
    inked += bits[i] == 3;
  }
  EXPECT_GT(inked, 10);

  HDC sixteen = Rgb555(Art(20, std::string(60, '.')));
  SetTextColor(sixteen, RGB(241, 241, 241));
  SetBkMode(sixteen, TRANSPARENT);
  DrawTextW(sixteen, u"Wg", -1, &r, DT_LEFT);
  auto* pixels = static_cast<std::uint16_t*>(lastBits);
  // The low three bits are dropped: 241 >> 3 is 30, giving 0x7BDE. Scaling to the nearest of 31
  // steps would give 29 and fail.
  const std::uint16_t ink = (30 << 10) | (30 << 5) | 30;  // 241 narrowed to five bits
  for (int i = 0; i < 60 * 20; ++i) EXPECT_TRUE(pixels[i] == 0x7FFF || pixels[i] == ink) << i;
}

TEST_F(TextTest, ExtTextOutFillsItsRectangleWhenOpaqueAndClipsToItWhenAsked) {
  SetBkColor(canvas, ColourOfChar('K'));
  RECT box{5, 5, 25, 25};
  // ETO_OPAQUE fills the whole box although SetUp made the background mode TRANSPARENT.
  ASSERT_TRUE(ExtTextOutW(canvas, 8, 8, ETO_OPAQUE | ETO_CLIPPED, &box, u"MMMMMM", 6, nullptr));
  EXPECT_EQ(GetPixel(canvas, 5, 5), ColourOfChar('K'));
  EXPECT_EQ(GetPixel(canvas, 24, 24), ColourOfChar('K'));
  EXPECT_EQ(GetPixel(canvas, 25, 10), ColourOfChar('.'));
  Box ink = Ink();
  // The fill counts as ink, so the bounds are the box itself. Text starting at 8 and running past
  // 25 would push the right bound out if it were not clipped.
  EXPECT_EQ(ink.left, 5);
  EXPECT_EQ(ink.right, 25);
  // Unclipped, the text runs on past the rectangle.
  RECT low{5, 40, 25, 60};
  ExtTextOutW(canvas, 8, 40, 0, &low, u"MMMMMM", 6, nullptr);
  EXPECT_GT(Ink(40, 60).right, 40);
}

TEST_F(TextTest, PrefixMarkersAreDroppedUnlessNoPrefix) {
  RECT r{0, 0, 200, 20};
  RECT calc = r;
  DrawTextW(canvas, u"&Save && quit", -1, &calc, DT_CALCRECT);
  // A single & is dropped and && becomes one &. The rectangle starts at 0, so its right edge is
  // the measured width.
  EXPECT_EQ(calc.right, TextWidth(u"Save & quit"));
  // The measuring call changed calc, so it is reset before the next one.
  calc = r;
  DrawTextW(canvas, u"&Save", -1, &calc, DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(calc.right, TextWidth(u"&Save"));
}

}  // namespace
}  // namespace handheld::testing
