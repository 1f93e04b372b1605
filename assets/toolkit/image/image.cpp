/*
 * Expands an indexed picture to fully opaque colours of the same size, and throws when an index
 * lies past the end of the palette.
 */
#include "toolkit/image/image.h"

#include <stdexcept>

namespace toolkit {

RgbaImage ToRgba(const IndexedImage& image, const Palette& palette) {
  RgbaImage out(image.width, image.height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint8_t index = image.pixels[i];
    if (index >= palette.size()) throw std::out_of_range("pixel index outside the palette");
    out.pixels[i] = Opaque(palette[index]);
  }
  return out;
}

}  // namespace toolkit
