// FillRect, Rectangle and Ellipse: right and bottom exclusive, the pen on the edge pixels,
// the brush inside, and what a missing pen changes.
#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

// Each test draws on a small surface and compares the result as rows of characters, one per pixel.
// '.' is the untouched canvas, '#' the pen and 'A' the brush, so a wrong picture can be read
// straight from the failure message.
class ShapesTest : public GdiTest {
 protected:
  // Selects a one-pixel '#' pen and an 'A' brush (or none) into the canvas.
  void Style(HDC dc, bool pen, bool brush) {
    SelectObject(dc, pen ? CreatePen(PS_SOLID, 1, ColourOfChar('#')) : GetStockObject(NULL_PEN));
    SelectObject(dc, brush ? CreateSolidBrush(ColourOfChar('A')) : GetStockObject(NULL_BRUSH));
  }
};

// The three fills share one canvas and their order matters: the C fill, cut to columns 0..1 and
// rows 2..3, overwrites the B at column 1 of row 2. The inverted rectangle must leave no D,
// whereas Rectangle puts reversed corners in order.
TEST_F(ShapesTest, FillRectCoversLeftToRightMinusOne) {
  HDC canvas = Canvas(5, 4);
  RECT r{1, 1, 4, 3};
  EXPECT_EQ(FillRect(canvas, &r, CreateSolidBrush(ColourOfChar('B'))), 1);
  RECT offscreen{-3, 2, 2, 9};
  FillRect(canvas, &offscreen, CreateSolidBrush(ColourOfChar('C')));
  RECT inverted{4, 4, 1, 1};
  FillRect(canvas, &inverted, CreateSolidBrush(ColourOfChar('D')));
  EXPECT_EQ(Read(canvas, 5, 4), (Art{".....", ".BBB.", "CCBB.", "CC..."}));
}

struct ShapeCase {
  const char* name;
  bool ellipse;
  bool pen;
  bool brush;
  RECT rect;
  Art expected;
};

TEST_F(ShapesTest, RectangleAndEllipseEdges) {
  // With a pen, {1, 1, 5, 4} covers columns 1..4 and rows 1..3. Without one it loses a further
  // column and row, leaving 1..3 and 1..2. For the same reason the penless circle in a box of 6
  // has the shape of the circle with a pen in a box of 5.
  const ShapeCase cases[] = {
      {"rectangle", false, true, true, {1, 1, 5, 4}, {"......", ".####.", ".#AA#.", ".####.", "......"}},
      {"rectangle, corners given reversed", false, true, true, {5, 4, 1, 1},
       {"......", ".####.", ".#AA#.", ".####.", "......"}},
      {"rectangle without pen: one pixel smaller, all brush", false, false, true, {1, 1, 5, 4},
       {"......", ".AAA..", ".AAA..", "......", "......"}},
      {"rectangle without brush", false, true, false, {1, 1, 5, 4},
       {"......", ".####.", ".#..#.", ".####.", "......"}},
      {"rectangle of two rows: outline only", false, true, true, {0, 1, 4, 3},
       {"......", "####..", "####..", "......", "......"}},
      {"rectangle past the edges", false, true, true, {-2, -2, 3, 3},
       {"AA#...", "AA#...", "###...", "......", "......"}},
      {"circle", true, true, true, {0, 0, 5, 5}, {".###.", "#AAA#", "#AAA#", "#AAA#", ".###."}},
      {"ellipse", true, true, true, {0, 0, 6, 4}, {".####.", "#AAAA#", "#AAAA#", ".####."}},
      {"circle without pen", true, false, true, {0, 0, 6, 6}, {".AAA.", "AAAAA", "AAAAA", "AAAAA", ".AAA."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected picture also sets the canvas size, so its rows must be equally long.
    int w = static_cast<int>(c.expected[0].size());
    int h = static_cast<int>(c.expected.size());
    HDC canvas = Canvas(w, h);
    Style(canvas, c.pen, c.brush);
    const RECT& r = c.rect;
    EXPECT_TRUE(c.ellipse ? Ellipse(canvas, r.left, r.top, r.right, r.bottom)
                          : Rectangle(canvas, r.left, r.top, r.right, r.bottom));
    EXPECT_EQ(Read(canvas, w, h), c.expected);
  }
}

// The ellipse touches every side of its rectangle and is symmetric both ways.
TEST_F(ShapesTest, EllipseFillsItsBoxSymmetrically) {
  // An odd width and an even height test both kinds of centre. The box is columns 1..23 and rows
  // 1..14, inside a margin of one pixel that must stay '.'.
  const int w = 23, h = 14;
  HDC canvas = Canvas(w + 2, h + 2);
  Style(canvas, true, true);
  Ellipse(canvas, 1, 1, 1 + w, 1 + h);
  Art art = Read(canvas, w + 2, h + 2);
  EXPECT_EQ(art.front(), std::string(w + 2, '.'));
  EXPECT_EQ(art.back(), std::string(w + 2, '.'));
  EXPECT_NE(art[1], std::string(w + 2, '.'));
  EXPECT_NE(art[h], std::string(w + 2, '.'));
  for (std::size_t y = 0; y < art.size(); ++y) {
    EXPECT_EQ(art[y], std::string(art[y].rbegin(), art[y].rend())) << "row " << y;
    EXPECT_EQ(art[y], art[art.size() - 1 - y]) << "row " << y;
    EXPECT_EQ(art[y][0], '.');
    EXPECT_EQ(art[y][static_cast<std::size_t>(w + 1)], '.');
  }
  // Row 7 is one of the two middle rows, where the outline must reach the left side. The symmetry
  // checked above then gives the right side too.
  EXPECT_EQ(art[static_cast<std::size_t>(h / 2)][1], '#');
}

TEST_F(ShapesTest, ShapesOnAnIndexedSurfaceUseTheExactTableEntries) {
  HDC sheet = Indexed({"......", "......", "......", "......"});
  Style(sheet, true, true);
  Rectangle(sheet, 0, 0, 4, 4);
  // Rows are padded to a multiple of four bytes, so six pixels take 8 bytes. Byte 4 is the first
  // pixel to the right of the shape.
  auto* bits = static_cast<std::uint8_t*>(lastBits);
  EXPECT_EQ(bits[0], 0);       // '#': index 0
  EXPECT_EQ(bits[8 + 1], 1);   // 'A': index 1 (stride 8)
  EXPECT_EQ(bits[4], 27);      // untouched '.'
}

}  // namespace
}  // namespace handheld::testing
