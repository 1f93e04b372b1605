// The full-screen pictures: the maker's logo, the title's sky, the shared backdrop of the
// side screens and the craft select's scrolling hangar shaft.
#include <cairo.h>

#include <cmath>

#include "art_kit.h"

namespace korvane_assets {

using namespace toolkit;

RgbaImage DrawLogoScreen() {
  Canvas canvas(240, 320, Opaque(Rgb{0, 0, 0}));
  canvas.SetEdges(Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 320, Paint::Radial(120, 130, 120, 130, 220, {{0, Opaque(Rgb{18, 40, 78})}, {1, Opaque(Rgb{0, 0, 8})}}));
  // The emblem: a kingfisher skimming over a setting sun and the sea.
  DrawGlow(canvas, 120, 120, 70, Rgb{255, 170, 60}, 0.5);
  canvas.FillEllipse(120, 120, 46, 46, Paint::Vertical(74, 166, Opaque(Rgb{255, 226, 120}), Opaque(Rgb{240, 96, 40})));
  for (int i = 0; i < 5; ++i) {
    const double y = 130 + i * 7;
    canvas.FillRect(70, y, 100, 2.5 + i * 0.6, Rgba{18, 40, 78, 255});
  }
  // The bird: body, wing and beak in deep blue and turquoise.
  FillShape(canvas, {64, 112, 98, 100, 132, 104, 150, 96, 176, 98, 150, 108, 120, 118, 90, 118}, Opaque(Rgb{20, 120, 190}));
  FillShape(canvas, {100, 104, 122, 78, 146, 70, 132, 94, 120, 108}, Opaque(Rgb{40, 190, 220}));
  FillShape(canvas, {176, 98, 196, 101, 176, 102}, Opaque(Rgb{250, 200, 90}));
  canvas.FillEllipse(166, 99, 1.6, 1.6, Opaque(Rgb{255, 255, 255}));
  // The name.
  TextStyle name{.font = Font::kSerifBold, .pixelSize = 34, .color = Opaque(Rgb{250, 236, 200}), .edges = Edges::kSmooth};
  canvas.DrawText("HALCYON", 120, 186, name, Align::kCenter);
  TextStyle soft{.font = Font::kSansBold, .pixelSize = 15, .color = Opaque(Rgb{120, 200, 240}), .edges = Edges::kSmooth};
  canvas.DrawText("S  O  F  T", 120, 228, soft, Align::kCenter);
  canvas.FillRect(40, 222, 160, 1, Rgba{120, 200, 240, 160});
  TextStyle small{.font = Font::kSans, .pixelSize = 10, .color = Opaque(Rgb{140, 150, 170}), .edges = Edges::kSmooth};
  canvas.DrawText("presents", 120, 270, small, Align::kCenter);
  return canvas.ToImage();
}

RgbaImage DrawTitleBackground() {
  Canvas canvas(240, 320, Opaque(Rgb{0, 0, 0}));
  canvas.SetEdges(Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 320, Paint::Vertical(0, 320, Opaque(Rgb{2, 2, 14}), Opaque(Rgb{16, 10, 40})));
  DrawStars(canvas, 11, 260, 0, 0, 240, 320);
  // A nebula behind the menu, then Jupiter rising at the foot of the screen with a moon.
  DrawGlow(canvas, 60, 170, 120, Rgb{60, 30, 110}, 0.35);
  DrawGlow(canvas, 200, 110, 90, Rgb{20, 60, 120}, 0.3);
  DrawBandedPlanet(canvas, 150, 420, 190,
                   {Rgb{214, 180, 140}, Rgb{176, 120, 80}, Rgb{230, 206, 170}, Rgb{150, 96, 64}, Rgb{200, 160, 120}}, 5);
  DrawPlanet(canvas, 36, 262, 14, Rgb{170, 170, 180}, Rgb{30, 30, 44}, Rgb{120, 120, 160});
  // Darken the menu's rows so that its captions stand out.
  canvas.FillRect(0, 116, 240, 178, Paint::Vertical(116, 294, Rgba{0, 0, 0, 60}, Rgba{0, 0, 0, 110}));
  return canvas.ToImage();
}

RgbaImage DrawBackdrop() {
  Canvas canvas(240, 320, Opaque(Rgb{0, 0, 0}));
  canvas.SetEdges(Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 320, Paint::Vertical(0, 320, Opaque(Rgb{6, 10, 34}), Opaque(Rgb{2, 4, 14})));
  DrawStars(canvas, 23, 120, 0, 0, 240, 320);
  DrawGlow(canvas, 200, 40, 110, Rgb{30, 50, 120}, 0.4);
  // A faint grid, like a navigation screen, kept dark under the text.
  canvas.SetEdges(Edges::kCrisp);
  for (int x = 0; x < 240; x += 24) canvas.FillRect(x, 0, 1, 320, Rgba{60, 90, 160, 40});
  for (int y = 4; y < 320; y += 24) canvas.FillRect(0, y, 240, 1, Rgba{60, 90, 160, 40});
  canvas.FillRect(0, 0, 240, 2, Opaque(Rgb{60, 100, 180}));
  canvas.FillRect(0, 318, 240, 2, Opaque(Rgb{60, 100, 180}));
  return canvas.ToImage();
}

// Rows repeat every 320, so that the picture scrolls without a seam.
RgbaImage DrawCraftSelectBackground() {
  Canvas canvas(240, 320, Opaque(Rgb{0, 0, 0}));
  canvas.SetEdges(Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 320, Paint::Linear(0, 0, 240, 0, {{0, Opaque(Rgb{10, 14, 30})}, {0.5, Opaque(Rgb{4, 6, 16})}, {1, Opaque(Rgb{10, 14, 30})}}));
  DrawStars(canvas, 31, 90, 40, 0, 160, 320, true);
  canvas.SetEdges(Edges::kCrisp);
  // The shaft's walls: panels with rivets and light strips every 40 rows.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 0 : 206;
    canvas.FillRect(x, 0, 34, 320, Paint::Linear(x, 0, x + 34, 0, {{0, Opaque(Rgb{40, 48, 70})}, {1, Opaque(Rgb{20, 24, 40})}}));
    canvas.FillRect(side == 0 ? 33 : 206, 0, 1, 320, Opaque(Rgb{90, 110, 150}));
    for (int y = 0; y < 320; y += 40) {
      canvas.FillRect(x, y, 34, 1, Opaque(Rgb{14, 16, 28}));
      canvas.FillRect(x + 4, y + 6, 26, 3, Opaque(Rgb{90, 200, 255}));
      canvas.FillRect(x + 6, y + 20, 2, 2, Opaque(Rgb{110, 120, 150}));
      canvas.FillRect(x + 26, y + 20, 2, 2, Opaque(Rgb{110, 120, 150}));
    }
  }
  // Speed lines down the middle of the shaft.
  Random random(37);
  for (int i = 0; i < 14; ++i) {
    const double x = 40 + random.Unit() * 160;
    const double y = random.Unit() * 320;
    const double length = random.Range(20, 60);
    for (double shift : {0.0, -320.0}) canvas.FillRect(std::floor(x), std::floor(y + shift), 1, length, Rgba{120, 160, 255, 90});
  }
  return canvas.ToImage();
}

}  // namespace korvane_assets
