/*
 * Turns BITMAPINFO bytes into a DibLayout and packed DIBs into surfaces. ParseHeader picks out the
 * fields, ShapeOf works out where masks, colour table and pixels lie, and FormatOf names the pixel
 * format; ReadDibHeader combines the three and checks the sides. ReadPackedDib then has
 * SurfaceForLayout build the surface and copies the rows into it. Refusal is a plain empty result
 * at each stage, so callers test before using a layout.
 */
#include "core/gdi/dib.h"

#include <cstring>
#include <limits>

#include "core/little_endian.h"

namespace handheld::gdi {

namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

std::int32_t ReadLeSigned32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadLe32(p)); }

struct Header {
  std::uint32_t size;
  std::int32_t width;
  std::int32_t height;
  std::uint16_t planes;
  std::uint16_t bitCount;
  std::uint32_t compression;
  std::uint32_t clrUsed;
};

// Reads up to byte 36 without a length check, so the caller must vouch for at least that much.
Header ParseHeader(const std::uint8_t* p) {
  return {ReadLe32(p), ReadLeSigned32(p + 4), ReadLeSigned32(p + 8), ReadLe16(p + 12), ReadLe16(p + 14), ReadLe32(p + 16), ReadLe32(p + 32)};
}

// The format the masks describe, if it is one we draw on.
std::optional<PixelFormat> FormatOf(const Header& h, const std::uint8_t* masks) {
  if (h.bitCount == 8 && h.compression == kBiRgb) return PixelFormat::Indexed8;
  if (h.bitCount == 16 && h.compression == kBiRgb) return PixelFormat::Rgb555;
  if (h.bitCount == 32 && h.compression == kBiRgb) return PixelFormat::Xrgb8888;
  // The masks decide only for BI_BITFIELDS; plain 16-bit data is 5-5-5 by definition, so 5-6-5 can
  // only arrive with masks.
  if (h.compression != kBiBitfields || masks == nullptr) return std::nullopt;
  std::uint32_t r = ReadLe32(masks), g = ReadLe32(masks + 4), b = ReadLe32(masks + 8);
  if (h.bitCount == 16 && r == 0xF800 && g == 0x07E0 && b == 0x001F) return PixelFormat::Rgb565;
  if (h.bitCount == 16 && r == 0x7C00 && g == 0x03E0 && b == 0x001F) return PixelFormat::Rgb555;
  if (h.bitCount == 32 && r == 0xFF0000 && g == 0x00FF00 && b == 0x0000FF) return PixelFormat::Xrgb8888;
  return std::nullopt;
}

// Header size, masks and colour table as the header announces them; 0 when unusable.
struct InfoShape {
  std::size_t masksOffset = 0;  // 0: none
  std::size_t tableOffset = 0;
  std::size_t tableEntries = 0;
  std::size_t total = 0;
};

// Works from announced values alone and touches no bytes. The limits on size and clrUsed keep the
// total small, so the sums here cannot overflow.
std::optional<InfoShape> ShapeOf(const Header& h) {
  if (h.size < kHeaderSize || h.size > 1024) return std::nullopt;
  InfoShape s;
  std::size_t after = h.size;
  if (h.compression == kBiBitfields) {
    // A longer header must reach byte 52 to contain the three masks at offset 40; a 40-byte one
    // has them appended, which moves the colour table to 52.
    if (h.size != kHeaderSize && h.size < kHeaderSize + 12) return std::nullopt;
    s.masksOffset = kHeaderSize;  // inside a longer header, or right after a short one
    if (h.size == kHeaderSize) after += 12;
  }
  if (h.bitCount <= 8) {
    if (h.clrUsed > 256) return std::nullopt;
    // Zero means a full table: 8 bits give 256 entries, so with a 40-byte header the pixels start
    // at 40 + 1024 = 1064.
    s.tableEntries = h.clrUsed == 0 ? (std::size_t{1} << h.bitCount) : h.clrUsed;
  } else {
    if (h.clrUsed > 256) return std::nullopt;
    s.tableEntries = h.clrUsed;  // an optional table that direct-colour pixels never use
  }
  s.tableOffset = after;
  s.total = after + s.tableEntries * 4;
  return s;
}

}  // namespace

std::size_t DibInfoSize(const std::uint8_t* header) {
  auto shape = ShapeOf(ParseHeader(header));
  return shape ? shape->total : 0;
}

std::optional<DibLayout> ReadDibHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  Header h = ParseHeader(bytes.data());
  auto shape = ShapeOf(h);
  // Must come before FormatOf, which reads the masks without a bounds check of its own.
  if (!shape || bytes.size() < shape->total) return std::nullopt;
  if (h.planes != 1) return std::nullopt;
  if (h.width <= 0 || h.width > kMaxDibSide) return std::nullopt;
  // Negative heights mark top-down rows. Bounding both signs here keeps the negation below from
  // overflowing.
  if (h.height == 0 || h.height < -kMaxDibSide || h.height > kMaxDibSide) return std::nullopt;
  auto format = FormatOf(h, shape->masksOffset != 0 ? bytes.data() + shape->masksOffset : nullptr);
  if (!format) return std::nullopt;

  DibLayout layout;
  layout.format = *format;
  layout.width = h.width;
  layout.height = h.height < 0 ? -h.height : h.height;
  layout.bottomUp = h.height > 0;
  layout.tableCount = *format == PixelFormat::Indexed8 ? static_cast<int>(shape->tableEntries) : 0;
  layout.tableOffset = shape->tableOffset;
  layout.pixelOffset = shape->total;
  // Rounds a row up to whole 32-bit units: 5 pixels of 8 bits are 40 bits, (40 + 31) / 32 = 2
  // units, 8 bytes.
  std::size_t rowBytes = (static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(h.bitCount) + 31) / 32 * 4;
  layout.pixelBytes = rowBytes * static_cast<std::size_t>(layout.height);
  return layout;
}

// `info` must be the bytes the layout was read from, since the table offset is used unchecked.
std::shared_ptr<Surface> SurfaceForLayout(const DibLayout& layout, std::span<const std::uint8_t> info) {
  auto surface = Surface::Create(layout.format, layout.width, layout.height, layout.bottomUp);
  if (layout.format == PixelFormat::Indexed8) {
    // Entries past tableCount stay zero, so a pixel index beyond a short table still has a defined
    // colour.
    Rgb table[256] = {};
    for (int i = 0; i < layout.tableCount; ++i) {
      const std::uint8_t* q = info.data() + layout.tableOffset + static_cast<std::size_t>(i) * 4;
      table[i] = MakeRgb(q[2], q[1], q[0]);  // stored blue, green, red, reserved
    }
    surface->SetTable(table, 256);
  }
  return surface;
}

std::shared_ptr<Surface> ReadPackedDib(std::span<const std::uint8_t> bytes) {
  auto layout = ReadDibHeader(bytes);
  if (!layout) return nullptr;
  // Cannot wrap below zero: ReadDibHeader has already required the span to reach pixelOffset.
  if (bytes.size() - layout->pixelOffset < layout->pixelBytes) return nullptr;
  auto surface = SurfaceForLayout(*layout, bytes);
  // The surface keeps the stored row order, so the rows copy as one block.
  if (surface->SizeBytes() != layout->pixelBytes) return nullptr;
  std::memcpy(surface->Bits(), bytes.data() + layout->pixelOffset, layout->pixelBytes);
  return surface;
}

}  // namespace handheld::gdi
