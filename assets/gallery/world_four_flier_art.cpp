// World 4's fliers and the meteor: the green fire beast and the small bird facing left
// with three wing beats (the stages mirror them, so no text and no handedness), their
// falling bodies, and the tumbling meteor whose glowing 7 x 7 core sits exactly where the
// stage looks for it in each of its eight frames.
#include "world_four_flier_art.h"

#include <cmath>
#include <map>
#include <string>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_four_sheet.h"
#include "toolkit/draw/effects.h"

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
constexpr Rgb kBirdBody{255, 244, 200};
constexpr Rgb kBirdWing{120, 210, 255};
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

// The small bird, drawn pixel by pixel so that its 13 x 17 frame is all bird: a bright
// body ringed in ink that stands out against the whole dusk sky, a sky-blue wing beating
// up, level and down, an orange beak.
RgbaImage Bird(int frame) {
  std::vector<std::string> rows{
      ".............", ".............", ".............", ".............", ".............",
      "..kkk........", ".kwwwk.......", "okwkwwkkkkk..", ".kwwwwwwwwwkk", "..kwwwwwwwwwk",
      "...kkwwwwwkk.", ".....kkkkk...", ".............", ".............", ".............",
      ".............", "............."};
  static const std::vector<std::vector<std::string>> kWings{
      {"........kk...", ".......kbk...", "......kbbk...", "......kbbk...", ".....kbbbk...", ".....kbbk....",
       "....kbbbk...."},
      {".............", ".............", ".............", ".............", ".............", ".....kkkkkk..",
       "....kbbbbbbk."},
      {".............", ".............", ".............", ".............", ".............", ".............",
       ".............", ".............", ".............", ".............", ".....kbbbk...", ".....kbbbk...",
       ".....kbbk....", "....kbbk.....", "....kbk......", "....kk......."}};
  const std::vector<std::string>& wing = kWings[static_cast<std::size_t>(frame)];
  for (std::size_t y = 0; y < wing.size(); ++y) {
    for (std::size_t x = 0; x < wing[y].size(); ++x) {
      if (wing[y][x] != '.') rows[y][x] = wing[y][x];
    }
  }
  RgbaImage bird(kBird.w, kBird.h, toolkit::kTransparent);
  const std::map<char, Rgb> inks{{'k', kInk}, {'w', kBirdBody}, {'b', kBirdWing}, {'o', kOrange}};
  for (int y = 0; y < kBird.h; ++y) {
    for (int x = 0; x < kBird.w; ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (c != '.') bird.at(x, y) = toolkit::Opaque(inks.at(c));
    }
  }
  return bird;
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

// Meteor frame k: a burning rock tumbling a turn in eight frames, its outline, craters
// and red-hot cracks turning with k, flames licking round its rim, and its glowing core
// square at the frame's offset (the only place that colour is used).
RgbaImage Meteor(int frame) {
  Canvas canvas(kMeteor.w, kMeteor.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = kMeteor.w / 2.0;
  const double cy = kMeteor.h / 2.0;
  const double turn = frame * kPi / 4;
  // Radii of the rough outline, in eighths of a turn.
  constexpr double kRim[] = {1.0, 0.86, 0.97, 0.9, 1.0, 0.84, 0.95, 0.88};
  auto outline = [&](double grow) {
    std::vector<Point> points;
    for (int i = 0; i < 16; ++i) {
      const double a = turn + i * kPi / 8;
      const double r = kRim[(i / 2) % 8] * (i % 2 == 0 ? 1.0 : 0.96) + grow;
      points.push_back({cx + 15.0 * r * std::cos(a), cy + 11.0 * r * std::sin(a)});
    }
    return points;
  };
  // Flames round the rim: red tongues, then the rock over them.
  for (int i = 0; i < 8; ++i) {
    const double a = turn * 1.5 + i * kPi / 4 + 0.3;
    const double along = i % 2 == 0 ? 1.02 : 0.98;
    const Point tip{cx + 15.4 * along * std::cos(a), cy + 11.4 * along * std::sin(a)};
    const Point l{cx + 11.5 * std::cos(a - 0.35), cy + 8.5 * std::sin(a - 0.35)};
    const Point r{cx + 11.5 * std::cos(a + 0.35), cy + 8.5 * std::sin(a + 0.35)};
    canvas.FillPolygon(std::vector<Point>{l, tip, r}, Paint(i % 2 == 0 ? kOrange : kRed));
  }
  canvas.FillPolygon(outline(-0.12), Paint(kStoneDark));
  canvas.FillPolygon(outline(-0.2), Paint(kStone));
  // Lit from above left: a lighter cap.
  canvas.FillEllipse(cx - 3, cy - 3, 7, 4, Paint(Rgba{200, 180, 170, 120}));
  for (int i = 0; i < 3; ++i) {
    const double a = turn + i * 2 * kPi / 3;
    canvas.FillEllipse(cx + 8 * std::cos(a), cy + 5 * std::sin(a), 2.2, 1.7, Paint(kStoneDark));
    // A red-hot crack from each crater towards the middle.
    canvas.DrawLine({cx + 6.5 * std::cos(a), cy + 4 * std::sin(a)}, {cx + 3 * std::cos(a + 0.6), cy + 2 * std::sin(a + 0.6)},
                    toolkit::Stroke{toolkit::Opaque(kRed), 1});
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
