// BitBlt: clipping against destination and source, sizes that draw nothing, storage
// order, overlapping copies, and the window surface that keeps what was drawn.
#include "core/device.h"
#include "core/gdi/graphics.h"
#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

// Twelve different letters, so a pixel that lands in the wrong place shows up as the wrong letter.
const Art kSheet = {
    "ABCD",
    "EFGH",
    "IJKL",
};

struct ClipCase {
  const char* name;
  int x, y, width, height, sourceX, sourceY;
  Art expected;  // the 5 x 4 canvas afterwards
};

// Clipping one side must shift the other by the same amount. With the destination at (-1, -2),
// canvas pixel (0, 0) takes sheet pixel (1, 2), which is 'J'. With the source at (-1, -1) and the
// destination at (1, 1), 'A' lands on (2, 2).
TEST_F(GdiTest, BitBltClipsAgainstDestinationAndSourceOnAllSides) {
  const ClipCase cases[] = {
      {"inside", 1, 1, 4, 3, 0, 0, {".....", ".ABCD", ".EFGH", ".IJKL"}},
      {"destination left and top", -1, -2, 4, 3, 0, 0, {"JKL..", ".....", ".....", "....."}},
      {"destination right and bottom", 3, 2, 4, 3, 0, 0, {".....", ".....", "...AB", "...EF"}},
      {"source left and top", 1, 1, 3, 3, -1, -1, {".....", ".....", "..AB.", "..EF."}},
      {"source right and bottom", 0, 0, 4, 3, 2, 1, {"GH...", "KL...", ".....", "....."}},
      {"both sides at once", -1, 0, 5, 4, -1, 1, {"EFGH.", "IJKL.", ".....", "....."}},
      {"source wholly outside", 0, 0, 4, 3, 4, 0, {".....", ".....", ".....", "....."}},
  };
  HDC sheet = Indexed(kSheet);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new canvas for each case, since pixels left by an earlier copy would spoil the comparison.
    HDC canvas = Canvas(5, 4);
    // Clipping counts as success, even when nothing of the source is left to draw.
    EXPECT_TRUE(BitBlt(canvas, c.x, c.y, c.width, c.height, sheet, c.sourceX, c.sourceY, SRCCOPY));
    EXPECT_EQ(Read(canvas, 5, 4), c.expected);
  }
}

TEST_F(GdiTest, BitBltOfZeroOrNegativeSizeDrawsNothing) {
  HDC sheet = Indexed(kSheet);
  HDC canvas = Canvas(4, 3);
  // A negative size is neither mirrored nor made positive; the canvas stays as it was.
  const int sizes[][2] = {{0, 3}, {4, 0}, {-2, 3}, {4, -1}};
  for (const auto& s : sizes) BitBlt(canvas, 0, 0, s[0], s[1], sheet, 0, 0, SRCCOPY);
  EXPECT_EQ(Read(canvas, 4, 3), Art(3, "...."));
}

TEST_F(GdiTest, BitBltRefusesOtherRasterOperationsAndUnknownHandles) {
  HDC sheet = Indexed(kSheet);
  HDC canvas = Canvas(4, 3);
  EXPECT_FALSE(BitBlt(canvas, 0, 0, 4, 3, sheet, 0, 0, 0x00EE0086));  // SRCPAINT
  EXPECT_FALSE(BitBlt(canvas, 0, 0, 4, 3, reinterpret_cast<HDC>(0x1234), 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(reinterpret_cast<HDC>(0x1234), 0, 0, 4, 3, sheet, 0, 0, SRCCOPY));
  // Checked once after all three calls: a refused copy must leave the destination untouched.
  EXPECT_EQ(Read(canvas, 4, 3), Art(3, "...."));
}

TEST_F(GdiTest, BottomUpAndTopDownSectionsHoldTheSamePicture) {
  HDC bottomUp = Indexed(kSheet, true);
  // Row 0 of a bottom-up section is stored last: the bits start with the bottom row.
  EXPECT_EQ(static_cast<std::uint8_t*>(lastBits)[0], 9);  // 'I'
  // lastBits now leads to this section's pixels, so the bottom-up bits had to be checked before
  // this call.
  HDC topDown = Indexed(kSheet, false);
  EXPECT_EQ(static_cast<std::uint8_t*>(lastBits)[0], 1);  // 'A'
  EXPECT_EQ(Read(bottomUp, 4, 3), kSheet);
  EXPECT_EQ(Read(topDown, 4, 3), kSheet);
  // Copies between opposite storage orders: rows must be matched by their place in the picture,
  // not in memory.
  HDC into = Indexed({"....", "....", "...."}, true);
  BitBlt(into, 0, 0, 4, 3, topDown, 0, 0, SRCCOPY);
  EXPECT_EQ(Read(into, 4, 3), kSheet);
}

// The copy moves two rows one pixel right and down, so row 1 is both read and written. Copying row
// by row in place would overwrite "EFGH" before it was read and leave "IEABC" in the last row
// instead of "IEFGH".
TEST_F(GdiTest, OverlappingCopyWithinOneSurfaceReadsTheOriginal) {
  HDC dc = TrueColour({"ABCD.", "EFGH.", "IJKL."});
  BitBlt(dc, 1, 1, 4, 2, dc, 0, 0, SRCCOPY);
  EXPECT_EQ(Read(dc, 5, 3), (Art{"ABCD.", "EABCD", "IEFGH"}));
}

TEST_F(GdiTest, EverySurfaceKindCopiesIntoEveryOther) {
  // The order here gives the numbers in the trace below: 0 indexed, 1 RGB565, 2 RGB555, 3 true
  // colour.
  auto allKinds = [this](const Art& art) {
    return std::vector<HDC>{Indexed(art), Rgb565(art), Rgb555(art), TrueColour(art)};
  };
  std::vector<HDC> sources = allKinds(kSheet);
  for (std::size_t s = 0; s < sources.size(); ++s) {
    // Blank destinations for each source; otherwise the picture from the previous round would hide
    // a copy that did nothing.
    std::vector<HDC> dests = allKinds(Art(3, "...."));
    for (std::size_t d = 0; d < dests.size(); ++d) {
      // The leading :: is needed because plain testing would find handheld::testing here.
      SCOPED_TRACE(::testing::Message() << "source " << s << " dest " << d);
      BitBlt(dests[d], 0, 0, 4, 3, sources[s], 0, 0, SRCCOPY);
      EXPECT_EQ(Read(dests[d], 4, 3), kSheet);
    }
  }
}

// A window 240 x 294 below a 26-pixel bar, as the gallery's window sits.
class WindowSurfaceTest : public GdiTest {
 protected:
  // Only a value to identify the window; the geometry call in SetUp is what makes it known to the
  // graphics.
  HWND window = reinterpret_cast<HWND>(0x5000);
  void SetUp() override { device().graphics().OnWindowGeometry(window, RECT{0, 26, 240, 320}); }
};

TEST_F(WindowSurfaceTest, WindowDcDrawsAtTheWindowsPlaceClippedToItAndReadsBack) {
  HDC windowDc = GetDC(window);
  HDC sheet = Indexed(kSheet);
  // Sheet pixel (1, 1), 'F', falls on window pixel (0, 0), which is screen pixel (0, 26).
  BitBlt(windowDc, -1, -1, 4, 3, sheet, 0, 0, SRCCOPY);   // top-left corner, clipped
  // Here 'F' falls on window pixel (239, 293), the last one, at screen row 26 + 293 = 319.
  BitBlt(windowDc, 238, 292, 4, 3, sheet, 0, 0, SRCCOPY);  // bottom-right corner, clipped
  HDC screenDc = GetDC(nullptr);
  // Screen row 25 is outside the window: untouched (black).
  EXPECT_EQ(GetPixel(screenDc, 0, 25), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screenDc, 0, 26), ColourOfChar('F'));
  EXPECT_EQ(GetPixel(screenDc, 239, 319), ColourOfChar('F'));

  // Read back from the window's device context into a memory bitmap.
  HDC copy = Canvas(3, 2);
  BitBlt(copy, 0, 0, 3, 2, windowDc, 0, 0, SRCCOPY);
  EXPECT_EQ(Read(copy, 3, 2), (Art{"FGH", "JKL"}));
  // A new device context on the same window sees the same picture.
  EXPECT_TRUE(ReleaseDC(window, windowDc));
  HDC again = GetDC(window);
  EXPECT_EQ(GetPixel(again, 2, 1), ColourOfChar('L'));
  // Columns run from 0 to 239, so 240 is the first one outside.
  EXPECT_EQ(GetPixel(again, 240, 0), CLR_INVALID);
}

TEST_F(WindowSurfaceTest, PaintDcIsClippedToThePaintRectangle) {
  // Right and bottom are exclusive, so this rectangle holds just pixels (1, 1) and (2, 1). It
  // limits the drawing without moving the origin: 'F' and 'G' appear at their own sheet positions.
  HDC paint = device().graphics().BeginPaintDc(window, RECT{1, 1, 3, 2});
  HDC sheet = Indexed(kSheet);
  BitBlt(paint, 0, 0, 4, 3, sheet, 0, 0, SRCCOPY);
  device().graphics().EndPaintDc(window, paint);
  HDC windowDc = GetDC(window);
  EXPECT_EQ(Read(windowDc, 4, 3), (Art{"####", "#FG#", "####"}));
}

TEST_F(WindowSurfaceTest, DrawingOnAWindowThatIsGoneDoesNothing) {
  // Taken while the window still exists, so that the copy below goes through a handle whose window
  // has since been destroyed.
  HDC windowDc = GetDC(window);
  device().graphics().OnWindowDestroyed(window);
  HDC sheet = Indexed(kSheet);
  EXPECT_FALSE(BitBlt(windowDc, 0, 0, 4, 3, sheet, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(GetDC(nullptr), 0, 26), RGB(0, 0, 0));
}

}  // namespace
}  // namespace handheld::testing
