// World 3's sheet (picture 137): a shooting field on a summer day, with a trap house at
// each side where the clay discs fly from and a mown lawn where the robots walk; the clay
// disc at its ten sizes with its burst, and the robots' pieces (world_three_robot_art).
#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_three_sheet.h"
#include "gallery_pictures.h"
#include "toolkit/draw/effects.h"
#include "world_three_robot_art.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_three_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;

constexpr Rgb kSkyTop{90, 166, 240};
constexpr Rgb kSkyLow{196, 230, 252};
constexpr Rgb kHills{112, 168, 150};
constexpr Rgb kTrees{52, 120, 70};
constexpr Rgb kGrassFar{120, 196, 84};
constexpr Rgb kGrassNear{58, 140, 50};
constexpr Rgb kClay{240, 118, 40};
constexpr Rgb kClayDark{170, 70, 26};
constexpr Rgb kClayLight{255, 180, 110};
constexpr Rgb kCloud{250, 252, 255};
constexpr double kPi = std::numbers::pi;

// A small wooden trap house at the field's edge, its open side towards the field, with a
// shingled roof and a shadow on the grass.
void TrapHouse(Canvas& canvas, double x, bool opensRight) {
  canvas.FillRect(x - 2, 229, 30, 3, Paint(Rgb{40, 110, 40}));
  canvas.FillRect(x, 204, 26, 26, Paint(kWoodDark));
  canvas.FillRect(x + 1, 205, 24, 24, Paint(kWood));
  for (int i = 0; i < 4; ++i) canvas.FillRect(x + 1, 209 + 6 * i, 24, 1, Paint(kWoodDark));
  canvas.FillRect(opensRight ? x + 1 : x + 21, 205, 4, 24, Paint(kWoodLight));
  canvas.FillPolygon(std::vector<Point>{{x - 3, 205}, {x + 13, 196}, {x + 29, 205}}, Paint(kDeepRed));
  canvas.FillPolygon(std::vector<Point>{{x + 1, 204}, {x + 13, 197.5}, {x + 13, 200}, {x + 4, 204}}, Paint(kRed));
  const double door = opensRight ? x + 15 : x + 3;
  canvas.FillRect(door, 212, 8, 8, Paint(Rgb{60, 36, 20}));
  canvas.FillRect(door + 1, 213, 6, 1, Paint(kClay));  // a clay ready to fly
}

// A round hay bale seen from the side: a straw disc with its rolled rings.
void HayBale(Canvas& canvas, double cx, double cy, double r) {
  canvas.FillEllipse(cx, cy, r, r, Paint(Rgb{170, 130, 50}));
  canvas.FillEllipse(cx, cy, r - 1, r - 1, Paint(Rgb{232, 196, 96}));
  canvas.StrokeEllipse(cx, cy, r * 0.55, r * 0.55, toolkit::Stroke{Paint(Rgb{190, 150, 60}), 1});
  canvas.FillRect(cx - 1, cy - 1, 2, 2, Paint(Rgb{190, 150, 60}));
}

RgbaImage Backdrop() {
  RgbaImage picture(240, 295, Opaque(kSkyTop));
  DitherVertical(picture, {0, 0, 240, 190}, 0, 186, kSkyTop, kSkyLow, 7);
  Canvas canvas(240, 295);
  canvas.DrawImage(picture, 0, 0);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  for (const auto& [cx, cy, s] : {std::tuple{56.0, 58.0, 1.0}, std::tuple{172.0, 92.0, 0.8}, std::tuple{104.0, 140.0, 0.6}}) {
    canvas.FillEllipse(cx + 2 * s, cy + 3 * s, 24 * s, 5 * s, Paint(Rgb{206, 226, 246}));
    canvas.FillEllipse(cx, cy, 24 * s, 7 * s, Paint(kCloud));
    canvas.FillEllipse(cx - 8 * s, cy - 5 * s, 12 * s, 8 * s, Paint(kCloud));
    canvas.FillEllipse(cx + 9 * s, cy - 4 * s, 10 * s, 7 * s, Paint(kCloud));
  }
  // Far hills, a farm with its windmill on the left one, and a tree line on the horizon.
  canvas.FillEllipse(200, 196, 90, 24, Paint(Rgb{136, 184, 168}));
  canvas.FillEllipse(40, 196, 80, 26, Paint(kHills));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  canvas.FillRect(52, 166, 10, 8, Paint(Rgb{190, 60, 60}));
  canvas.FillPolygon(std::vector<Point>{{51, 166}, {57, 161}, {63, 166}}, Paint(Rgb{120, 40, 40}));
  canvas.FillRect(70, 160, 3, 14, Paint(kCream));
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 + 0.4;
    canvas.DrawLine({71.5, 160}, {71.5 + 6 * std::cos(a), 160 + 6 * std::sin(a)}, toolkit::Stroke{Paint(kCream), 1});
  }
  canvas.SetEdges(toolkit::Edges::kSmooth);
  for (int x = -4; x < 244; x += 9) {
    const double h = 8 + 5 * std::sin(x * 0.37) + 3 * std::cos(x * 0.11);
    canvas.FillEllipse(x, 186 - h / 2, 6, h / 2 + 2, Paint(kTrees));
    canvas.FillEllipse(x - 1.5, 185 - h / 2 - 1, 3, h / 4 + 1, Paint(Rgb{84, 152, 84}));
  }
  // The lawn, mown in stripes that widen towards the front.
  canvas.SetEdges(toolkit::Edges::kCrisp);
  canvas.FillRect(0, 186, 240, 109, Paint(kGrassFar));
  int y = 187;
  for (int i = 0; y < 295; ++i) {
    const int h = 5 + i * 2;
    const double t = (y - 186) / 109.0;
    const Rgb base = toolkit::Mix(kGrassFar, kGrassNear, t);
    canvas.FillRect(0, y, 240, h, Paint(i % 2 == 0 ? base : toolkit::Mix(base, Rgb{170, 230, 120}, 0.25)));
    y += h;
  }
  canvas.FillRect(0, 186, 240, 1, Paint(Rgb{160, 214, 120}));
  // Tufts and a few flowers on the lawn.
  for (int i = 0; i < 22; ++i) {
    const int tx = (i * 53 + 17) % 232 + 4;
    const int ty = 200 + (i * 37) % 90;
    canvas.FillRect(tx, ty, 1, 2, Paint(Rgb{40, 110, 40}));
    canvas.FillRect(tx + 2, ty - 1, 1, 3, Paint(Rgb{40, 110, 40}));
    if (i % 4 == 0) canvas.FillRect(tx + 1, ty - 2, 1, 1, Paint(i % 8 == 0 ? kCream : kGold));
  }
  // A white fence along the back of the field, hay bales against it, and the range flag.
  for (int x = 30; x < 214; x += 12) canvas.FillRect(x, 180, 2, 10, Paint(kCream));
  canvas.FillRect(30, 182, 184, 1, Paint(kCream));
  canvas.FillRect(30, 186, 184, 1, Paint(kCream));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  HayBale(canvas, 48, 186, 6);
  HayBale(canvas, 60, 188, 5);
  HayBale(canvas, 184, 187, 6);
  canvas.SetEdges(toolkit::Edges::kCrisp);
  canvas.FillRect(120, 164, 1, 26, Paint(kWoodDark));
  canvas.FillPolygon(std::vector<Point>{{121, 164}, {133, 168}, {121, 172}}, Paint(kRed));
  TrapHouse(canvas, 0, true);
  TrapHouse(canvas, 214, false);
  return canvas.ToImage();
}

// The clay disc at one of its sizes: an orange saucer seen from below and a little aside,
// filling its w x h frame.
RgbaImage Disc(int w, int h) {
  Canvas canvas(w, h);
  canvas.SetEdges(toolkit::Edges::kCrisp);
  const double cx = w / 2.0;
  const double cy = h / 2.0;
  canvas.FillEllipse(cx, cy, w / 2.0, h / 2.0, Paint(kClayDark));
  canvas.FillEllipse(cx, cy - h * 0.08, w / 2.0 - 1, h / 2.0 - 1.5, Paint(kClay));
  canvas.FillEllipse(cx, cy - h * 0.12, w * 0.28, h * 0.22, Paint(kClayLight));
  canvas.FillEllipse(cx, cy - h * 0.12, w * 0.12, h * 0.1, Paint(kClay));
  return canvas.ToImage();
}

// The disc breaking: orange shards flying apart with a puff of clay dust.
RgbaImage DiscBurst(int frame) {
  Canvas canvas(kDiscBurst.w, kDiscBurst.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = kDiscBurst.w / 2.0;
  const double cy = kDiscBurst.h / 2.0;
  const double puff = 5 + frame * 2.5;
  canvas.FillEllipse(cx, cy, puff * 1.3, puff, Paint(Rgb{236, 196, 150}));
  if (frame < 3) canvas.FillEllipse(cx, cy, puff * 0.8, puff * 0.6, Paint(kCream));
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + 0.3;
    const double d = 6 + frame * 4.0;
    const double x = cx + d * 1.3 * std::cos(a);
    const double y = cy + d * std::sin(a) + frame * frame * 0.5;
    const std::vector<Point> shard{{x - 2, y - 1}, {x + 2, y - 2}, {x + 1, y + 2}};
    canvas.FillPolygon(shard, Paint(i % 2 == 0 ? kClay : kClayDark));
  }
  return canvas.ToImage();
}

// The burst of a missile or a bomb: a fireball that swells and turns to smoke.
RgbaImage Blast(int frame) {
  Canvas canvas(kBlast.w, kBlast.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = kBlast.w / 2.0;
  const double r = 5 + frame * 2.0;
  const Rgb outer[] = {kRed, kRed, kOrange, kOrange, Rgb{150, 130, 130}, Rgb{170, 160, 160}};
  const Rgb inner[] = {kGold, kGold, kGold, Rgb{255, 190, 90}, Rgb{120, 100, 100}, Rgb{200, 196, 196}};
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5 + frame * 0.2;
    canvas.FillEllipse(c + r * 0.6 * std::cos(a), c + r * 0.6 * std::sin(a), r * 0.45, r * 0.45, Paint(outer[frame]));
  }
  canvas.FillEllipse(c, c, r * 0.7, r * 0.7, Paint(inner[frame]));
  if (frame < 3) canvas.FillEllipse(c, c, r * 0.35, r * 0.35, Paint(kCream));
  return canvas.ToImage();
}

}  // namespace

RgbaImage WorldThreeSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Backdrop(), 0, 0);
  int x = kDisc.x;
  for (int frame = 0; frame < kDiscFrames; ++frame) {
    const int w = kDisc.w - frame;
    Paste(sheet, Disc(w, kDisc.h - frame), x, kDiscY);
    x += w;
  }
  for (int frame = 0; frame < kDiscBurstFrames; ++frame) {
    Paste(sheet, DiscBurst(frame), kDiscBurst.x + kDiscBurst.w * frame, kDiscBurst.y);
  }
  for (int frame = 0; frame < kBlastFrames; ++frame) Paste(sheet, Blast(frame), kBlast.x + kBlast.w * frame, kBlast.y);
  DrawPoints50(sheet, kPoints50);
  AddRobotsOfWorldThree(sheet);
  toolkit::HardenAlpha(sheet);
  return sheet;
}

}  // namespace gallery_art
