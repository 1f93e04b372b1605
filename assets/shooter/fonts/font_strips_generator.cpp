// Draws the shooter's three font strips from the glyph designs: one row of glyphs side by
// side in the order A-Z, 0-9 (and for the small font . , ! " ? - : /), on the key colour
// the game leaves out. Writes small_font.gif, normal_font.gif and large_font.gif with PNG
// previews.
#include <filesystem>
#include <string>

#include "glyph_designs.h"
#include "toolkit/image/gif_writer.h"
#include "toolkit/image/palette.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/io/files.h"

namespace korvane_assets {
namespace {

using namespace toolkit;

// How a design becomes the glyphs of one font.
struct FontStyle {
  const char* name;
  int cellWidth;
  int cellHeight;
  int glyphCount;
  Rgb key;         // what the game treats as transparent
  bool bold;       // each stroke one pixel wider to the right
  bool tall;       // eight rows: the design's repeat row drawn twice
  int scaleX;      // each design column drawn this many pixels wide
  int offsetX;     // where the design starts in its cell
  Rgb inkTop;
  Rgb inkBottom;
  Rgb shadow;      // drawn one pixel right and down of the ink
};

// The small font reads on black and on the screens' backdrops: white with a dark shadow.
// The normal font is keyed on black, so its shadow is a dark brown and never black; its
// strokes stay one pixel wide, so that look-alike letters (H and N, B and 8) keep apart.
// The large font is a wide blue-white metal lettering for titles and values.
constexpr FontStyle kSmall{"small_font", 6, 8, 44, {255, 0, 0}, false, false, 1, 0,
                           {255, 255, 255}, {176, 204, 255}, {10, 10, 30}};
constexpr FontStyle kNormal{"normal_font", 8, 8, 36, {0, 0, 0}, false, true, 1, 1,
                            {255, 244, 160}, {255, 150, 40}, {96, 48, 24}};
constexpr FontStyle kLarge{"large_font", 14, 9, 36, {255, 0, 0}, false, true, 2, 1,
                           {255, 255, 255}, {56, 104, 232}, {0, 0, 56}};

// The design as rows of ink, in the font's height and boldness.
std::vector<std::string> Pattern(const GlyphDesign& design, const FontStyle& style) {
  std::vector<std::string> rows;
  for (int y = 0; y < kDesignHeight; ++y) {
    std::string row(design.rows[y]);
    if (style.bold) {
      row += '.';
      for (int x = kDesignWidth; x > 0; --x) {
        if (design.rows[y][x - 1] == '#') row[x] = '#';
      }
    }
    rows.push_back(row);
    if (style.tall && y == design.tallRepeatRow) rows.push_back(row);
  }
  return rows;
}

RgbaImage DrawStrip(const FontStyle& style) {
  RgbaImage strip(style.cellWidth * style.glyphCount, style.cellHeight, kTransparent);
  for (int g = 0; g < style.glyphCount; ++g) {
    const std::vector<std::string> rows = Pattern(kGlyphDesigns[g], style);
    const int left = g * style.cellWidth + style.offsetX;
    const int cellEnd = (g + 1) * style.cellWidth;
    // A design pixel, moved `shift` pixels right and down (the shadow) or not (the ink).
    auto plot = [&](int x, int y, int shift, Rgb color) {
      for (int i = 0; i < style.scaleX; ++i) {
        const int px = left + x * style.scaleX + i + shift;
        const int py = y + shift;
        if (px < cellEnd && py < style.cellHeight) strip.at(px, py) = Opaque(color);
      }
    };
    const int height = static_cast<int>(rows.size());
    for (int shift : {1, 0}) {  // the shadow first, the ink over it
      for (int y = 0; y < height; ++y) {
        const Rgb ink = Mix(style.inkTop, style.inkBottom, static_cast<double>(y) / (height - 1));
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
          if (rows[y][x] == '#') plot(x, y, shift, shift != 0 ? style.shadow : ink);
        }
      }
    }
  }
  return strip;
}

void WriteStrip(const FontStyle& style, const std::filesystem::path& out) {
  const RgbaImage strip = DrawStrip(style);
  const PaletteRules rules{.key = KeyColor::SameRgb565(style.key)};
  PaletteBuilder builder;
  builder.Add(strip);
  const Palette palette = builder.Build(rules);
  const IndexedImage indexed = Quantize(strip, palette, rules);
  WriteFileIfChanged(out / (std::string(style.name) + ".gif"), EncodeGif(indexed, palette));
  WritePng(out / (std::string(style.name) + ".png"), indexed, palette);
}

}  // namespace
}  // namespace korvane_assets

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    for (const auto* style : {&korvane_assets::kSmall, &korvane_assets::kNormal, &korvane_assets::kLarge}) {
      korvane_assets::WriteStrip(*style, out);
    }
  });
}
