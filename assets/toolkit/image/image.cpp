#include "toolkit/image/image.h"

#include <stdexcept>

namespace toolkit {

void Paste(RgbaImage& target, const RgbaImage& source, int x, int y) {
  for (int sy = 0; sy < source.height; ++sy) {
    for (int sx = 0; sx < source.width; ++sx) {
      const Rgba pixel = source.at(sx, sy);
      if (pixel.a != 0 && target.Contains(x + sx, y + sy)) target.at(x + sx, y + sy) = pixel;
    }
  }
}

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
