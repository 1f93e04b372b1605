// The keyed lettering of the screens: the logotype, the menu captions, the hall of fame's
// headings and the craft select sheet (panels, names, title, arrows and the carousel's
// floor ring). Letters are drawn without antialiasing, coloured row by row and ringed,
// so that they stay sharp on any background once the key colour is left out.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../fonts/glyph_designs.h"
#include "art_kit.h"
#include "toolkit/draw/effects.h"

namespace korvane_assets {

using namespace toolkit;

namespace {

// Text in one of the DejaVu faces, coloured from `top` to `bottom` over its height, with
// a dark ring and shadow, laid over `image` centred on cx (or from x when not centred).
void Lettering(RgbaImage& image, const std::string& text, double x, double top, Font font, double size, Rgb inkTop,
               Rgb inkBottom, Rgb ring, Align align = Align::kCenter) {
  Canvas mask(image.width, image.height);
  TextStyle style{.font = font, .pixelSize = size, .color = Opaque(Rgb{255, 255, 255}), .edges = Edges::kCrisp};
  mask.DrawText(text, x, top, style, align);
  RgbaImage letters = mask.ToImage();
  int first = image.height, last = -1;
  for (int y = 0; y < letters.height; ++y) {
    for (int x0 = 0; x0 < letters.width; ++x0) {
      if (letters.at(x0, y).a >= 128) {
        first = std::min(first, y);
        last = std::max(last, y);
      }
    }
  }
  for (int y = 0; y < letters.height; ++y) {
    const double t = last > first ? std::clamp(double(y - first) / (last - first), 0.0, 1.0) : 0.0;
    const Rgb ink = Mix(inkTop, inkBottom, t);
    for (int x0 = 0; x0 < letters.width; ++x0) {
      Rgba& pixel = letters.at(x0, y);
      pixel = pixel.a >= 128 ? Opaque(ink) : kTransparent;
    }
  }
  AddOutline(letters, Opaque(ring));
  AddDropShadow(letters, Opaque(Shade(ring, -0.5)));
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    if (letters.pixels[i].a != 0) image.pixels[i] = letters.pixels[i];
  }
}

// The game's own 5 x 7 pixel letters, for the small print of the panels.
void PixelText(RgbaImage& image, const std::string& text, int x, int y, Rgb ink, Rgb ring) {
  RgbaImage letters(image.width, image.height, kTransparent);
  int pen = x;
  for (char c : text) {
    for (const GlyphDesign& design : kGlyphDesigns) {
      if (design.character != c) continue;
      for (int row = 0; row < kDesignHeight; ++row) {
        for (int col = 0; col < kDesignWidth; ++col) {
          if (design.rows[row][col] == '#' && letters.Contains(pen + col, y + row)) letters.at(pen + col, y + row) = Opaque(ink);
        }
      }
    }
    pen += 6;
  }
  AddOutline(letters, Opaque(ring));
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    if (letters.pixels[i].a != 0) image.pixels[i] = letters.pixels[i];
  }
}

RgbaImage KeyedImage(int width, int height) { return RgbaImage(width, height, kTransparent); }

// A menu caption centred in a 240 x 23 band whose top is at `top`, with chevrons at
// both ends when it leaves room for them.
void Caption(RgbaImage& image, const std::string& text, int top, bool chevrons = true) {
  Lettering(image, text, 120, top + 2, Font::kSansBold, 16, Rgb{255, 248, 210}, Rgb{250, 170, 50}, Rgb{50, 20, 10});
  if (!chevrons) return;
  Canvas marks(image.width, image.height);
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 22 : 218;
    const double d = side == 0 ? 1 : -1;
    FillShape(marks, {x, top + 6.0, x + 8 * d, top + 11.5, x, top + 17.0}, Opaque(Rgb{90, 190, 255}));
    FillShape(marks, {x + 8 * d, top + 8.0, x + 13 * d, top + 11.5, x + 8 * d, top + 15.0}, Opaque(Rgb{40, 110, 200}));
  }
  const RgbaImage drawn = marks.ToImage();
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    if (drawn.pixels[i].a >= 128 && image.pixels[i].a == 0) image.pixels[i] = drawn.pixels[i];
  }
}

struct CraftFacts {
  const char* name;
  const char* type;
  int speed, power, armor;  // 1-5
  const char* line1;
  const char* line2;
  Rgb color;
};
// The stars follow the craft's weapons: shot speed, shot damage, missile damage.
constexpr CraftFacts kCraftFacts[3] = {
    {"INTERCEPTOR", "TYPE-A", 3, 5, 2, "HEAVY BOLTS", "ALL ROUND", Rgb{82, 122, 210}},
    {"GUNSHIP", "TYPE-B", 2, 3, 5, "PULSE GUN", "BIG MISSILES", Rgb{150, 160, 90}},
    {"LANCER", "TYPE-C", 5, 2, 1, "FAST SHOTS", "LIGHT ARMS", Rgb{150, 110, 220}},
};

void Panel(RgbaImage& image, int k) {
  const CraftFacts& facts = kCraftFacts[k];
  const int top = 60 * k;
  const Rgb ink{255, 255, 255};
  const Rgb ring{0, 0, 40};
  const char* labels[3] = {"SHOT", "POWER", "HOMING"};
  const int values[3] = {facts.speed, facts.power, facts.armor};
  for (int i = 0; i < 3; ++i) {
    const int y = top + 10 + 15 * i;
    PixelText(image, labels[i], 16, y, ink, ring);
    for (int s = 0; s < 5; ++s) {
      const Rgb fill = s < values[i] ? Rgb{255, 230, 90} : Rgb{60, 60, 90};
      for (int yy = y; yy < y + 7; ++yy) {
        for (int xx = 56 + 8 * s; xx < 62 + 8 * s; ++xx) image.at(xx, yy) = Opaque(yy == y ? Shade(fill, 0.4) : fill);
      }
    }
  }
  PixelText(image, facts.type, 164, top + 7, ink, ring);
  PixelText(image, facts.line1, 146, top + 30, Rgb{200, 230, 255}, ring);
  PixelText(image, facts.line2, 146, top + 42, Rgb{200, 230, 255}, ring);
}

}  // namespace

RgbaImage DrawLogotype() {
  RgbaImage image = KeyedImage(240, 43);
  Lettering(image, "KORVANE", 120, -1, Font::kSansBold, 41, Rgb{255, 255, 255}, Rgb{40, 110, 230}, Rgb{0, 16, 60});
  // A streak under the name.
  for (int x = 20; x < 220; ++x) {
    const double t = 1 - std::abs(x - 120) / 100.0;
    if (image.at(x, 40).a == 0) image.at(x, 40) = Opaque(Mix(Rgb{40, 110, 230}, Rgb{255, 255, 255}, t));
  }
  return image;
}

RgbaImage DrawMenuStrip() {
  RgbaImage image = KeyedImage(240, 178);
  const char* captions[6] = {"START GAME", "OPTIONS", "HALL OF FAME", "CREDITS", "HELP", "EXIT"};
  for (int k = 0; k < 6; ++k) Caption(image, captions[k], 29 * k);
  return image;
}

RgbaImage DrawScoreHeadings() {
  RgbaImage image = KeyedImage(240, 13);
  const Rgb ink{255, 220, 90}, ring{40, 20, 0};
  PixelText(image, "NO.", 18, 3, ink, ring);
  PixelText(image, "SCORE", 125, 3, ink, ring);
  PixelText(image, "NAME", 190, 3, ink, ring);
  for (int x = 6; x < 234; ++x) image.at(x, 12) = Opaque(Rgb{90, 160, 255});
  return image;
}

RgbaImage DrawCraftSelectSheet() {
  RgbaImage image = KeyedImage(240, 350);
  for (int k = 0; k < 3; ++k) {
    Panel(image, k);
    // The name, 80 x 32, in the craft's colour.
    Lettering(image, kCraftFacts[k].name, 80 * k + 40, 188, Font::kSansCondensedBold, k == 0 ? 11 : 15, Rgb{255, 255, 255},
              Shade(kCraftFacts[k].color, -0.1), Rgb{0, 0, 30});
  }
  Caption(image, "SELECT YOUR CRAFT", 212, false);
  // The arrows: left within columns 0-52, right within 117-168 of a 169 x 52 strip.
  Canvas arrows(240, 350);
  arrows.SetEdges(Edges::kCrisp);
  const Paint arrowPaint = Paint::Vertical(241, 281, Opaque(Rgb{170, 235, 255}), Opaque(Rgb{20, 100, 220}));
  FillShape(arrows, {6, 261, 30, 241, 30, 281}, arrowPaint);
  arrows.FillRect(30, 253, 18, 16, arrowPaint);
  FillShape(arrows, {162, 261, 138, 241, 138, 281}, arrowPaint);
  arrows.FillRect(120, 253, 18, 16, arrowPaint);
  // The carousel's floor: two rings of light, 240 x 48.
  arrows.StrokeEllipse(120, 312, 112, 20, {Opaque(Rgb{80, 200, 255}), 2});
  arrows.StrokeEllipse(120, 312, 86, 14, {Opaque(Rgb{40, 120, 220}), 1});
  const RgbaImage drawn = arrows.ToImage();
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    if (drawn.pixels[i].a >= 128 && image.pixels[i].a == 0) image.pixels[i] = Opaque(drawn.pixels[i].rgb());
  }
  return image;
}

}  // namespace korvane_assets
