/*
 * Turns a picture held as a packed 8-bit DIB into a one-image icon file in memory. WrapDibAsIcon
 * checks the header and the length first, then writes a 22-byte directory, the copied header,
 * palette and pixels, and last a one-bit mask built from those pixels. The little-endian helpers
 * check no bounds, so the size tests have to stay ahead of the reads.
 */
#include "icon_wrap.h"

namespace bundler {

namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr std::size_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kMaxSide = 256;

// The caller makes sure that at + 3 lies inside `b`. The top byte is widened to unsigned before
// its shift, because as an int a byte of 0x80 or more would reach the sign bit.
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t{b[at + 3]} << 24;
}

void PutLe16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

void SetLe32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

bool IsIconFile(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0;
}

std::optional<std::vector<std::uint8_t>> WrapDibAsIcon(std::span<const std::uint8_t> dib, std::string& why) {
  // The length is tested first, so a short input is refused before Le32 reads from it.
  if (dib.size() < kHeaderSize || Le32(dib, 0) != kHeaderSize) {
    why = "neither an icon file nor a packed DIB";
    return std::nullopt;
  }
  std::uint32_t width = Le32(dib, 4);
  std::uint32_t height = Le32(dib, 8);  // negative (top-down) reads as huge and is refused
  std::uint32_t bits = dib[14] | dib[15] << 8;
  std::uint32_t used = Le32(dib, 32);
  if (bits != 8 || Le32(dib, 16) != 0 || width == 0 || width > kMaxSide || height == 0 || height > kMaxSide ||
      used > 256) {
    why = "an icon DIB must be 8-bit, uncompressed, bottom-up and at most 256 pixels a side";
    return std::nullopt;
  }
  // A count of 0 means the full palette; the pixels then start at 40 + 256 * 4 = 1064.
  std::size_t colours = used == 0 ? 256 : used;
  std::size_t pixelsAt = kHeaderSize + colours * 4;
  // Rows are padded to four bytes, with a byte a pixel for colours and a bit a pixel for the mask:
  // a width of 33 gives 36 and 8.
  std::size_t colourRow = (width + 3) / 4 * 4;
  std::size_t maskRow = (width + 31) / 32 * 4;
  if (dib.size() < pixelsAt + colourRow * height) {
    why = "the DIB is shorter than its header says";
    return std::nullopt;
  }

  std::size_t imageSize = pixelsAt + (colourRow + maskRow) * height;
  std::vector<std::uint8_t> out;
  out.reserve(kDirectorySize + imageSize);
  PutLe16(out, 0);  // the directory: reserved, type 1 (icon), one image
  PutLe16(out, 1);
  PutLe16(out, 1);
  out.push_back(static_cast<std::uint8_t>(width == kMaxSide ? 0 : width));  // 0 stands for 256
  out.push_back(static_cast<std::uint8_t>(height == kMaxSide ? 0 : height));
  out.push_back(0);  // colour count: 0 for 256 colours
  out.push_back(0);
  PutLe16(out, 1);  // planes
  PutLe16(out, 8);  // bits a pixel
  PutLe32(out, static_cast<std::uint32_t>(imageSize));
  PutLe32(out, static_cast<std::uint32_t>(kDirectorySize));

  std::size_t header = out.size();
  // Bytes after the last pixel row are dropped, so the size already written in the directory stays
  // exact.
  out.insert(out.end(), dib.begin(), dib.begin() + static_cast<std::ptrdiff_t>(pixelsAt + colourRow * height));
  SetLe32(out, header + 8, height * 2);  // an icon image counts its mask's rows too
  SetLe32(out, header + 20, static_cast<std::uint32_t>((colourRow + maskRow) * height));
  // The mask, bottom-up like the colours: a set bit where index 0 lets the background show.
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* row = dib.data() + pixelsAt + y * colourRow;
    std::vector<std::uint8_t> mask(maskRow, 0);
    for (std::size_t x = 0; x < width; ++x) {
      // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
      if (row[x] == 0) mask[x / 8] = static_cast<std::uint8_t>(mask[x / 8] | (0x80 >> (x % 8)));
    }
    out.insert(out.end(), mask.begin(), mask.end());
  }
  return out;
}

}  // namespace bundler
