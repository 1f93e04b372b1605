// 8-bit packed DIBs, the form of BITMAP resources: a 40-byte header, a 256-entry colour
// table (blue, green, red, 0), then the rows bottom-up, each padded to 4 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "toolkit/image/image.h"

namespace toolkit {

// The packed DIB of `image` with `palette` (up to 256 colours; the rest of the table is
// black), checked by reading it back. Throws std::runtime_error for an empty picture, a
// side over 65535 or an index outside the palette.
std::vector<std::uint8_t> EncodePackedDib(const IndexedImage& image, const Palette& palette);

struct DecodedDib {
  IndexedImage image;
  Palette palette;  // all 256 entries
};

// Reads back an 8-bit uncompressed packed DIB, bottom-up or top-down; nothing when the
// bytes are not one (short, another depth, compressed, rows past the end).
std::optional<DecodedDib> DecodePackedDib(std::span<const std::uint8_t> bytes);

}  // namespace toolkit
