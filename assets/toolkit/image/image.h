// The two kinds of picture a generator works with: true colour with alpha while drawing,
// and palette indices once quantised, ready for a GIF or a DIB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/image/color.h"

namespace toolkit {

// A colour table of up to 256 entries; the writers pad it to 256 with black.
using Palette = std::vector<Rgb>;

template <typename Pixel>
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // row-major, `width` pixels a row

  Image() = default;
  Image(int w, int h, Pixel fill = Pixel{})
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Pixel& at(int x, int y) { return pixels[Index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels[Index(x, y)]; }
  friend bool operator==(const Image&, const Image&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

using RgbaImage = Image<Rgba>;
using IndexedImage = Image<std::uint8_t>;

// The indexed picture in its palette's colours (for previews and comparisons).
RgbaImage ToRgba(const IndexedImage& image, const Palette& palette);

}  // namespace toolkit
