/*
 * Draws small pictures pixel by pixel and packs them as palette images. Pieces come from character
 * maps or from fitted text, Paste and Overlay set them into a sheet, and SheetGif or KeyedDib
 * encodes the result. Both encoders share one set of keying rules, in which index 0 is set aside
 * for the key colour. Drawing onto a sheet is clipped at its edges, so a piece may hang over them.
 */
#include "art_kit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "toolkit/draw/effects.h"
#include "toolkit/image/dib_writer.h"
#include "toolkit/image/gif_writer.h"
#include "toolkit/image/palette.h"

namespace gallery_art {
namespace {

constexpr Rgb kKey{0, 0, 0};

toolkit::PaletteRules KeyedRules() {
  toolkit::PaletteRules rules;
  rules.key = toolkit::KeyColor::Exact(kKey);
  rules.keyIndex = 0;
  return rules;
}

// The palette is handed back through `palette`. The same rules must go to Build and Quantize, or
// the pixels could be mapped under a different key from the one the palette was built with.
toolkit::IndexedImage QuantiseKeyed(const RgbaImage& picture, toolkit::Palette& palette) {
  toolkit::PaletteBuilder builder;
  builder.Add(picture);
  const toolkit::PaletteRules rules = KeyedRules();
  palette = builder.Build(rules);
  return toolkit::Quantize(picture, palette, rules);
}

}  // namespace

void DrawPoints50(RgbaImage& sheet, const SheetRect& rect) {
  const std::vector<std::string_view> five{"#####", "#....", "####.", "....#", "#...#", ".###."};
  const std::vector<std::string_view> zero{".###.", "#...#", "#...#", "#...#", "#...#", ".###."};
  // With its ring a figure is 7 wide and 8 high. The rings start 6 apart, so they share the column
  // rect.x + 7, where neither figure has a gold pixel.
  DrawOutlinedGlyph(sheet, five, rect.x + 1, rect.y, colours::kGold, colours::kDeepRed);
  DrawOutlinedGlyph(sheet, zero, rect.x + 7, rect.y, colours::kGold, colours::kDeepRed);
}

RgbaImage PixelArt(std::initializer_list<std::string_view> rows, const std::map<char, Rgb>& inks) {
  const int height = static_cast<int>(rows.size());
  int width = 0;
  // The longest row sets the width; shorter rows stay transparent at their right end.
  for (std::string_view row : rows) width = std::max(width, static_cast<int>(row.size()));
  RgbaImage image(width, height, toolkit::kTransparent);
  int y = 0;
  for (std::string_view row : rows) {
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const char c = row[static_cast<std::size_t>(x)];
      if (c == '.') continue;
      const auto ink = inks.find(c);
      if (ink == inks.end()) throw std::runtime_error(std::string("pixel art: no ink for '") + c + "'");
      image.at(x, y) = toolkit::Opaque(ink->second);
    }
    ++y;
  }
  return image;
}

void DrawOutlinedGlyph(RgbaImage& sheet, const std::vector<std::string_view>& glyph, int x, int y, Rgb fill,
                       Rgb outline) {
  const int rows = static_cast<int>(glyph.size());
  auto on = [&](int gx, int gy) {
    if (gy < 0 || gy >= rows) return false;
    const std::string_view row = glyph[static_cast<std::size_t>(gy)];
    return gx >= 0 && gx < static_cast<int>(row.size()) && row[static_cast<std::size_t>(gx)] == '#';
  };
  // The first row sets the width, so the glyph must have at least one row and none longer than the
  // first.
  const int cols = static_cast<int>(glyph.front().size());
  // Going one cell past the glyph on every side makes room for the ring; the + 1 below puts cell
  // -1 at `x` and `y`.
  for (int gy = -1; gy <= rows; ++gy) {
    for (int gx = -1; gx <= cols; ++gx) {
      const int px = x + 1 + gx;
      const int py = y + 1 + gy;
      if (!sheet.Contains(px, py)) continue;
      if (on(gx, gy)) {
        sheet.at(px, py) = toolkit::Opaque(fill);
        continue;
      }
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        // All eight neighbours count, so the ring closes round corners too. Cells with no lit
        // neighbour keep what the sheet already had.
        for (int dx = -1; dx <= 1 && !near; ++dx) near = on(gx + dx, gy + dy);
      }
      if (near) sheet.at(px, py) = toolkit::Opaque(outline);
    }
  }
}

// `steps` must be at least 2, because steps - 1 is a divisor. Example: 5 steps over rows 0 to 40
// give row 13 the value 1.3, so low is 1 and frac 0.3; thresholds for matrix values 0 to 4 lie
// below that, and 5 pixels in 16 take step 2.
void DitherVertical(RgbaImage& sheet, const SheetRect& area, int y0, int y1, Rgb top, Rgb bottom, int steps,
                    const RgbaImage* mask) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int span = std::max(1, y1 - y0);
  for (int y = area.y; y < area.y + area.h; ++y) {
    const double t = std::clamp(static_cast<double>(y - y0) / span, 0.0, 1.0) * (steps - 1);
    // Capped so that low + 1 is still a step. On row y1 frac is then 1, above every threshold, and
    // the row is pure `bottom`.
    const int low = std::min(static_cast<int>(t), steps - 2);
    const double frac = t - low;
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (!sheet.Contains(x, y)) continue;
      if (mask != nullptr && mask->at(x, y).a < 128) continue;
      // The matrix is indexed by sheet position, not by position in `area`, so neighbouring areas
      // dither in one continuous pattern.
      const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
      const int step = frac > threshold ? low + 1 : low;
      sheet.at(x, y) = toolkit::Opaque(toolkit::Mix(top, bottom, static_cast<double>(step) / (steps - 1)));
    }
  }
}

void Paste(RgbaImage& sheet, const RgbaImage& sprite, int x, int y) {
  for (int sy = 0; sy < sprite.height; ++sy) {
    for (int sx = 0; sx < sprite.width; ++sx) {
      if (sheet.Contains(x + sx, y + sy)) sheet.at(x + sx, y + sy) = sprite.at(sx, sy);
    }
  }
}

void Overlay(RgbaImage& sheet, const RgbaImage& sprite, int x, int y) {
  for (int sy = 0; sy < sprite.height; ++sy) {
    for (int sx = 0; sx < sprite.width; ++sx) {
      if (sprite.at(sx, sy).a >= 128 && sheet.Contains(x + sx, y + sy)) sheet.at(x + sx, y + sy) = sprite.at(sx, sy);
    }
  }
}

RgbaImage Letters(const SheetRect& rect, std::string_view text, const LetterStyle& style) {
  toolkit::Canvas canvas(rect.w, rect.h);
  toolkit::TextStyle textStyle;
  textStyle.font = style.font;
  textStyle.color = toolkit::Opaque(style.fill);
  textStyle.outline = toolkit::Opaque(style.outline);
  // The outline takes a pixel on every side, and a clear pixel stays round the piece.
  const double roomW = rect.w - 4;
  const double roomH = rect.h - 2;
  double size = rect.h;
  toolkit::TextMetrics metrics;
  // Sizes are tried downwards by half a pixel and the first that fits is kept. If none fits, the
  // last one tried, 5.5 for a whole-number start, is used and the border clearing below trims it.
  for (; size > 5; size -= 0.5) {
    textStyle.pixelSize = size;
    metrics = canvas.MeasureText(text, textStyle);
    if (metrics.width <= roomW && std::ceil(metrics.ascent) + 2 <= roomH + 1) break;
  }
  // Centre the letters' visible height (capitals: ascent only) in the rectangle.
  const double top = std::floor((rect.h - metrics.ascent) / 2.0) - 1;
  // Each anchor leaves two pixels at the sides, matching the 4 taken off the width above.
  double x = 2;
  if (style.align == toolkit::Align::kCenter) x = rect.w / 2.0;
  if (style.align == toolkit::Align::kRight) x = rect.w - 2;
  canvas.DrawText(text, x, top, textStyle, style.align);
  RgbaImage image = canvas.ToImage();
  toolkit::HardenAlpha(image);
  // Nothing may touch the rectangle's border.
  for (int yy = 0; yy < image.height; ++yy) {
    for (int xx = 0; xx < image.width; ++xx) {
      if (xx == 0 || yy == 0 || xx == image.width - 1 || yy == image.height - 1) image.at(xx, yy) = toolkit::kTransparent;
    }
  }
  return image;
}

std::vector<std::uint8_t> SheetGif(const RgbaImage& sheet) {
  if (sheet.width % 4 != 0) throw std::runtime_error("a picture sheet's width must be a multiple of 4");
  toolkit::Palette palette;
  const toolkit::IndexedImage indexed = QuantiseKeyed(sheet, palette);
  return toolkit::EncodeGif(indexed, palette);
}

// Any width is accepted here, as the multiple-of-4 rule belongs to sheets. Transparent pixels land
// on index 0, the index that the bundler's WrapDibAsIcon masks out.
std::vector<std::uint8_t> KeyedDib(const RgbaImage& picture) {
  toolkit::Palette palette;
  const toolkit::IndexedImage indexed = QuantiseKeyed(picture, palette);
  return toolkit::EncodePackedDib(indexed, palette);
}

}  // namespace gallery_art
