// Icons from icon resources, for dialog boxes. An icon resource holds an icon file as
// written: a directory of images, each a DIB of 8 or 32 bits a pixel with its transparency
// mask below it (double height). Outside input: anything else gives no icon.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/gdi/colour.h"

namespace handheld::gdi {

struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;    // top row first
  std::vector<bool> opaque;   // the same order
};

// The image whose size is nearest to `wanted` pixels square (the largest on a tie).
std::optional<IconImage> ReadIcon(std::span<const std::uint8_t> bytes, int wanted);

}  // namespace handheld::gdi
