/*
 * Paints seeded space scenery onto a caller's canvas and turns finished images into palette
 * pictures on disk. Each scattered drawing starts its own generator from the seed it is given, so
 * one call never disturbs the random sequence of another. Planets and blasts lay down a glow first
 * and paint over it, and that glow also leaves the canvas in smooth edge mode. Writing needs no
 * canvas: it takes an image, builds one palette and feeds both output files from it.
 */
#include "art_kit.h"

#include <cairo.h>

#include <cmath>

#include "toolkit/image/gif_writer.h"
#include "toolkit/image/palette.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/io/files.h"

namespace korvane_assets {

using namespace toolkit;

void DrawStars(Canvas& canvas, std::uint32_t seed, int count, double x, double y, double w, double h,
               bool wrapRows) {
  // Each star takes four draws in a fixed order. Raising `count` only adds stars after the
  // existing ones, while an extra draw in the loop would move every later star.
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    const double sx = std::floor(x + random.Unit() * w);
    const double sy = std::floor(y + random.Unit() * h);
    const double brightness = random.Unit();
    const double tint = random.Unit();
    // Squaring keeps most stars faint: brightness 0.5 gives level 131, not 172.
    const std::uint8_t level = static_cast<std::uint8_t>(90 + 165 * brightness * brightness);
    const Rgb color = tint < 0.2 ? Rgb{level, level, 255} : tint < 0.3 ? Rgb{255, level, std::uint8_t(level * 0.8)}
                                                                     : Rgb{level, level, level};
    for (double shift : {0.0, wrapRows ? -h : 0.0}) {
      // The wrapped copy is only for stars in the last four rows. With y = 0 and h = 440, a star
      // on row 439 is repeated at row -1, so the lower arm of its cross lands on row 0.
      if (shift != 0.0 && sy < y + h - 4) continue;
      canvas.FillRect(sx, sy + shift, 1, 1, color);
      if (brightness > 0.93) {
        const Rgba arm{color.r, color.g, color.b, 140};
        canvas.FillRect(sx - 1, sy + shift, 1, 1, arm);
        canvas.FillRect(sx + 1, sy + shift, 1, 1, arm);
        canvas.FillRect(sx, sy + shift - 1, 1, 1, arm);
        canvas.FillRect(sx, sy + shift + 1, 1, 1, arm);
      }
    }
  }
}

void DrawPlanet(Canvas& canvas, double cx, double cy, double r, Rgb base, Rgb dark, Rgb atmosphere) {
  DrawGlow(canvas, cx, cy, r * 1.12, atmosphere, 0.55);
  canvas.FillEllipse(cx, cy, r, r,
                     Paint::Radial(cx - r * 0.45, cy - r * 0.45, cx, cy, r * 1.05,
                                   {{0, Opaque(Shade(base, 0.35))}, {0.55, Opaque(base)}, {1, Opaque(dark)}}));
}

// `bands` needs at least one colour, since its size is the divisor that cycles through them.
void DrawBandedPlanet(Canvas& canvas, double cx, double cy, double r, std::initializer_list<Rgb> bands,
                      std::uint32_t seed) {
  cairo_t* cr = canvas.cairo();
  DrawGlow(canvas, cx, cy, r * 1.1, Rgb{230, 190, 140}, 0.4);
  // The clip lets the bands be drawn as plain full-width strips and still end at the disc. It has
  // to be undone by the restore at the end, or later drawing would be confined to this planet.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_clip(cr);
  Random random(seed);
  const int count = static_cast<int>(bands.size());
  double top = cy - r;
  int i = 0;
  while (top < cy + r) {
    // Heights are fractions of the radius, giving roughly 10 to 25 strips at any size.
    const double height = r * random.Range(0.08, 0.22);
    const Rgb color = bands.begin()[i++ % count];
    // Each band's edge waves a little, as cloud belts do.
    cairo_move_to(cr, cx - r, top);
    // `i` has already advanced, so each strip's wave starts at a different phase.
    for (double x = cx - r; x <= cx + r; x += 4) cairo_line_to(cr, x, top + 1.5 * std::sin(x * 0.11 + i));
    // The strip runs 2 below its nominal end because the next one's wavy top can dip by 1.5;
    // without the overlap, gaps would show.
    cairo_line_to(cr, cx + r, top + height + 2);
    cairo_line_to(cr, cx - r, top + height + 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);
    cairo_fill(cr);
    top += height;
  }
  // A great storm.
  canvas.FillEllipse(cx + r * 0.3, cy + r * 0.35, r * 0.18, r * 0.09, Rgb{196, 96, 64});
  canvas.FillEllipse(cx + r * 0.3, cy + r * 0.35, r * 0.1, r * 0.045, Rgb{222, 140, 100});
  // Shade: light from the upper left, night on the lower right.
  canvas.FillEllipse(cx, cy, r, r,
                     Paint::Radial(cx - r * 0.4, cy - r * 0.4, cx, cy, r * 1.1,
                                   {{0, Rgba{255, 255, 255, 40}}, {0.6, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 20, 200}}}));
  cairo_restore(cr);
}

void DrawGlow(Canvas& canvas, double cx, double cy, double radius, Rgb color, double alpha) {
  // `alpha` must stay within 0..1 to fit the byte: 0.55 gives 140 at the centre and 70 at two
  // fifths of the radius.
  const std::uint8_t a = static_cast<std::uint8_t>(255 * alpha);
  canvas.SetEdges(Edges::kSmooth);
  canvas.FillEllipse(cx, cy, radius, radius,
                     Paint::Radial(cx, cy, cx, cy, radius,
                                   {{0, Rgba{color.r, color.g, color.b, a}},
                                    {0.4, Rgba{color.r, color.g, color.b, std::uint8_t(a / 2)}},
                                    {1, Rgba{color.r, color.g, color.b, 0}}}));
}

void DrawBlast(Canvas& canvas, double cx, double cy, double radius, std::uint32_t seed) {
  Random random(seed);
  DrawGlow(canvas, cx, cy, radius, Rgb{255, 120, 30}, 0.9);
  DrawGlow(canvas, cx, cy, radius * 0.55, Rgb{255, 220, 120}, 1.0);
  DrawGlow(canvas, cx, cy, radius * 0.25, Rgb{255, 255, 240}, 1.0);
  for (int i = 0; i < 10; ++i) {
    const double angle = random.Range(0, 2 * M_PI);
    // Sparks can land up to 1.3 radii out, beyond the glow, so a blast needs that much room.
    const double distance = radius * random.Range(0.6, 1.3);
    canvas.FillRect(std::floor(cx + distance * std::cos(angle)), std::floor(cy + distance * std::sin(angle)), 1, 1,
                    Rgb{255, 230, 150});
  }
}

void FillShape(Canvas& canvas, std::initializer_list<double> xy, const Paint& paint) {
  std::vector<Point> points;
  // Coordinates are taken in pairs; an odd one left at the end is ignored.
  for (auto it = xy.begin(); it + 1 < xy.end(); it += 2) points.push_back({it[0], it[1]});
  canvas.FillPolygon(points, paint);
}

void WritePicture(const std::filesystem::path& out, const std::string& name, const RgbaImage& image, bool keyed,
                  bool dither) {
  PaletteRules rules;
  if (keyed) rules.key = KeyColor::SameRgb565(kKeyRed);
  PaletteBuilder builder;
  builder.Add(image);
  const Palette palette = builder.Build(rules);
  QuantizeOptions options;
  options.dither = dither;
  RgbaImage flat = image;
  if (!keyed) {
    // An opaque picture: anything transparent left in the drawing is black.
    for (Rgba& pixel : flat.pixels) {
      // Alpha 127 turns black, while 128 keeps its pixel.
      if (pixel.a < 128) pixel = Rgba{0, 0, 0, 255};
    }
  }
  const IndexedImage indexed = Quantize(flat, palette, rules, options);
  WriteFileIfChanged(out / (name + ".gif"), EncodeGif(indexed, palette));
  WritePng(out / (name + ".png"), indexed, palette);
}

}  // namespace korvane_assets
