// World 4's sheet (picture 139): three volcanoes under a smoky dusk, each crater's mouth
// where its flames stand; the flames at their heights, the eruption's spark, the burst,
// the lava bomb's two glows, and the fliers and the meteor (world_four_flier_art).
#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_four_sheet.h"
#include "gallery_pictures.h"
#include "toolkit/draw/effects.h"
#include "world_four_flier_art.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_four_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;

constexpr Rgb kSkyTop{44, 26, 70};
constexpr Rgb kSkyLow{214, 96, 60};
constexpr Rgb kRock{78, 52, 56};
constexpr Rgb kRockLight{120, 78, 70};
constexpr Rgb kRockDark{48, 32, 40};
constexpr Rgb kLava{255, 110, 30};
constexpr Rgb kLavaHot{255, 220, 90};
constexpr double kPi = std::numbers::pi;

// The cone of a volcano whose crater mouth is centred at (mouthX, mouthY), `half` wide at
// the mouth and `base` at the foot.
std::vector<Point> Cone(double mouthX, double mouthY, double half, double base) {
  return {{mouthX - half, mouthY}, {mouthX + half, mouthY}, {mouthX + base, 300}, {mouthX - base, 300}};
}

// A shape drawn crisp in one colour, the size of the backdrop: where a ramp may go.
RgbaImage Mask(const std::vector<Point>& shape) {
  Canvas mask(240, 295);
  mask.FillPolygon(shape, Paint(kCream));
  return mask.ToImage();
}

// What lies on a cone: the lava running down and the glowing mouth.
void VolcanoMarks(Canvas& canvas, double mouthX, double mouthY, double half) {
  const std::vector<Point> run{{mouthX - 3, mouthY}, {mouthX + 4, mouthY}, {mouthX + 10, mouthY + 40},
                               {mouthX + 4, mouthY + 80}, {mouthX + 1, mouthY + 40}};
  canvas.FillPolygon(run, Paint(Rgb{200, 70, 30}));
  const std::vector<Point> core{{mouthX - 1, mouthY}, {mouthX + 2, mouthY}, {mouthX + 6, mouthY + 38},
                                {mouthX + 3, mouthY + 64}, {mouthX + 2, mouthY + 38}};
  canvas.FillPolygon(core, Paint(kLava));
  canvas.FillEllipse(mouthX, mouthY, half, 3, Paint(kRockDark));
  canvas.FillEllipse(mouthX, mouthY - 0.5, half - 3, 1.8, Paint(kLava));
}

RgbaImage Backdrop() {
  RgbaImage picture(240, 295, toolkit::Opaque(kSkyTop));
  // The dusk sky, dark above and burning low down, in flat steps finely dithered.
  DitherVertical(picture, {0, 0, 240, 262}, 0, 236, kSkyTop, kSkyLow, 9);
  // A far ridge, then the three cones, back to front: the right, the left, the middle.
  const std::vector<Point> ridge{{0, 212}, {30, 196}, {62, 206}, {96, 190}, {140, 204}, {176, 188},
                                 {214, 200}, {240, 192}, {240, 262}, {0, 262}};
  const RgbaImage ridgeMask = Mask(ridge);
  DitherVertical(picture, {0, 186, 240, 80}, 186, 250, Rgb{104, 50, 78}, Rgb{140, 62, 66}, 4, &ridgeMask);
  struct Peak {
    double x, y, half, base;
  };
  const Peak peaks[] = {{205, 166, 16, 90}, {34, 176, 16, 90}, {123, 187, 17, 100}};
  for (const Peak& p : peaks) {
    const SheetRect below{0, static_cast<int>(p.y), 240, 295 - static_cast<int>(p.y)};
    RgbaImage cone = Mask(Cone(p.x, p.y, p.half, p.base));
    DitherVertical(picture, below, static_cast<int>(p.y), 290, kRockLight, kRockDark, 5, &cone);
    // The flank towards the burning sky on the left is lit: the same ramp a step lighter
    // on the part of this cone that the lit band covers.
    const RgbaImage band = Mask({{p.x - p.half, p.y}, {p.x - p.half + 6, p.y}, {p.x - 40, 300}, {p.x - 72, 300}});
    for (int y = 0; y < cone.height; ++y) {
      for (int x = 0; x < cone.width; ++x) {
        if (band.at(x, y).a < 128) cone.at(x, y) = toolkit::kTransparent;
      }
    }
    DitherVertical(picture, below, static_cast<int>(p.y), 290, Rgb{150, 98, 84}, Rgb{70, 46, 52}, 5, &cone);
  }
  // Dark rocky ground at the foot.
  DitherVertical(picture, {0, 262, 240, 33}, 262, 294, kRock, kRockDark, 3);
  Canvas canvas(240, 295);
  canvas.DrawImage(picture, 0, 0);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  // Stars in the dark top of the sky, and smoke lit from below.
  for (const auto& [x, y] : {std::pair{30, 30}, std::pair{90, 46}, std::pair{150, 28}, std::pair{212, 52}, std::pair{64, 80},
                             std::pair{118, 60}, std::pair{186, 34}, std::pair{12, 58}, std::pair{230, 24}}) {
    canvas.FillRect(x, y, 1, 1, Paint(Rgb{240, 220, 200}));
  }
  for (const auto& [cx, cy, s] : {std::tuple{70.0, 74.0, 1.0}, std::tuple{170.0, 100.0, 0.8}, std::tuple{120.0, 126.0, 0.6}}) {
    canvas.FillEllipse(cx, cy + 2 * s, 30 * s, 6 * s, Paint(Rgba{200, 90, 70, 110}));
    canvas.FillEllipse(cx, cy, 30 * s, 7 * s, Paint(Rgba{96, 56, 92, 190}));
    canvas.FillEllipse(cx + 12 * s, cy - 5 * s, 16 * s, 6 * s, Paint(Rgba{110, 64, 100, 170}));
  }
  for (const Peak& p : peaks) VolcanoMarks(canvas, p.x, p.y, p.half);
  for (int x = 4; x < 240; x += 23) {
    canvas.FillEllipse(x, 270 + (x * 7) % 11, 6, 2.5, Paint(kRockLight));
    canvas.FillEllipse(x + 1, 271 + (x * 7) % 11, 4, 1.2, Paint(kRock));
  }
  return canvas.ToImage();
}

// A flame standing on the bottom edge of a w x h frame, `height` (0 to 1) of it tall,
// with tongues that lean by `sway`.
RgbaImage Flame(int w, int h, double height, double sway) {
  Canvas canvas(w, h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = w / 2.0;
  const double top = h - (h - 2) * height;
  auto tongue = [&](double x, double topY, double half, Rgb colour) {
    const std::vector<Point> shape{{x - half, double(h)}, {x - half * 0.6, (topY + h) / 2},
                                   {x + sway, topY},       {x + half * 0.6, (topY + h) / 2},
                                   {x + half, double(h)}};
    canvas.FillPolygon(shape, Paint(colour));
  };
  tongue(cx - 8, top + (h - top) * 0.35, 7, kRed);
  tongue(cx + 8, top + (h - top) * 0.25, 7, kRed);
  tongue(cx, top, 11, kLava);
  tongue(cx - 1, top + (h - top) * 0.3, 7, kGold);
  tongue(cx, top + (h - top) * 0.6, 4, kLavaHot);
  return canvas.ToImage();
}

RgbaImage Burst(int frame) {
  Canvas canvas(kBurst.w, kBurst.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = kBurst.w / 2.0;
  const double r = 4 + frame * 2.4;
  const Rgb outer[] = {kGold, kOrange, kRed, Rgb{150, 80, 70}, Rgb{110, 90, 96}};
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + frame * 0.3;
    canvas.FillEllipse(c + r * 0.7 * std::cos(a), c + r * 0.7 * std::sin(a), r * 0.4, r * 0.4, Paint(outer[frame]));
  }
  if (frame < 4) canvas.FillEllipse(c, c, r * 0.6, r * 0.6, Paint(frame < 2 ? kCream : kGold));
  return canvas.ToImage();
}

// The lava bomb, a glowing ball centred in its square; glow 1 is the brighter.
RgbaImage LavaBomb(int glow) {
  Canvas canvas(kLavaBomb.w, kLavaBomb.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = kLavaBomb.w / 2.0;
  canvas.FillEllipse(c, c, 16.5, 16.5, Paint(Rgb{90, 30, 24}));
  canvas.FillEllipse(c, c, 15, 15, Paint(glow == 0 ? Rgb{190, 60, 30} : kLava));
  for (const auto& [dx, dy, r] : {std::tuple{-5.0, -4.0, 4.0}, std::tuple{6.0, 2.0, 3.5}, std::tuple{-2.0, 7.0, 3.0}}) {
    canvas.FillEllipse(c + dx, c + dy, r, r, Paint(glow == 0 ? kLava : kLavaHot));
  }
  canvas.FillEllipse(c - 6, c - 7, 2.5, 2, Paint(kCream));
  return canvas.ToImage();
}

}  // namespace

RgbaImage WorldFourSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Backdrop(), 0, 0);
  const double sideHeights[] = {0.45, 0.65, 0.85, 1.0};
  for (int frame = 0; frame < kSideFlameFrames; ++frame) {
    Paste(sheet, Flame(kSideFlame.w, kSideFlame.h, sideHeights[frame], frame % 2 == 0 ? -2 : 2),
          kSideFlame.x + kSideFlame.w * frame, kSideFlame.y);
  }
  for (int frame = 0; frame < 2; ++frame) {
    Paste(sheet, Flame(kMiddleFlame.w, kMiddleFlame.h, 0.6 + 0.15 * frame, frame == 0 ? -2 : 2),
          kMiddleFlame.x + kMiddleFlame.w * frame, kMiddleFlame.y);
    Paste(sheet, Flame(kTallFlame.w, kTallFlame.h, 0.9 + 0.1 * frame, frame == 0 ? 2 : -2),
          kTallFlame.x + kTallFlame.w * frame, kTallFlame.y);
  }
  Paste(sheet, PixelArt({"yo", "oy"}, {{'y', kLavaHot}, {'o', kLava}}), kSpark.x, kSpark.y);
  for (int frame = 0; frame < kBurstFrames; ++frame) Paste(sheet, Burst(frame), kBurst.x + kBurst.w * frame, kBurst.y);
  for (int glow = 0; glow < 2; ++glow) Paste(sheet, LavaBomb(glow), kLavaBomb.x, kLavaBomb.y + kLavaBomb.h * glow);
  AddFliersOfWorldFour(sheet);
  toolkit::HardenAlpha(sheet);
  return sheet;
}

}  // namespace gallery_art
