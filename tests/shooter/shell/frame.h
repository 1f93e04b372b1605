// A 240 x 320 frame on the heap for drawing tests, so that AddressSanitizer sees any write
// outside it, with helpers that tell which pixels a drawing changed.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "shooter/shell/back_buffer.h"

namespace korvane::testing {

using Pixel = std::pair<int, int>;  // (x, y)
using PixelSet = std::set<Pixel>;

struct Frame {
  explicit Frame(std::uint16_t fill = 0, int width = kScreenWidth, int height = kScreenHeight)
      : width(width),
        height(height),
        pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

  std::uint16_t* data() { return pixels.data(); }
  std::uint16_t& at(int x, int y) { return pixels[Index(x, y)]; }

  // Every pixel that differs from `background`.
  PixelSet Changed(std::uint16_t background) const {
    PixelSet set;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (pixels[Index(x, y)] != background) set.insert({x, y});
      }
    }
    return set;
  }

  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }

  int width;
  int height;
  std::vector<std::uint16_t> pixels;
};

// Every pixel of the inclusive box.
inline PixelSet Box(int x0, int y0, int x1, int y1) {
  PixelSet set;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) set.insert({x, y});
  }
  return set;
}

}  // namespace korvane::testing
