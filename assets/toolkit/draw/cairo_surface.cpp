/*
 * Copies pictures pixel by pixel between straight-alpha RGBA and Cairo's premultiplied 32-bit
 * words, flushing before memory is touched and marking it dirty after writing. Both directions
 * round, so a round trip can shift colours slightly where alpha is partial.
 */
#include "toolkit/draw/cairo_surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace toolkit {

CairoSurface ToCairoSurface(const RgbaImage& image) {
  CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
  // Cairo returns an error surface rather than null on failure, so the status has to be asked for.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a surface");
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < image.height; ++y) {
    // The stride is in bytes and may exceed width * 4, so rows are found by byte offset before the
    // cast.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const Rgba p = image.at(x, y);
      // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
      auto premultiplied = [&](std::uint8_t v) { return static_cast<std::uint32_t>((v * p.a + 127) / 255); };
      row[x] = (std::uint32_t{p.a} << 24) | (premultiplied(p.r) << 16) | (premultiplied(p.g) << 8) | premultiplied(p.b);
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

RgbaImage FromCairoSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  RgbaImage image(width, height);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = row[x];
      const auto a = static_cast<std::uint8_t>(v >> 24);
      auto straight = [a](std::uint32_t c) {
        // Alpha 0 holds no colour and would divide by zero. The cap handles a channel larger than
        // its alpha. Here 100 at alpha 128 gives 25564 / 128 = 199, one less than the 200 it may
        // have come from.
        return a == 0 ? std::uint8_t{0} : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
      };
      image.at(x, y) = Rgba{straight((v >> 16) & 0xFF), straight((v >> 8) & 0xFF), straight(v & 0xFF), a};
    }
  }
  return image;
}

}  // namespace toolkit
