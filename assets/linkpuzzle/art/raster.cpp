/*
 * Pixel helpers whose reads and writes on the target picture are bounds-tested, so shapes may hang
 * over its edge. FillBox and Bevel go through Plot, which overwrites; Over goes through Blend,
 * which mixes by alpha. Hash01 and Ramp keep no state.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace conduo_art {

void Plot(RgbaImage& image, int x, int y, Rgb color) {
  if (image.Contains(x, y)) image.at(x, y) = toolkit::Opaque(color);
}

void Blend(RgbaImage& image, int x, int y, Rgb color, double alpha) {
  if (!image.Contains(x, y) || alpha <= 0) return;
  Rgba& p = image.at(x, y);
  // An empty pixel's colour must not tint the result, so the new colour and its alpha are taken as
  // they are.
  if (p.a == 0) {
    p = Rgba{color.r, color.g, color.b, static_cast<std::uint8_t>(std::lround(std::min(alpha, 1.0) * 255))};
    return;
  }
  const Rgb mixed = toolkit::Mix(p.rgb(), color, std::min(alpha, 1.0));
  // Opacity never drops: 128 under a layer of 64 stays 128.
  const auto a = static_cast<std::uint8_t>(std::max<double>(p.a, std::lround(std::min(alpha, 1.0) * 255)));
  p = Rgba{mixed.r, mixed.g, mixed.b, a};
}

void FillBox(RgbaImage& image, int x, int y, int w, int h, Rgb color) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) Plot(image, i, j, color);
  }
}

void Bevel(RgbaImage& image, int x, int y, int w, int h, Rgb light, Rgb dark) {
  for (int i = x; i < x + w; ++i) {
    Plot(image, i, y, light);
    Plot(image, i, y + h - 1, dark);
  }
  // Skips the end rows, so the top right corner stays light and the bottom left dark.
  for (int j = y + 1; j < y + h - 1; ++j) {
    Plot(image, x, j, light);
    Plot(image, x + w - 1, j, dark);
  }
}

void Over(RgbaImage& image, const RgbaImage& top, int x, int y) {
  for (int j = 0; j < top.height; ++j) {
    for (int i = 0; i < top.width; ++i) {
      const Rgba p = top.at(i, j);
      if (p.a == 0) continue;
      Blend(image, x + i, y + j, p.rgb(), p.a / 255.0);
    }
  }
}

RgbaImage Crop(const RgbaImage& image, int x, int y, int w, int h) {
  RgbaImage out(w, h);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      if (image.Contains(x + i, y + j)) out.at(i, j) = image.at(x + i, y + j);
    }
  }
  return out;
}

double Hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The upper 24 bits over 2^24 give 0 up to just below 1.
  return (h >> 8) / double(1u << 24);
}

Rgb Ramp(std::initializer_list<Rgb> stops, double t) {
  const std::vector<Rgb> s(stops);
  if (s.size() == 1) return s.front();
  const double at = std::clamp(t, 0.0, 1.0) * double(s.size() - 1);
  // The cap keeps s[i + 1] valid at t = 1: with three stops, at = 2, i = 1 and weight 1 give the
  // last stop.
  const auto i = std::min(static_cast<std::size_t>(at), s.size() - 2);
  return toolkit::Mix(s[i], s[i + 1], at - double(i));
}

}  // namespace conduo_art
