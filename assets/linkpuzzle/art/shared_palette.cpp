#include "shared_palette.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "theme_style.h"
#include "toolkit/image/palette.h"

namespace conduo_art {
namespace {

using toolkit::Rgb;

// The hues of the ramps: a middle colour each, from which every channel moves by 16 a step.
constexpr std::array<Rgb, 14> kRampHues{{
    {128, 128, 128},  // grey: metal, text, outlines
    {100, 110, 128},  // slate: steel, asphalt, hulls
    {208, 164, 104},  // sand: desert, wood, bamboo
    {216, 112, 48},   // rust: fire, painted pipes
    {208, 48, 40},    // red: danger, destination, Game Over
    {240, 196, 56},   // gold: lettering, highlights
    {72, 152, 56},    // green: jungle, source
    {152, 192, 64},   // leaf: bamboo, grass lights
    {56, 144, 232},   // water
    {48, 184, 184},   // teal: glass, crystal
    {40, 56, 136},    // navy: night sky, front end, space
    {136, 80, 200},   // violet: space, tunnels
    {176, 100, 72},   // canyon: rock, dirt
    {80, 100, 48},    // moss: the jungle's floor
}};

std::uint8_t Clamp(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

toolkit::Palette Build() {
  std::vector<Rgb> colours;
  auto add = [&](Rgb c) {
    if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
  };
  for (std::size_t h = 0; h < kRampHues.size(); ++h) {
    const Rgb base = kRampHues[h];
    const bool grey = h == 0;
    for (int step = -16; step <= 16; ++step) {
      const Rgb c{Clamp(base.r + 16 * step), Clamp(base.g + 16 * step), Clamp(base.b + 16 * step)};
      if (c.r + c.g + c.b < 24) continue;  // next to black, which index 0 already is
      const int saturated = (c.r == 255) + (c.g == 255) + (c.b == 255);
      // A coloured ramp ends where it has washed out to white.
      if (!grey && (saturated >= 2 || std::min({c.r, c.g, c.b}) >= 176)) continue;
      add(c);
    }
  }
  for (const ThemeStyle& theme : kThemes) {
    add(theme.flowPen);
    add(theme.flowBrush);
  }
  add(Rgb{8, 8, 8});        // the darkest grey, where a picture wants black but must not be index 0
  add(Rgb{250, 250, 250});  // raised button edges
  add(Rgb{155, 155, 155});  // the result's rule
  const std::size_t slots = kLastShadeEntry - kFirstShadeEntry + 1;
  if (colours.size() > slots) throw std::logic_error("shared palette: more colours than entries");
  toolkit::Palette palette(256, Rgb{0, 0, 0});
  std::copy(colours.begin(), colours.end(), palette.begin() + kFirstShadeEntry);
  return palette;
}

}  // namespace

const toolkit::Palette& SharedPalette() {
  static const toolkit::Palette palette = Build();
  return palette;
}

toolkit::IndexedImage ToShared(const toolkit::RgbaImage& image, Drawn drawn, bool dither, int originX,
                               int originY) {
  if (drawn == Drawn::kWhole) {
    for (const toolkit::Rgba& p : image.pixels) {
      if (p.a < 128) throw std::runtime_error("a picture copied whole has a transparent pixel");
    }
  }
  const toolkit::PaletteRules rules{.key = toolkit::KeyColor::Exact(Rgb{0, 0, 0}), .keyIndex = 0};
  // The dither pattern repeats every 4 pixels: only the origin's remainder matters.
  const int dx = dither ? originX % 4 : 0, dy = dither ? originY % 4 : 0;
  toolkit::RgbaImage placed(image.width + dx, image.height + dy, toolkit::Rgba{1, 1, 1, 255});
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) placed.at(x + dx, y + dy) = image.at(x, y);
  }
  const toolkit::IndexedImage all = toolkit::Quantize(placed, SharedPalette(), rules, {.dither = dither});
  toolkit::IndexedImage out(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) out.at(x, y) = all.at(x + dx, y + dy);
  }
  return out;
}

}  // namespace conduo_art
