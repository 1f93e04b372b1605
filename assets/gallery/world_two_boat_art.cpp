// Stage 13's rider bobbing in a boat with an apple on the head (the apple drawn apart so
// that it can burst), and stage 14's rowing boat with an open hold for the falling gulls.
#include "world_two_boat_art.h"

#include <cmath>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_two_sheet.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_two_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Paint;
using toolkit::Point;

constexpr Rgb kSkin{246, 196, 150};
constexpr Rgb kHair{120, 70, 36};
constexpr Rgb kShirt{236, 244, 255};
constexpr Rgb kStripe{40, 80, 190};
constexpr Rgb kAppleRed{222, 34, 40};
constexpr Rgb kAppleLight{255, 120, 110};
constexpr Rgb kLeaf{70, 170, 60};

// A wooden hull between x0 and x1 with its rim at `rim` and keel at `keel`, the bow and
// stern raised by `lift` (left) and `-lift` (right) for a sway.
void Hull(Canvas& canvas, double x0, double x1, double rim, double keel, double lift) {
  const std::vector<Point> outline{{x0, rim - 3 + lift},          {x1, rim - 3 - lift},          {x1 - 6, keel - lift * 0.3},
                                   {x0 + 6, keel + lift * 0.3}};
  canvas.FillPolygon(outline, Paint(kWoodDark));
  const std::vector<Point> planks{{x0 + 1.5, rim - 2 + lift},          {x1 - 1.5, rim - 2 - lift},
                                  {x1 - 6.5, keel - 1 - lift * 0.3},  {x0 + 6.5, keel - 1 + lift * 0.3}};
  canvas.FillPolygon(planks, Paint(kWood));
  canvas.DrawLine({x0 + 2, rim - 1.5 + lift}, {x1 - 2, rim - 1.5 - lift}, {Paint(kWoodLight), 1.2});
  canvas.DrawLine({x0 + 5, (rim + keel) / 2 + 1 + lift * 0.6}, {x1 - 5, (rim + keel) / 2 + 1 - lift * 0.6},
                  {Paint(kWoodDark), 1});
}

// A sailor from the hips up, head at (hx, hy) with radius r, shoulders at the neck.
void Sailor(Canvas& canvas, double hipX, double hipY, double hx, double hy, double r) {
  const double nx = hx + (hipX - hx) * 0.25;
  const double ny = hy + r - 1.5;
  const std::vector<Point> torso{{nx - r * 1.2, ny}, {nx + r * 1.2, ny}, {hipX + r * 1.1, hipY}, {hipX - r * 1.1, hipY}};
  canvas.FillPolygon(torso, Paint(kInk));
  const std::vector<Point> shirt{{nx - r * 1.2 + 1, ny + 1}, {nx + r * 1.2 - 1, ny + 1}, {hipX + r * 1.1 - 1, hipY},
                                 {hipX - r * 1.1 + 1, hipY}};
  canvas.FillPolygon(shirt, Paint(kShirt));
  for (double t = 0.3; t < 1.0; t += 0.3) {
    const double y = ny + (hipY - ny) * t;
    const double cx = nx + (hipX - nx) * t;
    canvas.DrawLine({cx - r * 1.1, y}, {cx + r * 1.1, y}, {Paint(kStripe), 1.3});
  }
  canvas.FillEllipse(hx, hy, r + 1, r + 1, Paint(kInk));
  canvas.FillEllipse(hx, hy, r, r, Paint(kSkin));
  canvas.FillEllipse(hx, hy - r * 0.55, r * 0.95, r * 0.5, Paint(kHair));
  canvas.FillRect(std::round(hx - r * 0.45), std::round(hy), 1, 1, Paint(kInk));
  canvas.FillRect(std::round(hx + r * 0.35), std::round(hy), 1, 1, Paint(kInk));
  canvas.DrawLine({hx - r * 0.3, hy + r * 0.5}, {hx + r * 0.3, hy + r * 0.5}, {Paint(kDeepRed), 1});
}

// Stage 13's frame k: the rider leans right, upright, then left as the boat rolls; the
// head's top is where the apple sits (on the drawn 45 x 36 boat at (28, 3), (23, 4),
// (17, 5): on the 51 x 43 frame at about (32, 4), (26, 5), (19, 6)).
RgbaImage RiderBoat(int frame) {
  Canvas canvas(kRiderBoat.w, kRiderBoat.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double headX[] = {31.5, 26, 19.5};
  const double headTop[] = {3, 4, 5};  // a pixel into the hair, so the apple rests on it
  const double lift[] = {-2, 0, 2};
  const double r = 6;
  Sailor(canvas, 25.5, 27, headX[frame], headTop[frame] + r + 0.5, r);
  Hull(canvas, 1, 50, 26, 40, lift[frame]);
  return canvas.ToImage();
}

RgbaImage Apple(int frame) {
  Canvas canvas(kApple.w, kApple.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(8, 10, 7.2, 6.6, Paint(kInk));
  canvas.FillEllipse(8, 10, 6.3, 5.8, Paint(kAppleRed));
  canvas.FillEllipse(5.8, 8.2, 2.2, 1.8, Paint(kAppleLight));
  canvas.DrawLine({8, 4.5}, {8.6 + frame, 0.8}, {Paint(kWoodDark), 1.4});
  const std::vector<Point> leaf{{9, 3.5}, {12.5 - frame, 0.8}, {15.0 - frame, 2.5}, {11.5, 4.2}};
  canvas.FillPolygon(leaf, Paint(kLeaf));
  return canvas.ToImage();
}

// The apple bursting: red pieces and juice flying out, then a few drops.
RgbaImage AppleBurst(int frame) {
  Canvas canvas(kAppleBurst.w, kAppleBurst.h);
  canvas.SetEdges(toolkit::Edges::kCrisp);
  const double cx = 5;
  const double cy = 6;
  const double spread = 1.0 + frame * 0.8;
  if (frame < 2) canvas.FillEllipse(cx, cy, 3.5 - frame, 3.2 - frame, Paint(kAppleRed));
  for (int i = 0; i < 6; ++i) {
    const double a = i * 3.14159 / 3 + frame * 0.3;
    const double x = cx + spread * std::cos(a);
    const double y = cy + spread * std::sin(a) + frame * 0.3;
    const double s = frame < 4 ? 1.4 : 0.8;
    canvas.FillEllipse(x, y, s, s, Paint(i % 2 == 0 ? kAppleRed : (frame < 3 ? kCream : kAppleLight)));
  }
  return canvas.ToImage();
}

// Stage 14's boat, frame k of the sway: a rower at the stern whose oar swings, the hold
// open amidships (the catch box: (8, 4) to (36, 24) of the 44 x 27 frame).
RgbaImage CatchBoat(int frame) {
  Canvas canvas(kCatchBoat.w, kCatchBoat.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double lift[] = {-1, 0, 1};
  const double oar[] = {-0.5, 0.1, 0.7};
  const double hipX = 36;
  const double hipY = 17;
  Sailor(canvas, hipX, hipY, 37 + lift[frame] * 0.5, 5, 3.6);
  const Point hand{hipX - 4, hipY - 4};
  canvas.DrawLine(hand, {hand.x - 9 * std::cos(oar[frame]), hand.y + 11 * std::cos(oar[frame]) + 2 * oar[frame]},
                  {Paint(kWoodDark), 1.6});
  Hull(canvas, 1, 43, 18, 26, lift[frame]);
  // The hold: a darker well inside the rim.
  canvas.FillRect(9, 16 + lift[frame] * 0.5, 24, 2, Paint(kWoodDark));
  return canvas.ToImage();
}

}  // namespace

void AddBoatsOfWorldTwo(RgbaImage& sheet) {
  for (int frame = 0; frame < 3; ++frame) {
    Paste(sheet, RiderBoat(frame), kRiderBoat.x + kRiderBoat.w * frame, kRiderBoat.y);
    Paste(sheet, CatchBoat(frame), kCatchBoat.x, kCatchBoat.y + kCatchBoat.h * frame);
  }
  for (int frame = 0; frame < 2; ++frame) Paste(sheet, Apple(frame), kApple.x + kApple.w * frame, kApple.y);
  for (int frame = 0; frame < kAppleBurstFrames; ++frame) {
    Paste(sheet, AppleBurst(frame), kAppleBurst.x + kAppleBurst.w * frame, kAppleBurst.y);
  }
}

}  // namespace gallery_art
