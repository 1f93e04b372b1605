// The robots of world 3, drawn pixel by pixel because stage 23 relies on their masks:
// the three walking frames share one outline in rows 0 to 24 (only the feet in rows 25 to
// 27 move, and blinking lights change colour, not shape), and the shimmer of the second
// beam frame lies inside that outline. Also the rising missile in its five phases with a
// flickering flame, and the round bomb, a centred disc.
#include "world_three_robot_art.h"

#include <cmath>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_three_sheet.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_three_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Paint;
using toolkit::Point;

constexpr Rgb kSteel{176, 188, 204};
constexpr Rgb kSteelLight{226, 234, 244};
constexpr Rgb kSteelDark{104, 114, 140};
constexpr Rgb kEye{90, 240, 255};
constexpr Rgb kShimmer{170, 250, 255};
constexpr Rgb kShimmerWhite{250, 255, 255};

struct Box {
  int x, y, w, h;
};

// The robot's upper part, rows 0 to 24, the same outline in every walking frame: the
// antenna, the head, the neck, the body with its arms, and the hips.
constexpr Box kUpperParts[] = {
    {15, 0, 2, 3},    // antenna
    {9, 3, 14, 8},    // head
    {13, 11, 6, 1},   // neck
    {6, 12, 20, 11},  // body
    {2, 13, 4, 9},    // left arm
    {26, 13, 4, 9},   // right arm
    {9, 23, 14, 2},   // hips
};

void Fill(RgbaImage& image, const Box& b, Rgb colour) {
  for (int y = b.y; y < b.y + b.h; ++y) {
    for (int x = b.x; x < b.x + b.w; ++x) image.at(x, y) = toolkit::Opaque(colour);
  }
}

bool InUpper(int x, int y) {
  for (const Box& b : kUpperParts) {
    if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return true;
  }
  return false;
}

// Rings every part with the ink: a pixel of the mask whose neighbour lies outside it.
void Outline(RgbaImage& image, int rows) {
  const RgbaImage before = image;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (before.at(x, y).a == 0) continue;
      const bool edge = x == 0 || x == image.width - 1 || y == 0 || y == rows - 1 || before.at(x - 1, y).a == 0 ||
                        before.at(x + 1, y).a == 0 || before.at(x, y - 1).a == 0 || before.at(x, y + 1).a == 0;
      if (edge) image.at(x, y) = toolkit::Opaque(kInk);
    }
  }
}

// Walking frame k (0 to 2): both feet down, the left foot up, the right foot up.
RgbaImage RobotWalking(int frame) {
  RgbaImage image(kRobotWalk.w, kRobotWalk.h, toolkit::kTransparent);
  for (const Box& b : kUpperParts) Fill(image, b, kSteel);
  const int leftLift = frame == 1 ? 1 : 0;
  const int rightLift = frame == 2 ? 1 : 0;
  Fill(image, {9, 25, 5, 3 - leftLift}, kSteelDark);
  Fill(image, {18, 25, 5, 3 - rightLift}, kSteelDark);
  Outline(image, kRobotWalk.h);
  // Colours inside the outline: a shine on the head and the body, eyes, a chest light
  // that blinks from frame to frame, the antenna's bulb.
  Fill(image, {10, 4, 12, 1}, kSteelLight);
  Fill(image, {7, 13, 18, 1}, kSteelLight);
  Fill(image, {12, 6, 3, 2}, kEye);
  Fill(image, {18, 6, 3, 2}, kEye);
  Fill(image, {12, 9, 9, 1}, kSteelDark);
  Fill(image, {10, 15, 12, 6}, kSteelDark);
  const Rgb lights[] = {kRed, kGold, kGreen};
  Fill(image, {12, 17, 2, 2}, lights[frame]);
  Fill(image, {15, 17, 2, 2}, lights[(frame + 1) % 3]);
  Fill(image, {18, 17, 2, 2}, lights[(frame + 2) % 3]);
  Fill(image, {15, 1, 2, 1}, frame == 1 ? kGold : kRed);
  Fill(image, {3, 20, 2, 1}, kSteelLight);
  Fill(image, {27, 20, 2, 1}, kSteelLight);
  return image;
}

// Beaming: shimmering lines. Frame 1 keeps to the robot's upper outline, frame 0 is a
// looser column of light.
RgbaImage RobotBeam(int frame) {
  RgbaImage image(kRobotBeam.w, kRobotBeam.h, toolkit::kTransparent);
  for (int y = 0; y < kRobotSharedRows; ++y) {
    for (int x = 0; x < kRobotBeam.w; ++x) {
      const bool line = frame == 1 ? (y % 2 == 0 && InUpper(x, y)) : (y % 3 == 0 && x >= 8 && x < 24);
      if (line) image.at(x, y) = toolkit::Opaque((x + y) % 5 == 0 ? kShimmerWhite : kShimmer);
    }
  }
  if (frame == 0) {
    for (const auto& [x, y] : {std::pair{5, 4}, std::pair{26, 9}, std::pair{4, 17}, std::pair{27, 22}, std::pair{16, 26}}) {
      image.at(x, y) = toolkit::Opaque(kShimmerWhite);
    }
  }
  return image;
}

// Bursting: the robot's pieces flying apart in sparks and smoke.
RgbaImage RobotBurst(int frame) {
  Canvas canvas(kRobotBurst.w, kRobotBurst.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = kRobotBurst.w / 2.0;
  const double r = 5 + frame * 2.0;
  if (frame < 4) canvas.FillEllipse(c, c, r, r * 0.9, Paint(frame < 2 ? kGold : kOrange));
  if (frame < 3) canvas.FillEllipse(c, c, r * 0.55, r * 0.5, Paint(kCream));
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * 3.14159 / 7 + 0.4;
    const double d = 4 + frame * 2.2;
    const Rgb piece = i % 2 == 0 ? kSteel : kSteelDark;
    canvas.FillRect(std::round(c + d * std::cos(a)) - 1, std::round(c + d * std::sin(a)) - 1, 3, 2, Paint(piece));
  }
  if (frame >= 3) canvas.FillEllipse(c, c - 2, 4 + frame, 3 + frame * 0.5, Paint(Rgb{150, 140, 150}));
  return canvas.ToImage();
}

// A missile of phase p (smaller with height), flame lit or not.
RgbaImage Missile(int phase, bool flame) {
  const int w = kMissileW[static_cast<std::size_t>(phase)];
  const int h = kMissileH[static_cast<std::size_t>(phase)];
  Canvas canvas(w, h);
  canvas.SetEdges(toolkit::Edges::kCrisp);
  const int flameH = h / 5;
  const int bodyH = h - flameH;
  const double cx = w / 2.0;
  std::vector<Point> body{{cx, 0}, {w - 1.5, bodyH * 0.22}, {w - 1.5, double(bodyH)}, {1.5, double(bodyH)}, {1.5, bodyH * 0.22}};
  canvas.FillPolygon(body, Paint(kInk));
  canvas.FillRect(2, bodyH * 0.25, w - 4, bodyH * 0.75 - 1, Paint(kSteelLight));
  canvas.FillRect(2, bodyH * 0.12, w - 4, bodyH * 0.14, Paint(kRed));
  canvas.FillRect(0, bodyH * 0.72, 2, bodyH * 0.28, Paint(kRed));
  canvas.FillRect(w - 2, bodyH * 0.72, 2, bodyH * 0.28, Paint(kRed));
  if (flame) {
    std::vector<Point> fire{{1.5, double(bodyH)}, {w - 1.5, double(bodyH)}, {cx, double(h)}};
    canvas.FillPolygon(fire, Paint(kOrange));
    canvas.FillRect(cx - 1, bodyH, 2, flameH / 2.0, Paint(kGold));
  }
  return canvas.ToImage();
}

// The round bomb: opaque inside a centred circle, so that every bigger drawing covers
// the smaller one before it; a shine and a glowing fuse inside the disc.
RgbaImage Bomb() {
  RgbaImage image(kBomb.w, kBomb.h, toolkit::kTransparent);
  const double c = (kBomb.w - 1) / 2.0;
  for (int y = 0; y < kBomb.h; ++y) {
    for (int x = 0; x < kBomb.w; ++x) {
      const double d = std::hypot(x - c, y - c);
      if (d > 5.6) continue;
      image.at(x, y) = toolkit::Opaque(d > 4.6 ? kInk : Rgb{60, 64, 96});
    }
  }
  image.at(3, 3) = toolkit::Opaque(kSteelLight);
  image.at(4, 3) = toolkit::Opaque(kSteel);
  image.at(3, 4) = toolkit::Opaque(kSteel);
  image.at(6, 6) = toolkit::Opaque(kRed);
  image.at(7, 6) = toolkit::Opaque(kOrange);
  image.at(6, 7) = toolkit::Opaque(kOrange);
  return image;
}

}  // namespace

void AddRobotsOfWorldThree(RgbaImage& sheet) {
  for (int frame = 0; frame < kRobotWalkFrames; ++frame) Paste(sheet, RobotWalking(frame), kRobotWalk.x + kRobotWalk.w * frame, kRobotWalk.y);
  for (int frame = 0; frame < 2; ++frame) Paste(sheet, RobotBeam(frame), kRobotBeam.x + kRobotBeam.w * frame, kRobotBeam.y);
  for (int frame = 0; frame < kRobotBurstFrames; ++frame) {
    Paste(sheet, RobotBurst(frame), kRobotBurst.x + kRobotBurst.w * frame, kRobotBurst.y);
  }
  for (std::size_t p = 0; p < kMissileX.size(); ++p) {
    const int phase = static_cast<int>(p);
    Paste(sheet, Missile(phase, true), kMissileX[p], kMissileY);
    Paste(sheet, Missile(phase, false), kMissileX[p] + kMissileW[p], kMissileY);
  }
  Paste(sheet, Bomb(), kBomb.x, kBomb.y);
}

}  // namespace gallery_art
