// DIB descriptions: CreateDIBSection's accepted and refused formats, and packed 8-bit DIBs
// as BITMAP resources hold them, including malformed ones.
#include <cstring>

#include "core/device.h"
#include "core/gdi/graphics.h"
#include "gdi_fixture.h"
#include "handheld/resource_table.h"
#include "handheld/resources.h"

namespace handheld::testing {
namespace {

// Stores v least significant byte first, as DIB headers are laid out, whatever the host's byte
// order. The buffer must already hold at + 4 bytes, because nothing here grows it.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A packed 3 x 2 8-bit DIB, bottom-up, rows padded to 4 bytes: top row A B C, bottom row
// D E F, with a 256-entry table in which index i is the colour of 'A' + i - 1.
std::vector<std::uint8_t> PackedDib() {
  // A 40-byte header, 256 table entries of 4 bytes and two rows of 4 bytes make 1072 bytes, with
  // the pixels from 1064. The zero fill matters: compression 0 means uncompressed, and 0 colours
  // used means a full 256-entry table at this depth.
  std::vector<std::uint8_t> b(40 + 1024 + 8, 0);
  Put32(b, 0, 40);
  Put32(b, 4, 3);
  Put32(b, 8, 2);
  Put16(b, 12, 1);
  Put16(b, 14, 8);
  for (int i = 1; i <= 26; ++i) {
    COLORREF c = ColourOfChar(static_cast<char>('A' + i - 1));
    std::size_t at = 40 + static_cast<std::size_t>(i) * 4;
    // Table entries run blue, green, red, reserved, the reverse of a COLORREF's bytes. 'A' is
    // index 1 and so starts at byte 44.
    b[at] = GetBValue(c);
    b[at + 1] = GetGValue(c);
    b[at + 2] = GetRValue(c);
  }
  // Entry 0xEE of the table is left zero, so a reader that ignored the row padding would take it
  // for a '#' pixel and shift the row: "#AB" instead of "ABC".
  const std::uint8_t rows[8] = {4, 5, 6, 0xEE, 1, 2, 3, 0xEE};  // bottom row first, padding
  std::memcpy(b.data() + 1064, rows, 8);
  return b;
}

TEST_F(GdiTest, PackedDibLoadsWithItsTableTopRowFirst) {
  auto bytes = PackedDib();
  HGDIOBJ bitmap = device().graphics().LoadPackedBitmap(bytes);
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  EXPECT_EQ(Read(dc, 3, 2), (Art{"ABC", "DEF"}));
  // Column 3 is the first one past the width. The padding byte stored there must not be reachable
  // as a pixel.
  EXPECT_EQ(GetPixel(dc, 3, 0), CLR_INVALID);
}

TEST_F(GdiTest, MalformedPackedDibsAreRefused) {
  struct Case {
    const char* name;
    std::size_t at;      // patch offset (or the size to cut to)
    std::uint32_t value;
    int bytes;           // 4, 2, or 0: cut the data to `at` bytes
  };
  // Each case spoils one thing in an otherwise valid DIB, so the refusal can only come from that.
  // The cuts stop one byte short of a boundary: 39 of 40 header bytes, 1063 of the 1064 up to the
  // table's end, 1071 of 1072 in all.
  const Case cases[] = {
      {"empty", 0, 0, 0},
      {"short header", 39, 0, 0},
      {"short colour table", 40 + 1023, 0, 0},
      {"short pixel rows", 1064 + 7, 0, 0},
      {"header size too small", 0, 12, 4},
      {"header size absurd", 0, 0x7FFFFFFF, 4},
      {"zero width", 4, 0, 4},
      {"negative width", 4, 0xFFFFFFFD, 4},
      {"zero height", 8, 0, 4},
      {"most negative height", 8, 0x80000000, 4},
      {"huge width", 4, 100000, 4},
      {"two planes", 12, 2, 2},
      {"unsupported depth", 14, 24, 2},
      {"compressed", 16, 1, 4},
      {"too many colours", 32, 257, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case, so that no patch carries over into the next one.
    auto bytes = PackedDib();
    if (c.bytes == 4) Put32(bytes, c.at, c.value);
    if (c.bytes == 2) Put16(bytes, c.at, static_cast<std::uint16_t>(c.value));
    if (c.bytes == 0) bytes.resize(c.at);
    EXPECT_EQ(device().graphics().LoadPackedBitmap(bytes), nullptr);
  }
  // A shorter colour table is fine: the rows then start right after it.
  auto bytes = PackedDib();
  // Seven entries cover indices 0 to 6, just enough for the pixels, which use 1 to 6. The table
  // then ends at 40 + 28 = 68, and erasing up to 1064 moves the rows there, leaving 76 bytes.
  Put32(bytes, 32, 7);
  bytes.erase(bytes.begin() + 40 + 7 * 4, bytes.begin() + 1064);
  HGDIOBJ bitmap = device().graphics().LoadPackedBitmap(bytes);
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  EXPECT_EQ(Read(dc, 3, 2), (Art{"ABC", "DEF"}));
}

// Uses a device of its own instead of the fixture's, because the resource table has to be in the
// options when the device is built. The data, entries and table are declared before the device and
// so outlive it.
TEST(LoadBitmap, ReadsBitmapResourcesAndRefusesMissingAndMalformedOnes) {
  auto good = PackedDib();
  auto bad = PackedDib();
  bad.resize(1064 + 3);  // pixel rows cut short
  const char16_t gif[] = u"GIF";
  // Entry 148 holds the same good bytes as 146, so its refusal below comes from its type and not
  // from its data.
  const ResourceEntry entries[] = {
      {nullptr, 2, nullptr, 146, good.data(), static_cast<std::uint32_t>(good.size())},
      {nullptr, 2, nullptr, 147, bad.data(), static_cast<std::uint32_t>(bad.size())},
      {gif, 0, nullptr, 148, good.data(), static_cast<std::uint32_t>(good.size())},  // not a BITMAP
  };
  const ResourceTable table{entries, 3};
  Options options;
  options.resources = &table;
  HeadlessDevice handheld(options);

  HBITMAP bitmap = LoadBitmapW(ProgramInstance(), MAKEINTRESOURCE(146));
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  EXPECT_EQ(GdiTest::Read(dc, 3, 2), (Art{"ABC", "DEF"}));
  EXPECT_EQ(LoadBitmapW(ProgramInstance(), MAKEINTRESOURCE(147)), nullptr);
  EXPECT_EQ(LoadBitmapW(ProgramInstance(), MAKEINTRESOURCE(148)), nullptr);
  // No entry has the id 149, so this is the case of a resource that is not there.
  EXPECT_EQ(LoadBitmapW(ProgramInstance(), MAKEINTRESOURCE(149)), nullptr);
}

TEST_F(GdiTest, CreateDibSectionRefusesWhatItCannotDrawOn) {
  struct Case {
    const char* name;
    BITMAPINFOHEADER header;
    DWORD masks[3];
    UINT usage;
  };
  // The header fields run size, width, height, planes, bit count, compression. "other masks" is 16
  // bits deep like the fixture's 565 sections, but with the red and blue masks exchanged.
  const Case cases[] = {
      {"24 bits", {40, 4, 4, 1, 24, BI_RGB, 0, 0, 0, 0, 0}, {}, DIB_RGB_COLORS},
      {"4 bits", {40, 4, 4, 1, 4, BI_RGB, 0, 0, 0, 0, 0}, {}, DIB_RGB_COLORS},
      {"other masks", {40, 4, 4, 1, 16, BI_BITFIELDS, 0, 0, 0, 0, 0}, {0x001F, 0x07E0, 0xF800}, DIB_RGB_COLORS},
      {"zero width", {40, 0, 4, 1, 8, BI_RGB, 0, 0, 0, 0, 0}, {}, DIB_RGB_COLORS},
      {"palette indices", {40, 4, 4, 1, 8, BI_RGB, 0, 0, 0, 0, 0}, {}, DIB_PAL_COLORS},
      {"short header", {12, 4, 4, 1, 8, BI_RGB, 0, 0, 0, 0, 0}, {}, DIB_RGB_COLORS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The masks must follow the header directly, where BITMAPINFO has its colours. The array has
    // 256 entries so that reading a whole 8-bit table stays inside the struct.
    struct {
      BITMAPINFOHEADER header;
      DWORD masks[256];
    } info{c.header, {c.masks[0], c.masks[1], c.masks[2]}};
    // Starts as a non-null value, so the null check below proves that a refused call clears the
    // pointer and does not merely leave it alone.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), c.usage, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
  }
}

TEST_F(GdiTest, SixteenBitSectionRowsArePaddedToFourBytes) {
  // 3 pixels of 2 bytes: 8 bytes a row. The pixel at (0, 1) starts 8 bytes in.
  HDC dc = Rgb565({"ABC", "DEF"});
  auto* bytes = static_cast<std::uint8_t*>(lastBits);
  std::uint16_t pixel;
  // With unpadded rows of 6 bytes, byte 8 would hold 'E' instead of 'D', so the comparison below
  // catches a wrong stride.
  std::memcpy(&pixel, bytes + 8, 2);
  COLORREF d = ColourOfChar('D');
  // 'D' is red 33, green 231, blue 222. Cut to 5, 6 and 5 bits these are 4, 57 and 27, which pack
  // to 0x273B.
  EXPECT_EQ(pixel, ((GetRValue(d) >> 3) << 11) | ((GetGValue(d) >> 2) << 5) | (GetBValue(d) >> 3));
  (void)dc;
}

}  // namespace
}  // namespace handheld::testing
