/*
 * Turns seeds and drawing callbacks into pixels, and pixels into files. Fbm sums layers of
 * ValueNoise, which blends Hash01 values taken at lattice corners, and Ramp turns a number from 0
 * to 1 into a colour. DrawFrame runs a callback on a canvas and hardens the result, and Strip sets
 * such frames in a row. WriteKeyed and WriteOpaque both end in Write, which snaps the colours
 * before it builds the palette. Only Rng carries state between calls, so the order of its draws
 * decides a picture.
 */
#include "play_art.h"

#include <algorithm>
#include <cmath>

#include "toolkit/draw/canvas.h"
#include "toolkit/draw/effects.h"
#include "toolkit/image/gif_writer.h"
#include "toolkit/image/palette.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/image/sprite_sheet.h"
#include "toolkit/io/files.h"

namespace korvane_play {

// Zero would map to itself for ever, which is why the constructor replaces a zero seed; from any
// other state these steps never reach zero.
std::uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

double Hash01(int x, int y, std::uint32_t seed) {
  // The casts to unsigned make negative coordinates and overflowing products wrap in a defined
  // way.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                    seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Keeps 24 bits and divides by 2^24, so the result can be 0 but stays below 1.
  return (h & 0xFFFFFF) / double(0x1000000);
}

namespace {
// The second remainder handles negatives: -1 with period 6 gives -1, then 5, then 5, the last cell
// of the period.
int Wrap(int v, int period) { return period > 0 ? ((v % period) + period) % period : v; }
double Smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed, int periodX, int periodY) {
  // Floor, not a plain cast, keeps the fraction in 0..1 for negative x: -0.3 lies in cell -1 at
  // 0.7.
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = Smooth(x - x0);
  const double fy = Smooth(y - y0);
  auto at = [&](int i, int j) { return Hash01(Wrap(i, periodX), Wrap(j, periodY), seed); };
  const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
  const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

double Fbm(double x, double y, std::uint32_t seed, int octaves, int periodX, int periodY) {
  double sum = 0;
  double weight = 0.5;
  double total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += weight * ValueNoise(x, y, seed + static_cast<std::uint32_t>(o) * 977u, periodX, periodY);
    total += weight;
    x *= 2;
    y *= 2;
    // The periods double with the coordinates, so each octave repeats over the same stretch of the
    // picture; 0 stays 0, no period.
    periodX *= 2;
    periodY *= 2;
    weight *= 0.5;
  }
  // Dividing by the weights used keeps the range at 0..1: three octaves weigh 0.5 + 0.25 + 0.125 =
  // 0.875. At least one octave is needed.
  return sum / total;
}

Rgb Ramp(std::initializer_list<Rgb> stops, double t) {
  const int n = static_cast<int>(stops.size());
  t = std::clamp(t, 0.0, 1.0) * (n - 1);
  // Needs two stops or more. The cap lets t = 1 land on the last stop: with three stops t becomes
  // 2, i is held at 1 and the mix fraction is 1.
  const int i = std::min(static_cast<int>(t), n - 2);
  return toolkit::Mix(stops.begin()[i], stops.begin()[i + 1], t - i);
}

Rgb Scale(Rgb c, double f) {
  // Clamped before the cast, because converting an out-of-range double to a byte is undefined.
  auto ch = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0, 255.0)); };
  return Rgb{ch(c.r), ch(c.g), ch(c.b)};
}

void Blend(RgbaImage& image, int x, int y, Rgb top, double alpha) {
  if (!image.Contains(x, y)) return;
  Rgba& p = image.at(x, y);
  const Rgb mixed = toolkit::Mix(p.rgb(), top, std::clamp(alpha, 0.0, 1.0));
  p = Rgba{mixed.r, mixed.g, mixed.b, std::max<std::uint8_t>(p.a, static_cast<std::uint8_t>(alpha * 255))};
}

void Over(RgbaImage& image, const RgbaImage& top, int x, int y) {
  for (int j = 0; j < top.height; ++j) {
    for (int i = 0; i < top.width; ++i) {
      const Rgba t = top.at(i, j);
      if (t.a == 0 || !image.Contains(x + i, y + j)) continue;
      if (t.a == 255) {
        image.at(x + i, y + j) = t;
      } else {
        Blend(image, x + i, y + j, t.rgb(), t.a / 255.0);
      }
    }
  }
}

void Harden(RgbaImage& image, const Rgba* outline) {
  toolkit::HardenAlpha(image);
  // Comes after the hardening, so the ring follows the final hard shape and not its soft edge.
  if (outline != nullptr) toolkit::AddOutline(image, *outline);
}

RgbaImage DrawFrame(int w, int h, const std::function<void(cairo_t*)>& draw, const Rgba* outline) {
  // One pixel of margin is kept for the outline: the design is drawn a little inside.
  toolkit::Canvas canvas(w, h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  cairo_t* cr = canvas.cairo();
  cairo_save(cr);
  const double margin = outline != nullptr ? 1.0 : 0.0;
  cairo_translate(cr, w / 2.0, h / 2.0);
  // With an outline and w = 40 the scale is 19, so -1..1 covers columns 1 to 39 and leaves one
  // free on each side.
  cairo_scale(cr, w / 2.0 - margin, h / 2.0 - margin);
  draw(cr);
  cairo_restore(cr);
  RgbaImage image = canvas.ToImage();
  Harden(image, outline);
  return image;
}

RgbaImage Strip(int w, int h, int count, const std::function<RgbaImage(int)>& frame) {
  toolkit::SpriteSheet sheet(w * count, h);
  for (int i = 0; i < count; ++i) sheet.Place(frame(i), i * w, 0, "frame " + std::to_string(i));
  return sheet.image();
}

namespace {

// The game keeps only RGB565 of each colour: snapping to what survives that (with the
// low bits refilled) costs nothing on screen and keeps the colour count small.
Rgb Snap565(Rgb c) {
  // The top bits are copied into the emptied low ones, so 255 stays 255 and 200 becomes 200 | 6 =
  // 206. Snapping a second time changes nothing.
  return Rgb{static_cast<std::uint8_t>((c.r & 0xF8) | (c.r >> 5)), static_cast<std::uint8_t>((c.g & 0xFC) | (c.g >> 6)),
             static_cast<std::uint8_t>((c.b & 0xF8) | (c.b >> 5))};
}

void Write(const Output& out, const std::string& name, const RgbaImage& drawn, bool keyed) {
  RgbaImage image = drawn;
  for (Rgba& p : image.pixels) {
    const Rgb s = Snap565(p.rgb());
    p = p.a >= 128 ? Opaque(s) : toolkit::kTransparent;
    if (!keyed) p.a = 255;
  }
  toolkit::PaletteRules rules;
  if (keyed) rules.key = toolkit::KeyColor::SameRgb565(Rgb{255, 0, 0});
  toolkit::PaletteBuilder builder;
  builder.Add(image);
  const toolkit::Palette palette = builder.Build(rules);
  // Only backgrounds are dithered; keyed pictures keep flat colours.
  const toolkit::IndexedImage indexed = toolkit::Quantize(image, palette, rules, {.dither = !keyed});
  toolkit::WriteFileIfChanged(out.dir / (name + ".gif"), toolkit::EncodeGif(indexed, palette));
  // The preview shows the key as transparent, ready to be laid over a backdrop.
  RgbaImage preview = toolkit::ToRgba(indexed, palette);
  if (keyed) {
    for (std::size_t i = 0; i < preview.pixels.size(); ++i) {
      // Compares palette indices, not colours, so just the pixels that were given the key entry
      // turn clear.
      if (indexed.pixels[i] == rules.keyIndex) preview.pixels[i] = toolkit::kTransparent;
    }
  }
  toolkit::WritePng(out.dir / "preview" / (name + ".png"), preview);
}

}  // namespace

void WriteKeyed(const Output& out, const std::string& name, const RgbaImage& image) { Write(out, name, image, true); }
void WriteOpaque(const Output& out, const std::string& name, const RgbaImage& image) {
  Write(out, name, image, false);
}

}  // namespace korvane_play
