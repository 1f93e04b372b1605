/*
 * Writes an indexed picture as a packed 8-bit DIB in memory and reads such bytes back. The encoder
 * appends header, colour table and rows strictly in order, so the field offsets the decoder uses
 * follow from the sequence and widths of the PutLe calls. It finishes by running the decoder on
 * its own output, so a change to the layout has to be made on both sides.
 */
#include "toolkit/image/dib_writer.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace toolkit {
namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr std::size_t kTableEntries = 256;

// Rounds up to a multiple of 4: width 5 gives 8 and width 8 stays 8.
std::size_t RowStride(int width) { return (static_cast<std::size_t>(width) + 3) & ~std::size_t{3}; }

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t GetLe(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  // Starts at the highest byte, as the least significant one is stored first: bytes 28 00 00 00
  // (hex) give 40.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

}  // namespace

std::vector<std::uint8_t> EncodePackedDib(const IndexedImage& image, const Palette& palette) {
  if (image.width < 1 || image.height < 1 || image.width > 0xFFFF || image.height > 0xFFFF) {
    throw std::runtime_error("DIB writer: picture size outside 1..65535");
  }
  if (palette.size() > kTableEntries) throw std::runtime_error("DIB writer: more than 256 colours");
  // Needs a non-empty pixel list, since max_element would otherwise return the end iterator; that
  // is why the size check comes first.
  if (*std::max_element(image.pixels.begin(), image.pixels.end()) >= palette.size()) {
    throw std::runtime_error("DIB writer: pixel index outside the palette");
  }
  const std::size_t stride = RowStride(image.width);
  std::vector<std::uint8_t> out;
  // The exact final size: a 5 x 2 picture takes 40 + 1024 + 2 * 8 = 1080 bytes.
  out.reserve(kHeaderSize + 4 * kTableEntries + stride * static_cast<std::size_t>(image.height));
  PutLe(out, kHeaderSize, 4);
  PutLe(out, static_cast<std::uint32_t>(image.width), 4);
  PutLe(out, static_cast<std::uint32_t>(image.height), 4);  // positive: bottom-up
  PutLe(out, 1, 2);                                         // planes
  PutLe(out, 8, 2);                                         // bits per pixel
  PutLe(out, 0, 4);                                         // uncompressed
  PutLe(out, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(image.height)), 4);
  PutLe(out, 0, 4);  // pixels per metre, x and y: unknown
  PutLe(out, 0, 4);
  PutLe(out, kTableEntries, 4);  // colours used
  PutLe(out, 0, 4);              // all colours important
  for (std::size_t i = 0; i < kTableEntries; ++i) {
    const Rgb c = i < palette.size() ? palette[i] : Rgb{};
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  for (int y = image.height - 1; y >= 0; --y) {
    const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    out.insert(out.end(), row, row + image.width);
    // Adds nothing when the width is already a multiple of 4.
    out.insert(out.end(), stride - static_cast<std::size_t>(image.width), 0);
  }
  // Read back, as every picture the toolkit writes is.
  const auto check = DecodePackedDib(out);
  if (!check || check->image != image) throw std::runtime_error("DIB writer: the bitmap does not read back as written");
  return out;
}

std::optional<DecodedDib> DecodePackedDib(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize || GetLe(bytes, 0, 4) != kHeaderSize) return std::nullopt;
  const auto width = static_cast<std::int32_t>(GetLe(bytes, 4, 4));
  const auto rawHeight = static_cast<std::int32_t>(GetLe(bytes, 8, 4));
  if (GetLe(bytes, 14, 2) != 8 || GetLe(bytes, 16, 4) != 0) return std::nullopt;
  // INT32_MIN is ruled out before std::abs is reached, because its positive counterpart does not
  // fit in 32 bits.
  if (width < 1 || rawHeight == 0 || rawHeight == INT32_MIN || width > 0xFFFF || std::abs(rawHeight) > 0xFFFF) {
    return std::nullopt;
  }
  const std::uint32_t used = GetLe(bytes, 32, 4);
  // A count of 0 stands for the full table at this depth.
  const std::size_t entries = used == 0 ? kTableEntries : used;
  if (entries > kTableEntries) return std::nullopt;
  const int height = std::abs(rawHeight);
  const std::size_t stride = RowStride(width);
  // The rows follow the entries actually declared, not a fixed 256: with 16 colours they start at
  // 40 + 64 = 104.
  const std::size_t bitsAt = kHeaderSize + 4 * entries;
  if (bytes.size() < bitsAt + stride * static_cast<std::size_t>(height)) return std::nullopt;

  // The palette starts out as 256 black entries, so those the file does not declare stay black.
  DecodedDib dib{IndexedImage(width, height), Palette(kTableEntries)};
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t at = kHeaderSize + 4 * i;
    dib.palette[i] = Rgb{bytes[at + 2], bytes[at + 1], bytes[at]};
  }
  for (int y = 0; y < height; ++y) {
    // A positive height means the last row is stored first: with height 3, picture row 0 comes
    // from stored row 2. A negative height keeps the order.
    const int storedRow = rawHeight > 0 ? height - 1 - y : y;
    const auto row = bytes.begin() + static_cast<std::ptrdiff_t>(bitsAt + stride * static_cast<std::size_t>(storedRow));
    std::copy(row, row + width, dib.image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return dib;
}

}  // namespace toolkit
