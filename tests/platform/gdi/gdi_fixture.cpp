/*
 * Turns rows of characters into bitmaps selected into memory DCs, and turns pixels back into
 * characters. ColourOfChar is the mapping both directions share: the indexed builder puts its
 * colours in a table and writes indices straight into the bits, while the 16-bit and true-colour
 * builders go through SetPixel. Read reverses it with GetPixel and an exact colour match. Each
 * section builder overwrites lastBits, so a test that needs the pointer must use it before making
 * another section. Art needs at least one row, since the first row sets the width.
 */
#include "gdi_fixture.h"

#include <cstring>

namespace handheld::testing {

// Takes '#', '.' and 'A' to 'Z' only. Letters give k from 1 to 26, and red alone already differs
// for each k. 'D' has k = 4: red 33, green both[4] = 231, blue five(27) = 222.
COLORREF ColourOfChar(char c) {
  // Channel values that 5-bit (red, blue) and 5- and 6-bit (green) fields hold exactly.
  auto five = [](int k) { return (k << 3) | (k >> 2); };
  // Each value comes back unchanged from either field width when the top bits are repeated at the
  // low end: 231 is 28 in five bits (224 | 7) and 57 in six bits (228 | 3).
  const int both[] = {0, 8, 16, 24, 231, 239, 247, 255};
  if (c == '#') return RGB(0, 0, 0);
  if (c == '.') return RGB(255, 255, 255);
  int k = c - 'A' + 1;
  return RGB(five(k), both[k % 8], five(31 - k));
}

// The match is exact, so a colour that is off by one in any channel reads as '?' and shows up in
// the test's output.
char CharOfColour(COLORREF colour) {
  if (colour == ColourOfChar('#')) return '#';
  if (colour == ColourOfChar('.')) return '.';
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (colour == ColourOfChar(c)) return c;
  }
  return '?';
}

namespace {
// Must agree with the table that Indexed fills, which uses this same function for both the entries
// and the pixels.
std::uint8_t IndexOfChar(char c) {
  if (c == '#') return 0;
  if (c == '.') return 27;
  return static_cast<std::uint8_t>(c - 'A' + 1);
}
}  // namespace

HDC GdiTest::Indexed(const Art& art, bool bottomUp) {
  int height = static_cast<int>(art.size());
  int width = static_cast<int>(art[0].size());
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  } info{};
  // A negative height makes the rows top-down, a positive one bottom-up.
  info.header = {40, width, bottomUp ? height : -height, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
  for (char c : std::string("#.ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
    COLORREF colour = ColourOfChar(c);
    info.colours[IndexOfChar(c)] = {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
  }
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  EXPECT_NE(bitmap, nullptr);
  // Rows are padded to 4 bytes: a width of 3 gives 4, and 5 gives 8.
  int stride = (width + 3) & ~3;
  auto* rows = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    // In a bottom-up picture of height 2, art row 0 is stored as row 1.
    int stored = bottomUp ? height - 1 - y : y;
    for (int x = 0; x < width; ++x) rows[stored * stride + x] = IndexOfChar(art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
  }
  lastBits = bits;
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  return dc;
}

// The pixel count must be a multiple of the width, since the height is their quotient rounded
// down, and the table may have at most 256 colours.
HDC GdiTest::Palette8(const std::vector<COLORREF>& table, const std::vector<std::uint8_t>& pixels, int width) {
  int height = static_cast<int>(pixels.size()) / width;
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  } info{};
  info.header = {40, width, -height, 1, 8, BI_RGB, 0, 0, 0, 0, static_cast<DWORD>(table.size())};
  for (std::size_t i = 0; i < table.size(); ++i) {
    info.colours[i] = {GetBValue(table[i]), GetGValue(table[i]), GetRValue(table[i]), 0};
  }
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  EXPECT_NE(bitmap, nullptr);
  int stride = (width + 3) & ~3;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Skips the padding between rows: with width 3, pixel 5 is row 1, column 2, at byte 4 + 2 = 6.
    static_cast<std::uint8_t*>(bits)[(static_cast<int>(i) / width) * stride + static_cast<int>(i) % width] = pixels[i];
  }
  lastBits = bits;
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  return dc;
}

HDC GdiTest::Direct(const Art& art, int bitCount, DWORD red, DWORD green, DWORD blue) {
  int height = static_cast<int>(art.size());
  int width = static_cast<int>(art[0].size());
  struct {
    BITMAPINFOHEADER header;
    DWORD masks[3];
  } info{};
  info.header = {40, width, -height, 1, static_cast<WORD>(bitCount), BI_BITFIELDS, 0, 0, 0, 0, 0};
  // With BI_BITFIELDS the three masks directly follow the header, in the order red, green, blue.
  info.masks[0] = red;
  info.masks[1] = green;
  info.masks[2] = blue;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  EXPECT_NE(bitmap, nullptr);
  lastBits = bits;
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  Paint(dc, art);
  return dc;
}

HDC GdiTest::TrueColour(const Art& art) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, CreateCompatibleBitmap(dc, static_cast<int>(art[0].size()), static_cast<int>(art.size())));
  Paint(dc, art);
  return dc;
}

void GdiTest::Paint(HDC dc, const Art& art) {
  for (std::size_t y = 0; y < art.size(); ++y) {
    for (std::size_t x = 0; x < art[y].size(); ++x) {
      SetPixel(dc, static_cast<int>(x), static_cast<int>(y), ColourOfChar(art[y][x]));
    }
  }
}

// A position outside the bitmap gives CLR_INVALID, which matches no character and so reads as '?'.
Art GdiTest::Read(HDC dc, int width, int height) {
  Art art;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row.push_back(CharOfColour(GetPixel(dc, x, y)));
    art.push_back(row);
  }
  return art;
}

}  // namespace handheld::testing
