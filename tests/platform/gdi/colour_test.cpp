// Colour conversion between the surface kinds, through BitBlt as the games use it.
#include <cstring>

#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

class ColourTest : public GdiTest {
 protected:
  // A 1 x 1 section of the given bit layout; its pixel memory in `bits`.
  HDC Section16(DWORD red, DWORD green, DWORD blue, void** bits) {
    struct {
      BITMAPINFOHEADER header;
      DWORD masks[3];
    } info{{40, 1, -1, 1, 16, BI_BITFIELDS, 0, 0, 0, 0, 0}, {red, green, blue}};
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, bits, nullptr, 0));
    return dc;
  }

  // An 8-bit 1 x 1 section with the given table.
  HDC Section8(const std::vector<COLORREF>& table, std::uint8_t** bits) {
    HDC dc = Palette8(table, {0}, 1);
    *bits = static_cast<std::uint8_t*>(lastBits);
    return dc;
  }
};

struct SixteenBitCase {
  bool is565;
  std::uint16_t pixel;
  COLORREF colour;  // what the pixel widens to
  COLORREF drawn;   // a colour that narrows to the pixel
};

TEST_F(ColourTest, SixteenBitPixelsWidenByRepeatingTopBitsAndNarrowByTruncation) {
  const SixteenBitCase cases[] = {
      {true, 0xFFFF, RGB(255, 255, 255), RGB(255, 255, 255)},
      {true, 0xF800, RGB(255, 0, 0), RGB(248, 3, 7)},
      {true, 0x0821, RGB(8, 4, 8), RGB(15, 7, 15)},
      {true, 0x07E0, RGB(0, 255, 0), RGB(7, 252, 0)},
      {false, 0x7FFF, RGB(255, 255, 255), RGB(255, 255, 255)},
      {false, 0x4210, RGB(132, 132, 132), RGB(135, 128, 130)},
      {false, 0x0421, RGB(8, 8, 8), RGB(15, 15, 15)},
      {false, 0x0000, RGB(0, 0, 0), RGB(7, 7, 7)},
  };
  HDC colourDc = Canvas(1, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixel);
    void* bits = nullptr;
    HDC dc = c.is565 ? Section16(0xF800, 0x07E0, 0x001F, &bits) : Section16(0x7C00, 0x03E0, 0x001F, &bits);
    std::memcpy(bits, &c.pixel, 2);
    ASSERT_TRUE(BitBlt(colourDc, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(colourDc, 0, 0), c.colour);

    SetPixel(colourDc, 0, 0, c.drawn);
    ASSERT_TRUE(BitBlt(dc, 0, 0, 1, 1, colourDc, 0, 0, SRCCOPY));
    std::uint16_t narrowed;
    std::memcpy(&narrowed, bits, 2);
    EXPECT_EQ(narrowed, c.pixel);
  }
}

TEST_F(ColourTest, RgbIntoIndexedTakesTheFirstExactEntryElseTheNearest) {
  const COLORREF same = RGB(10, 20, 30);
  // Entries 3 and 7 hold the same colour; 1 and 2 are equally near RGB(100, 100, 102).
  std::vector<COLORREF> table = {RGB(0, 0, 0),     RGB(100, 100, 100), RGB(100, 100, 104), same,
                                 RGB(200, 0, 0),   RGB(0, 200, 0),     RGB(0, 0, 200),     same};
  struct Case {
    COLORREF colour;
    int index;
  };
  const Case cases[] = {
      {same, 3},                  // exact: the first of two equal entries
      {RGB(200, 0, 0), 4},        // exact
      {RGB(12, 21, 30), 3},       // nearest: the first of two equally near (3 and 7 are equal)
      {RGB(100, 100, 102), 1},    // a tie between different entries: the first
      {RGB(190, 10, 5), 4},       // nearest
      {RGB(255, 255, 255), 2},    // nearest (white is farther from every other entry)
  };
  std::uint8_t* bits = nullptr;
  HDC indexed = Section8(table, &bits);
  HDC colourDc = Canvas(1, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    SetPixel(colourDc, 0, 0, c.colour);
    ASSERT_TRUE(BitBlt(indexed, 0, 0, 1, 1, colourDc, 0, 0, SRCCOPY));
    EXPECT_EQ(bits[0], c.index);
  }
}

TEST_F(ColourTest, IndexedPixelsTakeTheirOwnTableColour) {
  // Two sheets with different tables draw onto one true-colour surface.
  std::uint8_t* a = nullptr;
  std::uint8_t* b = nullptr;
  HDC sheetA = Section8({RGB(0, 0, 0), RGB(1, 2, 3)}, &a);
  HDC sheetB = Section8({RGB(9, 9, 9), RGB(250, 128, 7)}, &b);
  a[0] = 1;
  b[0] = 1;
  HDC out = Canvas(2, 1);
  BitBlt(out, 0, 0, 1, 1, sheetA, 0, 0, SRCCOPY);
  BitBlt(out, 1, 0, 1, 1, sheetB, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(out, 0, 0), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(out, 1, 0), RGB(250, 128, 7));
}

TEST_F(ColourTest, IndexedToIndexedKeepsIndicesWithTheSameTableAndMapsColoursOtherwise) {
  const COLORREF same = RGB(10, 20, 30);
  std::vector<COLORREF> table = {RGB(0, 0, 0), same, same};
  std::uint8_t* src = nullptr;
  std::uint8_t* sameTable = nullptr;
  std::uint8_t* otherTable = nullptr;
  HDC source = Section8(table, &src);
  HDC destSame = Section8(table, &sameTable);
  HDC destOther = Section8({RGB(5, 5, 5), RGB(0, 0, 0), RGB(11, 20, 30), same}, &otherTable);
  src[0] = 2;  // the second of two equal entries
  BitBlt(destSame, 0, 0, 1, 1, source, 0, 0, SRCCOPY);
  BitBlt(destOther, 0, 0, 1, 1, source, 0, 0, SRCCOPY);
  EXPECT_EQ(sameTable[0], 2);
  EXPECT_EQ(otherTable[0], 3);
}

TEST_F(ColourTest, SixteenBitFormatsConvertIntoEachOther) {
  void* bits565 = nullptr;
  void* bits555 = nullptr;
  HDC dc565 = Section16(0xF800, 0x07E0, 0x001F, &bits565);
  HDC dc555 = Section16(0x7C00, 0x03E0, 0x001F, &bits555);
  std::uint16_t pixel = 0xFFE0;  // yellow, full 6-bit green
  std::memcpy(bits565, &pixel, 2);
  BitBlt(dc555, 0, 0, 1, 1, dc565, 0, 0, SRCCOPY);
  std::uint16_t converted;
  std::memcpy(&converted, bits555, 2);
  EXPECT_EQ(converted, 0x7FE0);
  BitBlt(dc565, 0, 0, 1, 1, dc555, 0, 0, SRCCOPY);
  std::memcpy(&converted, bits565, 2);
  EXPECT_EQ(converted, 0xFFE0);
}

}  // namespace
}  // namespace handheld::testing
