/*
 * Turns a stored picture record into the form the drawers use, copying the header and palette but
 * not the pixels. ReadTxrPicture refuses unusable sizes and keeps a pointer into the caller's
 * bytes, which must therefore outlive the picture. HasPlainPixels then tells whether the rows of
 * palette indices fit in what follows the header.
 */
#include "golf/engine/txr_picture.h"

namespace teevale2 {

std::int32_t ReadLe32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

bool TxrPicture::HasPlainPixels() const {
  if (pixels == nullptr || width <= 0 || height <= 0 || stride < width) return false;
  // The last row needs only its width, not a full stride: stride 240, width 200 and height 3 need
  // 2 x 240 + 200 = 680 bytes.
  std::size_t need = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height - 1) +
                     static_cast<std::size_t>(width);
  return need <= pixelBytes;
}

std::optional<TxrPicture> ReadTxrPicture(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < static_cast<std::size_t>(kTxrHeaderBytes)) return std::nullopt;
  TxrPicture picture;
  picture.x = ReadLe32(bytes.data());
  picture.y = ReadLe32(bytes.data() + 4);
  picture.width = ReadLe32(bytes.data() + 8);
  picture.height = ReadLe32(bytes.data() + 12);
  picture.stride = ReadLe32(bytes.data() + 16);
  // Pictures are screen-sized at most; the bounds keep every product well inside int32.
  constexpr std::int32_t kLimit = 4096;
  if (picture.width <= 0 || picture.height <= 0 || picture.stride < picture.width || picture.width > kLimit ||
      picture.height > kLimit || picture.stride > kLimit) {
    return std::nullopt;
  }
  for (int i = 0; i < 256; ++i) {
    const std::uint8_t* p = bytes.data() + 20 + 2 * i;
    picture.palette[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(p[0] | p[1] << 8);
  }
  picture.pixels = bytes.data() + kTxrHeaderBytes;
  // Not compared with stride x height here, because a run-length stream may be shorter than that.
  picture.pixelBytes = bytes.size() - static_cast<std::size_t>(kTxrHeaderBytes);
  return picture;
}

}  // namespace teevale2
