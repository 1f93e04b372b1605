// World 4's fliers and the meteor: the green fire beast and the small bird facing left
// with three wing beats (the stages mirror them, so no text and no handedness), their
// falling bodies, and the tumbling meteor whose glowing 7 x 7 core sits exactly where the
// stage looks for it in each of its eight frames.
#include "world_four_flier_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_four_sheet.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_four_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Paint;
using toolkit::Point;

constexpr Rgb kBeastGreen{80, 200, 90};
constexpr Rgb kBeastDark{30, 110, 60};
constexpr Rgb kBeastBelly{200, 240, 140};
constexpr Rgb kBirdBody{90, 110, 200};
constexpr Rgb kBirdWing{150, 170, 240};
constexpr Rgb kStone{140, 120, 110};
constexpr Rgb kStoneDark{90, 74, 70};
constexpr Rgb kCore{255, 236, 120};
constexpr double kPi = std::numbers::pi;

// Wing tips for the three beats: up, level, down.
constexpr double kWingLift[] = {-1.0, 0.0, 1.0};

RgbaImage Beast(int frame) {
  Canvas canvas(kBeast.w, kBeast.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double lift = kWingLift[frame];
  // A tail of green fire trailing to the right.
  canvas.FillPolygon(std::vector<Point>{{20, 18}, {30, 13 + lift * 2}, {27, 19}, {30, 25 - lift * 2}}, Paint(kGreen));
  const std::vector<Point> wing{{11, 17}, {17 + lift, 17 + lift * 14}, {22, 17 + lift * 11}, {19, 19}};
  canvas.FillPolygon(wing, Paint(kBeastDark));
  canvas.FillEllipse(15, 19, 9, 6, Paint(kInk));
  canvas.FillEllipse(15, 19, 8, 5, Paint(kBeastGreen));
  canvas.FillEllipse(15, 21.5, 6, 2.2, Paint(kBeastBelly));
  canvas.FillEllipse(6, 15, 5, 4.5, Paint(kInk));
  canvas.FillEllipse(6, 15, 4, 3.6, Paint(kBeastGreen));
  canvas.FillPolygon(std::vector<Point>{{1, 16}, {3, 14}, {4, 17.5}}, Paint(kOrange));  // fiery breath
  canvas.FillRect(5, 13, 2, 2, Paint(kGold));
  canvas.FillRect(5, 13, 1, 1, Paint(kInk));
  canvas.FillPolygon(std::vector<Point>{{7, 11}, {9, 7}, {10, 12}}, Paint(kBeastDark));  // horn
  return canvas.ToImage();
}

RgbaImage Bird(int frame) {
  Canvas canvas(kBird.w, kBird.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double lift = kWingLift[frame];
  canvas.FillPolygon(std::vector<Point>{{5, 9}, {8 + lift, 9 + lift * 7.5}, {10, 9 + lift * 5}, {9, 10}},
                     Paint(kBirdWing));
  canvas.FillEllipse(6.5, 10, 5, 2.8, Paint(kInk));
  canvas.FillEllipse(6.5, 10, 4.2, 2.1, Paint(kBirdBody));
  canvas.FillEllipse(2.5, 8.6, 2.3, 2.1, Paint(kBirdBody));
  canvas.FillPolygon(std::vector<Point>{{0, 9}, {1.2, 8.2}, {1.2, 9.8}}, Paint(kGold));
  canvas.FillRect(2, 8, 1, 1, Paint(kCream));
  canvas.FillPolygon(std::vector<Point>{{10.5, 9}, {13, 8}, {13, 12}, {10.5, 11}}, Paint(kBirdBody));
  return canvas.ToImage();
}

// A struck flier tumbling down: its level-winged frame turned a quarter over, one way
// or the other (the falling frames are the flying ones on their side).
RgbaImage Tumbling(const RgbaImage& flying, bool clockwise) {
  RgbaImage turned(flying.height, flying.width, toolkit::kTransparent);
  for (int y = 0; y < flying.height; ++y) {
    for (int x = 0; x < flying.width; ++x) {
      const int tx = clockwise ? flying.height - 1 - y : y;
      const int ty = clockwise ? x : flying.width - 1 - x;
      turned.at(tx, ty) = flying.at(x, y);
    }
  }
  return turned;
}

// Meteor frame k: a rough stone whose craters turn with k, and its glowing core square
// at the frame's offset.
RgbaImage Meteor(int frame) {
  Canvas canvas(kMeteor.w, kMeteor.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRoundedRect(0.5, 0.5, kMeteor.w - 1, kMeteor.h - 1, 7, Paint(kStoneDark));
  canvas.FillRoundedRect(1.5, 1.5, kMeteor.w - 3, kMeteor.h - 3, 6, Paint(kStone));
  const double cx = kMeteor.w / 2.0;
  const double cy = kMeteor.h / 2.0;
  for (int i = 0; i < 3; ++i) {
    const double a = frame * kPi / 4 + i * 2 * kPi / 3;
    canvas.FillEllipse(cx + 10 * std::cos(a), cy + 6 * std::sin(a), 2.2, 1.8, Paint(kStoneDark));
  }
  canvas.SetEdges(toolkit::Edges::kCrisp);
  const Offset& core = kMeteorCoreOffsets[static_cast<std::size_t>(frame)];
  canvas.FillRect(core.x, core.y, kMeteorCoreSize, kMeteorCoreSize, Paint(kOrange));
  canvas.FillRect(core.x + 1, core.y + 1, kMeteorCoreSize - 2, kMeteorCoreSize - 2, Paint(kGold));
  canvas.FillRect(core.x + 2, core.y + 2, kMeteorCoreSize - 4, kMeteorCoreSize - 4, Paint(kCore));
  return canvas.ToImage();
}

}  // namespace

void AddFliersOfWorldFour(RgbaImage& sheet) {
  for (int frame = 0; frame < 3; ++frame) {
    Paste(sheet, Beast(frame), kBeast.x + kBeast.w * frame, kBeast.y);
    Paste(sheet, Bird(frame), kBird.x + kBird.w * frame, kBird.y);
  }
  for (int frame = 0; frame < 2; ++frame) {
    Paste(sheet, Tumbling(Beast(1), frame == 0), kBeastFalling.x + kBeastFalling.w * frame, kBeastFalling.y);
    Paste(sheet, Tumbling(Bird(1), frame == 0), kBirdFalling.x + kBirdFalling.w * frame, kBirdFalling.y);
  }
  for (int frame = 0; frame < kMeteorFrames; ++frame) {
    Paste(sheet, Meteor(frame), kMeteor.x + kMeteor.w * (frame % 4), kMeteor.y + kMeteor.h * (frame / 4));
  }
}

}  // namespace gallery_art
