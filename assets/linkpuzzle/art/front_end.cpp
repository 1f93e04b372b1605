#include "front_end.h"

#include <array>
#include <cmath>
#include <string_view>

#include "lettering.h"
#include "pixel_font.h"
#include "tiles.h"
#include "toolkit/draw/canvas.h"
#include "toolkit/draw/effects.h"

namespace conduo_art {
namespace {

using toolkit::Canvas;
using toolkit::Paint;
using toolkit::Point;

constexpr Rgb kInk{20, 16, 28};
constexpr int kLogoTop = 24;
constexpr int kMenuTop = 212;
constexpr std::array<std::string_view, 5> kMenuRows{"START GAME", "CHALLENGE MODE", "LOAD GAME", "HOW TO PLAY", "EXIT"};

Rgba Op(Rgb c) { return toolkit::Opaque(c); }

// A pipe along a path of straight runs: dark body, lit top, a line of shine.
void StrokePipe(Canvas& canvas, const std::vector<Point>& path, double width, Rgb base) {
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.StrokePolyline(path, false, {Op(toolkit::Shade(base, -0.55)), width + 2});
  canvas.StrokePolyline(path, false, {Op(base), width});
  std::vector<Point> lit;
  for (const Point& p : path) lit.push_back({p.x - width * 0.18, p.y - width * 0.18});
  canvas.StrokePolyline(lit, false, {Op(toolkit::Shade(base, 0.3)), width * 0.3});
}

RgbaImage DrawBackground() {
  Canvas canvas(240, 294);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 294, Paint::Vertical(0, 294, Op({22, 34, 86}), Op({8, 12, 36})));
  // A faint network of pipes behind everything.
  const Rgb pipe{30, 44, 104};
  StrokePipe(canvas, {{-10, 40}, {60, 40}, {60, 120}, {150, 120}, {150, 20}, {250, 20}}, 10, pipe);
  StrokePipe(canvas, {{-10, 200}, {30, 200}, {30, 260}, {110, 260}, {110, 300}}, 10, pipe);
  StrokePipe(canvas, {{250, 170}, {200, 170}, {200, 240}, {170, 240}, {170, 300}}, 10, pipe);
  StrokePipe(canvas, {{90, -10}, {90, 70}, {250, 70}}, 6, pipe);
  StrokePipe(canvas, {{-10, 150}, {40, 150}, {40, 180}, {130, 180}, {130, 210}, {250, 210}}, 6, pipe);
  RgbaImage image = canvas.ToImage();
  // Soft glows where the light falls: the logo and the menu.
  for (int y = 0; y < 294; ++y) {
    for (int x = 0; x < 240; ++x) {
      const double g1 = std::exp(-(std::pow((x - 120) / 110.0, 2) + std::pow((y - 90) / 70.0, 2)));
      const double g2 = std::exp(-(std::pow((x - 120) / 90.0, 2) + std::pow((y - 252) / 30.0, 2)));
      Blend(image, x, y, Rgb{60, 110, 200}, 0.28 * g1 + 0.2 * g2);
    }
  }
  return image;
}

const RgbaImage& Background() {
  static const RgbaImage image = DrawBackground();
  return image;
}

// Darkens the inside of opaque shapes, leaving a rim `rim` pixels wide (the dark ring round
// them and the bright edge inside it) as they were: a face further than `rim` from any
// transparent pixel sinks to a bronze just dark enough that darkening by 120 takes it near
// to black.
void SinkFaces(RgbaImage& image, int rim) {
  const RgbaImage before = image;
  auto opaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < before.width && y < before.height && before.at(x, y).a >= 128;
  };
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!opaque(x, y)) continue;
      bool inside = true;
      for (int dy = -rim; dy <= rim && inside; ++dy) {
        for (int dx = -rim; dx <= rim && inside; ++dx) {
          if (dx * dx + dy * dy <= rim * rim && !opaque(x + dx, y + dy)) inside = false;
        }
      }
      if (!inside) continue;
      // Bronze from the shared table's sand ramp, lighter at the top.
      const Rgb face = Ramp({{216, 160, 64}, {184, 124, 36}, {152, 96, 16}}, y / (image.height - 1.0));
      image.at(x, y) = Rgba{face.r, face.g, face.b, 255};
    }
  }
}

LetterStyle MenuStyle() { return {.size = 12, .fill = {{255, 255, 255}, {184, 208, 255}}, .outline = kInk}; }

}  // namespace

RgbaImage FrontEndBackground() { return Background(); }

// The title's logo picture stands at (0, 24) of the screen, and LOAD GAME opens its box
// (columns 22 to 217, rows 51 to 209 of the screen) over it with only a light shade: so
// the name keeps above the box, and what stands beside it (the pipes down both edges and
// the valve) keeps clear of the box's lines of text (columns 40 to 148).
RgbaImage TitleLogo() {
  RgbaImage logo = Crop(Background(), 0, kLogoTop, 230, 160);
  Canvas canvas(230, 160);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const Rgb steel{96, 104, 122};
  // Down both edges from the main pipe: the left one ends in a flange, the right one turns
  // into the valve.
  StrokePipe(canvas, {{10, 14}, {10, 150}}, 10, steel);
  canvas.FillRect(3, 146, 15, 6, Paint::Linear(3, 0, 18, 0, {{0, Op({48, 54, 68})}, {0.35, Op({176, 186, 204})},
                                                              {1, Op({32, 36, 48})}}));
  StrokePipe(canvas, {{223, 14}, {223, 112}, {200, 112}}, 10, steel);
  const double valveX = 184, valveY = 112;
  canvas.FillEllipse(valveX, valveY, 27, 27, Op(kInk));
  canvas.StrokeEllipse(valveX, valveY, 23, 23, {Op({150, 84, 28}), 6});
  canvas.StrokeEllipse(valveX - 1, valveY - 1, 23, 23, {Op({208, 128, 52}), 2});
  for (int spoke = 0; spoke < 3; ++spoke) {
    const double a = spoke * 3.14159265 / 3 + 0.3;
    const Point from{valveX - 22 * std::cos(a), valveY - 22 * std::sin(a)};
    const Point to{valveX + 22 * std::cos(a), valveY + 22 * std::sin(a)};
    canvas.DrawLine(from, to, {Op({120, 64, 20}), 5});
    canvas.DrawLine({from.x - 1, from.y - 1}, {to.x - 1, to.y - 1}, {Op({224, 140, 56}), 1.5});
  }
  canvas.FillShadedEllipse(valveX, valveY, 7, 7, Rgb{200, 120, 40});
  // The main pipe behind the name, with flanges; dark steel, so that a darkened logo keeps
  // it in the background.
  canvas.FillRect(0, 6, 230, 16,
                  Paint::Linear(0, 6, 0, 22, {{0, Op({32, 38, 52})}, {0.25, Op({150, 160, 180})},
                                              {0.5, Op({96, 104, 122})}, {1, Op({28, 32, 44})}}));
  for (int x = 0; x < 230; x += 46) {
    canvas.FillRect(x + 20, 3, 5, 22,
                    Paint::Linear(0, 3, 0, 25, {{0, Op({48, 54, 68})}, {0.3, Op({176, 186, 204})},
                                                {1, Op({32, 36, 48})}}));
  }
  Over(logo, canvas.ToImage(), 0, 0);
  // The name: letters of bronze inside a bright gilt rim. The story screens show the
  // logo darkened under their texts, and a darkening takes the bronze near to black and
  // leaves only the thin rims, which white text reads clearly over; on the title the rims
  // carry the shine.
  const LetterStyle name{.size = 34, .fill = {{255, 255, 236}, {255, 216, 96}, {232, 120, 32}},
                         .outline = kInk, .outlineWidth = 1, .shadow = Rgb{4, 4, 8}};
  RgbaImage letters = Letters("CONDUO", 214, 26, name);
  SinkFaces(letters, 2);
  Over(logo, letters, 8, 1);
  return logo;
}

RgbaImage TitleMenu() {
  RgbaImage menu = Crop(Background(), 0, kMenuTop, 240, 82);
  for (int n = 1; n <= 5; ++n) {
    Over(menu, Letters(kMenuRows[static_cast<std::size_t>(n - 1)], 140, 15, MenuStyle()), 51, 15 * n - 11);
  }
  return menu;
}

RgbaImage TitleMenuLit() {
  RgbaImage menu = Crop(Background(), 51, kMenuTop + 4, 140, 75);
  for (int n = 1; n <= 5; ++n) {
    const int top = 15 * n - 15;
    Canvas bar(140, 15);
    bar.SetEdges(toolkit::Edges::kSmooth);
    bar.FillRoundedRect(1, 1, 138, 13, 4, Paint::Vertical(1, 14, Op({255, 240, 150}), Op({224, 136, 32})));
    bar.StrokeRoundedRect(1.5, 1.5, 137, 12, 4, {Op({96, 48, 8}), 1});
    Over(menu, bar.ToImage(), 0, top);
    Over(menu, Letters(kMenuRows[static_cast<std::size_t>(n - 1)], 140, 15,
                       {.size = 12, .fill = {{64, 24, 8}, {40, 12, 4}}, .outline = Rgb{255, 236, 160}}),
         0, top);
  }
  return menu;
}

RgbaImage Banner() {
  RgbaImage banner(240, 45);
  for (int y = 0; y < 45; ++y) {
    for (int x = 0; x < 240; ++x) {
      const double t = y / 44.0;
      Rgb c = Ramp({{48, 68, 148}, {30, 44, 108}, {22, 32, 84}}, t);
      if (Hash01(x, y, 205) > 0.9) c = toolkit::Mix(c, Rgb{0, 0, 0}, 0.15);
      Plot(banner, x, y, c);
    }
  }
  // Lit top edge and dark bottom edge: stacked strips read as panels.
  for (int x = 0; x < 240; ++x) {
    Plot(banner, x, 0, Rgb{120, 150, 232});
    Plot(banner, x, 1, Rgb{72, 96, 184});
    Plot(banner, x, 39, Rgb{12, 16, 44});
    Plot(banner, x, 40, Rgb{12, 16, 44});
    Plot(banner, x, 41, Rgb{56, 76, 152});
    Plot(banner, x, 44, Rgb{8, 10, 28});
  }
  for (int x = 4; x < 240; x += 58) {
    for (const int y : {4, 35}) {
      Plot(banner, x, y, Rgb{176, 196, 240});
      Plot(banner, x + 1, y + 1, Rgb{12, 16, 44});
    }
  }
  return banner;
}

RgbaImage Intro() {
  Canvas canvas(240, 294);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 294, Paint::Radial(120, 120, 120, 140, 200, {{0, Op({60, 40, 28})}, {1, Op({12, 8, 8})}}));
  // The maker's sign: a kettle's round body, its spout and a wisp of steam.
  canvas.FillShadedEllipse(120, 80, 26, 22, Rgb{216, 112, 48});
  canvas.FillRect(104, 55, 32, 5, Rgb{120, 56, 24});
  canvas.FillRoundedRect(112, 48, 16, 8, 3, Rgb{176, 92, 40});
  canvas.FillPolygon(std::vector<Point>{{144, 78}, {166, 62}, {170, 66}, {146, 90}}, Rgb{184, 96, 40});
  canvas.StrokeEllipse(96, 80, 8, 11, {Op({120, 56, 24}), 3});
  std::vector<Point> steam;
  for (int i = 0; i <= 12; ++i) steam.push_back({170 + 4 * std::sin(i * 0.6), 60 - 2.5 * i});
  canvas.StrokePolyline(steam, false, {Op({232, 224, 216}), 2.5});
  RgbaImage image = canvas.ToImage();
  // The name fills the band that the opening zooms out of.
  Over(image, Letters("KETTLEWICK", 236, 44,
                      {.font = toolkit::Font::kSerifBold, .size = 40,
                       .fill = {{255, 248, 224}, {240, 196, 120}, {184, 112, 48}}, .outline = Rgb{24, 12, 8},
                       .shadow = Rgb{0, 0, 0}}),
       2, 118);
  Over(image, Letters("G A M E S", 120, 16,
                      {.size = 12, .fill = {{240, 220, 190}, {200, 160, 110}}, .outline = Rgb{24, 12, 8}}),
       60, 176);
  Over(image, Letters("presents", 120, 18,
                      {.font = toolkit::Font::kSerif, .size = 14, .fill = {{200, 184, 168}},
                       .outline = Rgb{24, 12, 8}}),
       60, 236);
  return image;
}

RgbaImage Icon() {
  Canvas canvas(32, 32);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(16, 16, 15, 15, Paint::Vertical(1, 31, Op({64, 96, 200}), Op({20, 28, 80})));
  canvas.StrokeEllipse(16, 16, 15, 15, {Op({8, 8, 24}), 1.5});
  StrokePipe(canvas, {{16, 33}, {16, 14}, {33, 14}}, 7, Rgb{240, 196, 56});
  canvas.FillShadedEllipse(16, 14, 5, 5, Rgb{56, 144, 232});
  RgbaImage icon = canvas.ToImage();
  // Only the disc: whatever the clipped pipe left outside it becomes index 0.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (std::hypot(x + 0.5 - 16, y + 0.5 - 16) > 15.8) icon.at(x, y) = Rgba{};
    }
  }
  toolkit::HardenAlpha(icon);
  return icon;
}

}  // namespace conduo_art
