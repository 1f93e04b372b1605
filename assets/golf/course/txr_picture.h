// The game's picture record: position, size, stride, a 256-entry RGB555 colour table
// (0x7C1F is transparent) and one index a pixel; written from a quantised picture.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/image/image.h"

namespace golfcourse {

inline constexpr std::uint16_t kTransparent555 = 0x7C1F;

std::uint16_t ToRgb555(toolkit::Rgb c);

// `transparentIndex` (when 0 to 255) gets the transparent colour.
std::vector<std::uint8_t> WriteTxrPicture(const toolkit::IndexedImage& image, const toolkit::Palette& palette,
                                          int x = 0, int y = 0, int transparentIndex = -1);

// Quantises a true-colour drawing to its own colours (at most 255, plus the transparent
// entry when it has transparent pixels) and writes it.
std::vector<std::uint8_t> TxrFromRgba(const toolkit::RgbaImage& image, int x = 0, int y = 0, bool dither = false);

}  // namespace golfcourse
