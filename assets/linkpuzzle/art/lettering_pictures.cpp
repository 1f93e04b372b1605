#include "lettering_pictures.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "lettering.h"
#include "pixel_font.h"
#include "toolkit/draw/effects.h"

namespace conduo_art {
namespace {

constexpr Rgb kInk{20, 16, 28};

// Gold lettering: the banners and the big fonts.
const std::vector<Rgb> kGold{{255, 255, 232}, {255, 216, 96}, {224, 128, 32}};
// The result card's labels: a soft steel blue, so that the values beside them lead, and so
// that under SAVE GAME, which darkens the card by 120 again, they sink to a dark navy
// behind the box's gold lines instead of running into them.
const std::vector<Rgb> kSteel{{176, 192, 224}, {124, 148, 196}};

// A strip of glyphs drawn from pixel letters: each glyph doubled (when `doubled`), filled
// with the gradient, ringed, and placed at (1, 1) in its cell.
RgbaImage GlyphStrip(std::string_view characters, PixelFont font, int cellW, int cellH, bool doubled,
                     const std::vector<Rgb>& fill) {
  RgbaImage strip(cellW * static_cast<int>(characters.size()), cellH);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    RgbaImage glyph = GlyphMask(font, characters[i]);
    if (doubled) glyph = Scale2x(glyph);
    RgbaImage cell(cellW, cellH);
    Over(cell, glyph, 1, 1);
    GradientFill(cell, fill, 1, glyph.height);
    toolkit::AddOutline(cell, toolkit::Opaque(kInk));
    Over(strip, cell, cellW * static_cast<int>(i), 0);
  }
  return strip;
}

std::string Alphabet(char from, char to) {
  std::string s;
  for (char c = from; c <= to; ++c) s += c;
  return s;
}

// A label over an arrow pointing down, its tip on the picture's bottom row.
RgbaImage LabelArrow(std::string_view word, int w, int h, const std::vector<Rgb>& fill, Rgb arrow) {
  RgbaImage out(w, h);
  Over(out, Letters(word, w, 14, {.size = 12, .fill = fill, .outline = kInk}), 0, 0);
  RgbaImage shape(w, h);
  const double centre = w / 2.0;
  for (int y = 15; y < h - 1; ++y) {
    for (int x = 0; x < w; ++x) {
      const double dx = std::abs(x + 0.5 - centre);
      const bool shaft = y < h - 9 && dx <= 3;
      const bool head = y >= h - 10 && dx <= (h - 1.5 - y) * 0.85;
      if (shaft || head) Plot(shape, x, y, toolkit::Mix(arrow, Rgb{255, 255, 255}, dx < 1.5 ? 0.35 : 0.0));
    }
  }
  toolkit::AddOutline(shape, toolkit::Opaque(kInk));
  Over(out, shape, 0, 0);
  return out;
}

}  // namespace

RgbaImage DigitFontStrip() {
  return GlyphStrip("0123456789", PixelFont::kDigits4x7, 10, 16, true,
                    {{255, 255, 255}, {255, 232, 150}, {255, 184, 64}});
}

// The capitals stand on a plate of ink that fills their cell: the game writes them over
// busy pictures (the board, the result card under SAVE GAME, the logo under LOAD GAME),
// and the plate keeps what is behind from running into the letters.
RgbaImage CapitalFontStrip() {
  RgbaImage strip = GlyphStrip(Alphabet('A', 'Z'), PixelFont::kBlock5x6, 12, 14, true, kGold);
  for (toolkit::Rgba& pixel : strip.pixels) {
    if (pixel.a == 0) pixel = toolkit::Opaque(kInk);
  }
  return strip;
}

RgbaImage SmallFontStrip() {
  const std::string characters = Alphabet('A', 'Z') + Alphabet('0', '9');
  RgbaImage strip(8 * static_cast<int>(characters.size()), 8);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    RgbaImage cell(8, 8);
    Over(cell, GlyphMask(PixelFont::kText5x7, characters[i]), 0, 0);
    GradientFill(cell, {{255, 255, 255}, {208, 216, 232}}, 0, 6);
    toolkit::AddDropShadow(cell, toolkit::Opaque(Rgb{16, 16, 24}), 1, 1);
    Over(strip, cell, 8 * static_cast<int>(i), 0);
  }
  return strip;
}

RgbaImage BigDigits() {
  RgbaImage strip(240, 24);
  const LetterStyle style{.size = 24, .fill = kGold, .outline = kInk, .shadow = Rgb{8, 8, 8}};
  // One size for all ten, so that they stand on one baseline.
  double size = style.size;
  while (size > 8) {
    bool fits = true;
    for (char c = '0'; c <= '9'; ++c) {
      const RgbaImage ink = InkOf(std::string(1, c), style.font, size);
      fits = fits && ink.width + 3 <= 24 && ink.height + 3 <= 24;
    }
    if (fits) break;
    size -= 0.5;
  }
  for (int d = 0; d < 10; ++d) {
    LetterStyle fixed = style;
    fixed.size = size;
    Over(strip, Letters(std::string(1, static_cast<char>('0' + d)), 24, 24, fixed), 24 * d, 0);
  }
  return strip;
}

RgbaImage WordPicture(int id) {
  const LetterStyle banner{.size = 36, .fill = kGold, .outline = kInk, .outlineWidth = 2, .shadow = Rgb{8, 8, 8}};
  const LetterStyle line{.size = 13, .fill = kSteel, .outline = kInk};
  const LetterStyle heading{.size = 18, .fill = kGold, .outline = kInk, .shadow = Rgb{8, 8, 8}};
  switch (id) {
    case 180: return Letters("Ready", 120, 38, banner);
    case 181: return Letters("Stage", 92, 34, banner);
    case 182: return Letters("Result", 96, 24, heading);
    case 183: return Letters("Total Link", 72, 14, line);
    case 184: return Letters("Total Score", 84, 14, line);
    case 185: return Letters("Cross Pipe", 76, 17, line);
    case 186: return Letters("Clear Bonus", 88, 14, line);
    case 188: return LabelArrow("Start", 44, 32, {{240, 255, 224}, {120, 232, 96}}, Rgb{72, 200, 56});
    case 189: return LabelArrow("End", 32, 33, {{255, 240, 224}, {255, 120, 96}}, Rgb{224, 56, 40});
    case 200: return Letters("Stage Select", 116, 19, heading);
    case 210: return Letters("Best score", 112, 18, heading);
    default: break;
  }
  throw std::out_of_range("no word picture " + std::to_string(id));
}

RgbaImage GameOverLetters() {
  constexpr std::array<int, 8> kWidths{21, 17, 23, 24, 21, 15, 15, 18};
  constexpr std::string_view kLetters = "GameOver";
  const std::vector<Rgb> fill{{255, 224, 208}, {240, 72, 48}, {144, 20, 16}};
  // The largest size at which every letter with its ring and shadow fits its width.
  for (double size = 26; size >= 8; size -= 0.5) {
    std::array<RgbaImage, 8> glyphs;
    int top = 1000, bottom = -1;
    bool fits = true;
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
      // Drawn on one line box, so the letters keep their common baseline.
      toolkit::Canvas canvas(48, 48);
      canvas.DrawText(std::string(1, kLetters[i]), 8, 4,
                      {.font = toolkit::Font::kSansBold, .pixelSize = size, .color = Rgba{255, 255, 255, 255}});
      glyphs[i] = canvas.ToImage();
      toolkit::HardenAlpha(glyphs[i]);
      int left = 48, right = -1;
      for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
          if (glyphs[i].at(x, y).a == 0) continue;
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
      const int room = std::min(kWidths[i], 24 - 2);  // the fourth cell's extra width is the gap
      fits = fits && right - left + 1 + 3 <= (i == 3 ? 17 : room);
      glyphs[i] = Crop(glyphs[i], left, 0, right - left + 1, 48);
    }
    if (!fits || bottom - top + 1 + 3 > 24) continue;
    RgbaImage strip(192, 24);
    const int y0 = (24 - (bottom - top + 1 + 3)) / 2 + 1 - top;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      RgbaImage cell(24, 24);
      Over(cell, glyphs[i], 1, y0);
      GradientFill(cell, fill, top + y0, bottom + y0);
      RingAndShadow(cell, {.fill = fill, .outline = Rgb{36, 8, 8}, .shadow = Rgb{8, 8, 8}});
      Over(strip, cell, 24 * static_cast<int>(i), 0);
    }
    return strip;
  }
  throw std::runtime_error("the Game Over letters do not fit their cells");
}

}  // namespace conduo_art
