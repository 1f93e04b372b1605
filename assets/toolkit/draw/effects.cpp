/*
 * Grows outlines and shadows from the solid pixels of a picture, reading from a copy while writing
 * to the image so that new pixels do not affect their neighbours within a pass.
 */
#include "toolkit/draw/effects.h"

namespace toolkit {
namespace {
constexpr std::uint8_t kOpaqueFrom = 128;
}

void AddOutline(RgbaImage& image, Rgba color, int thickness) {
  for (int ring = 0; ring < thickness; ++ring) {
    // A fresh copy for each ring lets it grow from the previous one by a single pixel. That needs
    // a colour with alpha of at least 128, or the next ring does not see it.
    const RgbaImage before = image;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (before.at(x, y).a >= kOpaqueFrom) continue;
        bool touches = false;
        for (int dy = -1; dy <= 1 && !touches; ++dy) {
          for (int dx = -1; dx <= 1 && !touches; ++dx) {
            touches = before.Contains(x + dx, y + dy) && before.at(x + dx, y + dy).a >= kOpaqueFrom;
          }
        }
        if (touches) image.at(x, y) = color;
      }
    }
  }
}

void AddDropShadow(RgbaImage& image, Rgba color, int dx, int dy) {
  const RgbaImage before = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int sx = x - dx;
      const int sy = y - dy;
      // Only pixels that are not solid are replaced, which keeps the shadow beneath the picture.
      if (before.at(x, y).a < kOpaqueFrom && before.Contains(sx, sy) && before.at(sx, sy).a >= kOpaqueFrom) {
        image.at(x, y) = color;
      }
    }
  }
}

void HardenAlpha(RgbaImage& image, std::uint8_t threshold) {
  // The zero test matters for a threshold of 0, which would otherwise turn empty pixels opaque.
  for (Rgba& p : image.pixels) p = p.a >= threshold && p.a != 0 ? Rgba{p.r, p.g, p.b, 255} : kTransparent;
}

}  // namespace toolkit
