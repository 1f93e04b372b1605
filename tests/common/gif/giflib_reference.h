// Debian's giflib as the reference the GIF decoder is checked and timed against.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "toolkit/image/image.h"

namespace gif_samples {

// The picture as giflib writes it: the smallest colour table that holds the palette,
// one image, no extensions.
std::vector<std::uint8_t> EncodeWithGiflib(const toolkit::IndexedImage& image, const toolkit::Palette& palette);

struct GiflibPicture {
  toolkit::IndexedImage image;
  toolkit::Palette palette;  // the global table as stored
};
// The first image as giflib reads it, or nothing when giflib refuses the stream.
std::optional<GiflibPicture> DecodeWithGiflib(std::span<const std::uint8_t> bytes);

// giflib's lean path into a caller's buffer (no per-picture allocations of ours), for timing.
bool DecodeIntoWithGiflib(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> pixels);

}  // namespace gif_samples
