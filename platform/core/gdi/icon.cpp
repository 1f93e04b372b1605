/*
 * Reads an icon resource in two steps: ReadIcon picks one directory entry by size and bounds its
 * bytes, then ReadImage decodes them into top-down colours with an opaque flag for each pixel.
 * Only the chosen entry is tried; if its image is refused, the result is empty even when others
 * would decode.
 */
#include "core/gdi/icon.h"

#include <cstdlib>

#include "core/little_endian.h"

namespace handheld::gdi {

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr int kMaxIconSide = 256;

// One image: a 40-byte header, for 8 bits a colour table, the colour rows, the mask rows.
std::optional<IconImage> ReadImage(std::span<const std::uint8_t> b) {
  if (b.size() < 40 || ReadLe32(b.data()) != 40) return std::nullopt;
  auto width = static_cast<std::int32_t>(ReadLe32(b.data() + 4));
  auto doubled = static_cast<std::int32_t>(ReadLe32(b.data() + 8));
  std::uint16_t bits = ReadLe16(b.data() + 14);
  std::uint32_t compression = ReadLe32(b.data() + 16);
  std::uint32_t used = ReadLe32(b.data() + 32);
  // The stored height counts the colour rows and the mask rows together, so it must be even: 64
  // means an icon 32 high.
  if (width <= 0 || width > kMaxIconSide || doubled <= 0 || doubled % 2 != 0 || doubled / 2 > kMaxIconSide) {
    return std::nullopt;
  }
  if (compression != 0 || (bits != 8 && bits != 32)) return std::nullopt;
  int height = doubled / 2;
  std::size_t colours = bits == 8 ? (used == 0 ? 256 : used) : 0;
  // Checked before the offsets are computed, so a huge count cannot distort them.
  if (colours > 256) return std::nullopt;
  std::size_t colourRow = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
  std::size_t table = 40;
  std::size_t pixels = table + colours * 4;
  std::size_t mask = pixels + colourRow * static_cast<std::size_t>(height);
  // For 32 x 32 at 8 bits with a full table, the pixels start at 1064, the mask at 2088, and the
  // end is 2216. The size check that follows covers every row read below.
  std::size_t end = mask + maskRow * static_cast<std::size_t>(height);
  if (b.size() < end) return std::nullopt;

  IconImage image{width, height, {}, {}};
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  image.opaque.resize(image.pixels.size());
  bool anyAlpha = false;
  if (bits == 32) {
    // An alpha channel that is zero throughout would make the whole icon invisible, so in that
    // case the mask decides instead.
    for (std::size_t i = 0; i < image.pixels.size() && !anyAlpha; ++i) anyAlpha = b[pixels + i * 4 + 3] != 0;
  }
  for (int y = 0; y < height; ++y) {
    std::size_t stored = static_cast<std::size_t>(height - 1 - y);  // rows are stored bottom-up
    const std::uint8_t* row = b.data() + pixels + stored * colourRow;
    const std::uint8_t* maskBits = b.data() + mask + stored * maskRow;
    for (int x = 0; x < width; ++x) {
      std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      // The top bit is the leftmost pixel: x = 10 tests 0x20 in byte 1. A set bit means
      // transparent.
      bool masked = (maskBits[x / 8] & (0x80 >> (x % 8))) != 0;
      if (bits == 8) {
        std::size_t index = row[x];
        // The table may hold fewer than 256 colours; one index beyond it refuses the whole image.
        if (index >= colours) return std::nullopt;
        const std::uint8_t* q = b.data() + table + index * 4;
        image.pixels[at] = MakeRgb(q[2], q[1], q[0]);
        image.opaque[at] = !masked;
      } else {
        const std::uint8_t* q = row + static_cast<std::size_t>(x) * 4;
        image.pixels[at] = MakeRgb(q[2], q[1], q[0]);
        // Opacity is all or nothing, so partial alpha is cut at 128.
        image.opaque[at] = anyAlpha ? q[3] >= 128 : !masked;
      }
    }
  }
  return image;
}

}  // namespace

std::optional<IconImage> ReadIcon(std::span<const std::uint8_t> bytes, int wanted) {
  if (bytes.size() < kDirectorySize || ReadLe16(bytes.data()) != 0 || ReadLe16(bytes.data() + 2) != 1) return std::nullopt;
  std::size_t count = ReadLe16(bytes.data() + 4);
  if (count == 0 || bytes.size() < kDirectorySize + count * kEntrySize) return std::nullopt;
  // Pick the entry of the nearest size, the larger on a tie (0 in the directory means 256).
  std::size_t best = count;
  int bestSide = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = bytes.data() + kDirectorySize + i * kEntrySize;
    int side = e[0] == 0 ? 256 : e[0];
    // `best == count` means nothing is chosen yet. With 24 wanted, 16 and 32 are equally near and
    // 32 wins; of two entries with the same side the first stays.
    if (best == count || std::abs(side - wanted) < std::abs(bestSide - wanted) ||
        (std::abs(side - wanted) == std::abs(bestSide - wanted) && side > bestSide)) {
      best = i;
      bestSide = side;
    }
  }
  const std::uint8_t* e = bytes.data() + kDirectorySize + best * kEntrySize;
  std::uint32_t size = ReadLe32(e + 8);
  std::uint32_t offset = ReadLe32(e + 12);
  // Testing the offset first keeps the subtraction from wrapping.
  if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
  return ReadImage(bytes.subspan(offset, size));
}

}  // namespace handheld::gdi
