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

// A volcano whose crater mouth is centred at (mouthX, mouthY), `half` wide at the mouth.
void Volcano(Canvas& canvas, double mouthX, double mouthY, double half, double base) {
  const std::vector<Point> cone{{mouthX - half, mouthY}, {mouthX + half, mouthY}, {mouthX + base, 300},
                                {mouthX - base, 300}};
  canvas.FillPolygon(cone, Paint::Vertical(mouthY, 300, Opaque(kRockLight), Opaque(kRock)));
  // Lava runs down the side and the mouth glows.
  const std::vector<Point> run{{mouthX - 3, mouthY}, {mouthX + 4, mouthY}, {mouthX + 10, mouthY + 40},
                               {mouthX + 4, mouthY + 80}, {mouthX + 1, mouthY + 40}};
  canvas.FillPolygon(run, Paint(Rgb{200, 70, 30}));
  canvas.FillEllipse(mouthX, mouthY, half, 3, Paint(kRockDark));
  canvas.FillEllipse(mouthX, mouthY - 0.5, half - 3, 1.8, Paint(kLava));
}

RgbaImage Backdrop() {
  Canvas canvas(240, 295, Opaque(kSkyTop));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 230, Paint::Vertical(0, 230, Opaque(kSkyTop), Opaque(kSkyLow)));
  // A few dim stars and drifting smoke.
  for (const auto& [x, y] : {std::pair{30, 30}, std::pair{90, 46}, std::pair{150, 28}, std::pair{212, 52}, std::pair{64, 80}}) {
    canvas.FillRect(x, y, 1, 1, Paint(Rgb{240, 220, 200}));
  }
  for (const auto& [cx, cy, s] : {std::tuple{70.0, 70.0, 1.0}, std::tuple{170.0, 96.0, 0.8}}) {
    canvas.FillEllipse(cx, cy, 30 * s, 7 * s, Paint(Rgba{90, 60, 90, 160}));
    canvas.FillEllipse(cx + 12 * s, cy - 5 * s, 16 * s, 6 * s, Paint(Rgba{90, 60, 90, 140}));
  }
  // The three volcanoes, back to front: the right, the left, then the middle.
  Volcano(canvas, 205, 166, 16, 90);
  Volcano(canvas, 34, 176, 16, 90);
  Volcano(canvas, 123, 187, 17, 100);
  // Dark rocky ground at the foot.
  canvas.FillRect(0, 262, 240, 33, Paint::Vertical(262, 295, Opaque(kRock), Opaque(kRockDark)));
  for (int x = 4; x < 240; x += 23) canvas.FillEllipse(x, 270 + (x * 7) % 11, 6, 2.5, Paint(kRockLight));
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
