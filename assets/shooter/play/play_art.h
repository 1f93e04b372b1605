// What every picture of the shooter's play is made with: seeded random numbers and noise
// that never change, frames drawn in a box-relative space and put side by side in one
// row, and the writing of a finished picture as the GIF the game decodes (with a PNG
// preview beside it).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "toolkit/image/color.h"
#include "toolkit/image/image.h"

namespace korvane_play {

using toolkit::Rgb;
using toolkit::Rgba;
using toolkit::RgbaImage;

// A small xorshift generator: the same seed draws the same picture on every machine.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  std::uint32_t Next();
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<std::uint32_t>(n)) : 0; }
  double Uniform(double from, double to) { return from + (to - from) * (Next() >> 8) / double(1u << 24); }

 private:
  std::uint32_t state_;
};

// The same number in 0..1 for the same lattice point and seed.
double Hash01(int x, int y, std::uint32_t seed);
// Smooth value noise in 0..1; with a period (in lattice cells, 0 for none) it repeats
// along that axis, so that a picture can tile.
double ValueNoise(double x, double y, std::uint32_t seed, int periodX = 0, int periodY = 0);
// Octaves of value noise (each twice the frequency and half the weight), 0..1.
double Fbm(double x, double y, std::uint32_t seed, int octaves, int periodX = 0, int periodY = 0);

// The colour at t (0..1) along evenly spaced stops.
Rgb Ramp(std::initializer_list<Rgb> stops, double t);
Rgb Scale(Rgb c, double factor);
// `top` laid over the pixel with opacity alpha (0..1); nothing outside the picture.
void Blend(RgbaImage& image, int x, int y, Rgb top, double alpha);
// `top` laid over `image` at (x, y) by its alpha.
void Over(RgbaImage& image, const RgbaImage& top, int x, int y);

// Draws one frame of w x h pixels: `draw` gets a Cairo context whose user space runs
// from (-1, -1) at the top-left corner to (1, 1) at the bottom-right one, so a design
// fills the object's box whatever the frame's pixel size. Edges are smooth; the result's
// alpha is made hard (what keyed drawing makes of it), and with an outline colour the
// shape gets a one-pixel ring that keeps it readable over any backdrop.
RgbaImage DrawFrame(int w, int h, const std::function<void(cairo_t*)>& draw,
                    const Rgba* outline = nullptr);
// `count` frames of w x h side by side in one row, frame i from `frame(i)`.
RgbaImage Strip(int w, int h, int count, const std::function<RgbaImage(int)>& frame);
// Pixels with alpha below 128 become transparent, the rest opaque; and a ring of
// `outline` round them when given.
void Harden(RgbaImage& image, const Rgba* outline);

// Where the generator writes: the GIFs the manifest bundles and their previews.
struct Output {
  std::filesystem::path dir;
};
// A sprite or scenery picture keyed on 0xF800: transparent pixels take the key, and no
// opaque pixel is ever given a colour that converts to it.
void WriteKeyed(const Output& out, const std::string& name, const RgbaImage& image);
// A stage background: every pixel opaque, gradients dithered.
void WriteOpaque(const Output& out, const std::string& name, const RgbaImage& image);

}  // namespace korvane_play
