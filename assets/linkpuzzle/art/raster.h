// Small pixel operations on true-colour pictures, for art drawn pixel by pixel (tiles,
// frames, glyphs) and for putting drawings together before they are quantised.
#pragma once

#include <cstdint>

#include "toolkit/image/color.h"
#include "toolkit/image/image.h"

namespace conduo_art {

using toolkit::Rgb;
using toolkit::Rgba;
using toolkit::RgbaImage;

// Opaque pixel; nothing outside the picture.
void Plot(RgbaImage& image, int x, int y, Rgb color);
// `color` laid over the pixel with opacity `alpha` (0..1); nothing outside the picture.
void Blend(RgbaImage& image, int x, int y, Rgb color, double alpha);
void FillBox(RgbaImage& image, int x, int y, int w, int h, Rgb color);
// One-pixel frame inside the box: `light` on the top and left edges, `dark` on the others.
void Bevel(RgbaImage& image, int x, int y, int w, int h, Rgb light, Rgb dark);

// `top` laid over `image` with its top-left corner at (x, y), by `top`'s alpha.
void Over(RgbaImage& image, const RgbaImage& top, int x, int y);
RgbaImage Crop(const RgbaImage& image, int x, int y, int w, int h);

// The same number in 0..1 for the same (x, y, seed): texture noise that never changes.
double Hash01(int x, int y, std::uint32_t seed);

// The colour at t (0..1) along evenly spaced stops.
Rgb Ramp(std::initializer_list<Rgb> stops, double t);

}  // namespace conduo_art
