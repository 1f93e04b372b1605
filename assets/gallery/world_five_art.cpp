// World 5's sheet (picture 138): an orchard tree on a summer afternoon, its leafy crown
// where the birds pop up and the apples hang, the branch the hive hangs from and the grass
// the catcher walks on; below it the hive and its burst, the bees, the sparks, the apples,
// the catcher with his basket and the yellow and blue birds, each rising out of the leaves
// frame by frame.
#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_five_sheet.h"
#include "gallery_pictures.h"
#include "toolkit/draw/effects.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_five_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;
using toolkit::Stroke;

constexpr Rgb kLeafDark{34, 110, 52};
constexpr Rgb kLeaf{58, 150, 62};
constexpr Rgb kLeafLight{110, 190, 80};
constexpr Rgb kBark{110, 70, 40};
constexpr Rgb kBarkDark{70, 42, 24};
constexpr Rgb kAppleRed{214, 30, 40};
// Hive and HiveBurst share these two tones, so the flying pieces match the hive they come from.
constexpr Rgb kHoney{226, 160, 50};
constexpr Rgb kHoneyDark{150, 90, 30};
constexpr Rgb kBeeYellow{255, 210, 40};
constexpr Rgb kWing{220, 240, 255};
constexpr Rgb kBlueFeathers{60, 120, 230};
constexpr Rgb kYellowFeathers{255, 214, 40};

RgbaImage Backdrop() {
  Canvas canvas(240, 295, Opaque(Rgb{150, 210, 250}));
  canvas.FillRect(0, 0, 240, 240, Paint::Vertical(0, 240, Opaque(Rgb{120, 190, 245}), Opaque(Rgb{210, 238, 250})));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  // Far hills and the meadow.
  canvas.FillEllipse(30, 246, 90, 30, Paint(Rgb{150, 200, 110}));
  canvas.FillEllipse(210, 250, 100, 34, Paint(Rgb{130, 190, 100}));
  // The meadow starts two rows above the end of the sky's gradient, so no strip of the canvas's
  // base colour shows between them, and it hides the lower halves of the hills.
  canvas.FillRect(0, 238, 240, 57, Paint::Vertical(238, 295, Opaque(Rgb{110, 184, 70}), Opaque(Rgb{70, 140, 50})));
  for (int i = 0; i < 40; ++i) {
    // The remainders scatter the blades in a fixed pattern, the same on every run. Blade 10 starts
    // at x = 3 + 370 % 236 = 137 and y = 244 + 130 % 46 = 282 and rises 4 rows, leaning right.
    const double x = 3 + (i * 37) % 236;
    const double y = 244 + (i * 13) % 46;
    canvas.DrawLine({x, y}, {x + 1.5, y - 4}, Stroke{Paint(Rgb{150, 210, 90}), 1});
  }
  // The trunk, its roots and the low branch the hive hangs from.
  canvas.FillPolygon(std::vector<Point>{{100, 150}, {134, 150}, {140, 236}, {152, 248}, {82, 248}, {94, 236}},
                     Paint(kBark));
  // The shaded side reuses the right-hand points of the trunk's outline; change both polygons
  // together or the shade will no longer follow the edge.
  canvas.FillPolygon(std::vector<Point>{{122, 150}, {134, 150}, {140, 236}, {152, 248}, {132, 248}, {126, 200}},
                     Paint(kBarkDark));
  canvas.DrawLine({104, 196}, {60, 184}, Stroke{Paint(kBark), 6});
  canvas.DrawLine({96, 193}, {62, 183}, Stroke{Paint(kBarkDark), 2});
  canvas.DrawLine({130, 170}, {200, 160}, Stroke{Paint(kBark), 5});
  // The crown: overlapping clumps of leaves, dark at the back and light in front.
  const struct {
    double x, y, rx, ry;
  } clumps[] = {{115, 50, 50, 30},  {70, 80, 44, 34},   {160, 80, 46, 34},  {45, 130, 30, 36},
                {190, 130, 32, 36}, {115, 110, 70, 50}, {80, 165, 40, 24},  {155, 165, 44, 24},
                {115, 40, 30, 18},  {60, 110, 30, 30},  {175, 105, 30, 30}, {115, 175, 30, 16}, {62, 188, 24, 14},
                {175, 190, 26, 14}};
  // Three separate passes over the clumps, not one pass doing all three tones: with every dark
  // shape laid down first, no clump's dark edge can cut across a neighbour's lighter leaves, and
  // the crown reads as one mass.
  for (const auto& c : clumps) canvas.FillEllipse(c.x, c.y, c.rx + 2, c.ry + 2, Paint(kLeafDark));
  // Shrinking and shifting up and left leaves a dark edge that is thin on the lit side and thick
  // below. The first clump is dark over columns 63 to 167 and green over 65 to 161, so 2 pixels
  // show on the left and 6 on the right.
  for (const auto& c : clumps) canvas.FillEllipse(c.x - 2, c.y - 3, c.rx - 2, c.ry - 3, Paint(kLeaf));
  for (const auto& c : clumps) canvas.FillEllipse(c.x - c.rx * 0.35, c.y - c.ry * 0.4, c.rx * 0.35, c.ry * 0.3, Paint(kLeafLight));
  // A sprinkle of single leaves over the crown.
  for (int i = 0; i < 70; ++i) {
    // Scatters the leaves over columns 35 to 199 and rows 30 to 189, again without random numbers.
    // Every third one is light.
    const double x = 35 + (i * 53) % 165;
    const double y = 30 + (i * 29) % 160;
    canvas.FillEllipse(x, y, 2.2, 1.3, Paint(i % 3 == 0 ? kLeafLight : kLeafDark));
  }
  canvas.SetEdges(toolkit::Edges::kCrisp);
  return canvas.ToImage();
}

// A bird seen from the front with its wings raised, `w` x `h`.
RgbaImage Bird(int w, int h, Rgb body, Rgb wing, bool struck) {
  Canvas canvas(w, h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = w / 2.0;
  const Rgb tone = struck ? kCream : body;
  // The wings come before the body, whose outline covers their inner corners.
  canvas.FillPolygon(std::vector<Point>{{0.5, h * 0.25}, {cx - 2, h * 0.55}, {cx - 3, h * 0.8}},
                     Paint(struck ? kGold : wing));
  canvas.FillPolygon(std::vector<Point>{{w - 0.5, h * 0.25}, {cx + 2, h * 0.55}, {cx + 3, h * 0.8}},
                     Paint(struck ? kGold : wing));
  // Body and head each get an ink ellipse 0.8 larger underneath, which shows as the outline. The
  // head follows the body so that its outline separates the two.
  canvas.FillEllipse(cx, h * 0.62, w * 0.3 + 0.8, h * 0.36 + 0.8, Paint(kInk));
  canvas.FillEllipse(cx, h * 0.62, w * 0.3, h * 0.36, Paint(tone));
  canvas.FillEllipse(cx, h * 0.72, w * 0.17, h * 0.2, Paint(kCream));
  canvas.FillEllipse(cx, h * 0.27, w * 0.24 + 0.8, h * 0.24 + 0.8, Paint(kInk));
  canvas.FillEllipse(cx, h * 0.27, w * 0.24, h * 0.24, Paint(tone));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  // Cut down to a whole row so that the crisp eyes and beak fall on exact pixels; a height of 24
  // gives 5.28, so row 5.
  const int ey = static_cast<int>(h * 0.22);
  if (struck) {
    canvas.FillRect(cx - 3, ey, 2, 2, Paint(kInk));
    canvas.FillRect(cx + 1, ey, 2, 2, Paint(kInk));
    canvas.FillRect(cx - 2, ey - 1, 1, 1, Paint(kInk));
    canvas.FillRect(cx + 2, ey + 2, 1, 1, Paint(kInk));
  } else {
    canvas.FillRect(cx - 3, ey, 2, 2, Paint(kCream));
    canvas.FillRect(cx + 1, ey, 2, 2, Paint(kCream));
    canvas.FillRect(cx - 2, ey + 1, 1, 1, Paint(kInk));
    canvas.FillRect(cx + 1, ey + 1, 1, 1, Paint(kInk));
  }
  canvas.FillRect(cx - 1, ey + 2, 2, 2, Paint(kOrange));
  // The feet take the very last row, so in the rising frames they appear only when the full height
  // is visible.
  canvas.FillRect(cx - 3, h - 1, 2, 1, Paint(kOrange));
  canvas.FillRect(cx + 1, h - 1, 2, 1, Paint(kOrange));
  return canvas.ToImage();
}

// Frame n of a bird coming up: the top `visible` rows of the bird in the bottom rows of
// the cell, key above.
RgbaImage Emerging(const RgbaImage& bird, int visible) {
  RgbaImage cell(bird.width, bird.height, toolkit::kTransparent);
  for (int y = 0; y < visible; ++y) {
    // Bird row y goes to cell row height - visible + y. With a height of 24 and 10 visible, rows 0
    // to 9 of the bird fill rows 14 to 23 of the cell, as if it stood behind the leaves. `visible`
    // must be between 0 and the bird's height; 0 gives an empty cell.
    for (int x = 0; x < bird.width; ++x) cell.at(x, bird.height - visible + y) = bird.at(x, y);
  }
  return cell;
}

// A falling bird: upside down, wings folded, turning a quarter each frame.
RgbaImage Falling(int w, int h, Rgb body, int frame) {
  Canvas canvas(w, h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = w / 2.0;
  const double cy = h / 2.0;
  // Each frame turns the bird by 60 degrees. Despite their names, dx is used as the vertical
  // offset of the head and dy as the sideways one: frame 0 has the head 0.28 h straight below the
  // middle, and frame 2 has it 0.14 h above and a little to the right.
  const double a = frame * std::numbers::pi / 3;
  const double dx = std::cos(a) * h * 0.28;
  const double dy = std::sin(a) * h * 0.12;
  canvas.FillEllipse(cx, cy, w * 0.32 + 0.8, h * 0.3 + 0.8, Paint(kInk));
  canvas.FillEllipse(cx, cy, w * 0.32, h * 0.3, Paint(body));
  canvas.FillEllipse(cx + dy, cy + dx, w * 0.22 + 0.8, w * 0.22 + 0.8, Paint(kInk));
  canvas.FillEllipse(cx + dy, cy + dx, w * 0.22, w * 0.22, Paint(body));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  canvas.FillRect(cx + dy - 2, cy + dx, 1, 1, Paint(kCream));
  canvas.FillRect(cx + dy + 1, cy + dx, 1, 1, Paint(kCream));
  // The feet mirror the head's offset through the middle of the body, so they stay opposite it in
  // each frame.
  canvas.FillRect(cx - dy - 1, cy - dx - 1, 2, 2, Paint(kOrange));
  return canvas.ToImage();
}

RgbaImage Sparks(int frame) {
  Canvas canvas(kSparks.w, kSparks.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = 7.5;
  std::vector<Point> star;
  for (int i = 0; i < 16; ++i) {
    // Even points are tips and odd ones notches at 2.5, so the 16 points make an eight-pointed
    // star. In the second frame the tips drop from 7 to 6 and the star turns by 0.2 radians, which
    // makes it flicker.
    const double r = i % 2 == 0 ? 7 - frame : 2.5;
    const double a = i * std::numbers::pi / 8 + frame * 0.2;
    star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
  }
  canvas.FillPolygon(star, Paint(frame == 0 ? kGold : kOrange));
  canvas.FillEllipse(c, c, 2.5, 2.5, Paint(kCream));
  return canvas.ToImage();
}

RgbaImage Hive() {
  Canvas canvas(kHive.w, kHive.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(19, 0, 3, 5, Paint(kBarkDark));
  canvas.FillEllipse(20.5, 21, 17.5, 16.5, Paint(kInk));
  canvas.FillEllipse(20.5, 21, 16.5, 15.5, Paint(kHoney));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  // The bands are single rows and need crisp edges to stay one pixel thick. They come after the
  // hive's body and before the highlight and the entrance, which lie over them.
  for (int y = 10; y < 36; y += 5) canvas.FillRect(4, y, 33, 1, Paint(kHoneyDark));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(14, 12, 4, 3, Paint(Rgb{250, 210, 110}));
  canvas.FillEllipse(20.5, 27, 4, 3.5, Paint(kBarkDark));
  return canvas.ToImage();
}

RgbaImage HiveBurst(int frame) {
  Canvas canvas(kHiveBurst.w, kHiveBurst.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = 12.5;
  const double cy = 12;
  // The pieces fly out by 2.2 a frame, turning and shrinking as they go: reach 3 and size 3.2 in
  // frame 0, reach 7.4 and size 2.2 in frame 2. The bright core is gone by then.
  const double reach = 3 + 2.2 * frame;
  if (frame < 2) canvas.FillEllipse(cx, cy, 7 - 2 * frame, 6 - 2 * frame, Paint(kGold));
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4 + 0.3 * frame;
    const double size = 3.2 - 0.5 * frame;
    canvas.FillEllipse(cx + reach * std::cos(a), cy + reach * std::sin(a), size, size * 0.7,
                       Paint(i % 2 == 0 ? kHoney : kHoneyDark));
  }
  return canvas.ToImage();
}

// One set of inks for the flying and the falling bee. The map is filled during start-up, so the
// bee pictures must not be drawn from another file's static initialisers.
const std::map<char, Rgb> kBeeInks{{'k', Rgb{40, 30, 20}}, {'y', kBeeYellow}, {'w', kWing}};

// Both pictures are 10 x 9 with the body starting on the same row, so swapping them moves the
// wings without making the bee jump.
RgbaImage Bee(bool wingsUp) {
  if (wingsUp) {
    return PixelArt({".ww..ww...", "wwww.ww...", ".wwwww....", "..kykyk...", ".kykykykk.",
                     ".kykykykk.", "..kykyk...", "..........", ".........."},
                    kBeeInks);
  }
  return PixelArt({"..........", "..........", "..........", "..kykyk...", ".kykykykk.", "wwwwykykk.",
                   "wwwkykk...", ".ww.......", ".........."},
                  kBeeInks);
}

// This one is 9 x 10, the flying bee's size turned on end, and so has its own rectangle on the
// sheet.
RgbaImage FallingBee() {
  return PixelArt({".........", "...kyk...", "..kykyk..", ".kykykyk.", ".kykykyk.", "..kykyk..", "...kyk...",
                   "..w...w..", ".ww...ww.", "........."},
                  kBeeInks);
}

// Turn 0 is the hanging apple, turns 1 and 2 the falling one. All three use the size of
// kHangingApple, so the places for the falling pictures must have room for that.
RgbaImage Apple(int turn) {
  Canvas canvas(kHangingApple.w, kHangingApple.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(6.5, 7.5, 6, 5.5, Paint(kDeepRed));
  canvas.FillEllipse(6.5, 7.3, 5, 4.6, Paint(kAppleRed));
  canvas.FillEllipse(4.5, 5.5, 1.6, 1.3, Paint(Rgb{255, 170, 160}));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  // The stalk and leaf, swinging round as a falling apple tumbles.
  const int sx = turn == 1 ? 8 : 6;
  canvas.FillRect(sx, 0, 1, 3, Paint(kBarkDark));
  canvas.FillRect(turn == 1 ? 5 : 7, 1, 3, 2, Paint(kLeaf));
  // The stalk and leaf are back where turn 0 has them, so this mark is what tells the two pictures
  // apart.
  if (turn == 2) canvas.FillRect(9, 9, 2, 1, Paint(Rgb{150, 20, 30}));
  return canvas.ToImage();
}

// The catcher: a farmer holding a wide basket over his head.
enum class Pose { kWalkA, kWalkB, kRising, kLanding, kFidgetA, kFidgetB };

RgbaImage Catcher(Pose pose) {
  Canvas canvas(kCatcher.w, kCatcher.h);
  canvas.SetEdges(toolkit::Edges::kCrisp);
  const Rgb skin{250, 200, 150};
  const Rgb shirt{220, 70, 60};
  const Rgb trousers{60, 90, 170};
  const Rgb straw{226, 186, 100};
  // Moves the whole basket one row up or down. Its lower edge is then at row 10 or 12, and the
  // arms start at row 10, so the hands still meet it in both fidget poses.
  const int tilt = pose == Pose::kFidgetA ? -1 : pose == Pose::kFidgetB ? 1 : 0;
  // The basket.
  canvas.FillRect(4, 2 + tilt, 28, 9, Paint(kInk));
  canvas.FillRect(5, 3 + tilt, 26, 7, Paint(straw));
  for (int x = 8; x < 31; x += 4) canvas.FillRect(x, 3 + tilt, 1, 7, Paint(kWood));
  canvas.FillRect(5, 3 + tilt, 26, 1, Paint(Rgb{250, 220, 150}));
  // Arms up to the basket's rim.
  canvas.FillRect(9, 10, 3, 8, Paint(skin));
  canvas.FillRect(24, 10, 3, 8, Paint(skin));
  // The head with a little hat brim and the shirt.
  canvas.FillRect(13, 11, 10, 9, Paint(kInk));
  canvas.FillRect(14, 12, 8, 7, Paint(skin));
  canvas.FillRect(15, 14, 2, 2, Paint(kInk));
  canvas.FillRect(19, 14, 2, 2, Paint(kInk));
  canvas.FillRect(16, 17, 4, 1, Paint(kDeepRed));
  canvas.FillRect(11, 19, 14, 8, Paint(kInk));
  canvas.FillRect(12, 20, 12, 6, Paint(shirt));
  canvas.FillRect(9, 17, 4, 4, Paint(shirt));
  canvas.FillRect(23, 17, 4, 4, Paint(shirt));
  // Legs by pose.
  auto leg = [&](int x, int top, int len) {
    canvas.FillRect(x, top, 4, len, Paint(trousers));
    canvas.FillRect(x - 1, top + len, 5, 2, Paint(kWoodDark));
  };
  switch (pose) {
    // Lengths 5 and 3 put one foot at row 34 and the other at row 32, and the second walking pose
    // swaps them. Rising tucks both legs up to 2, landing sets them wide apart, and the fidgets
    // stand on the default legs.
    case Pose::kWalkA: leg(12, 27, 5); leg(20, 27, 3); break;
    case Pose::kWalkB: leg(12, 27, 3); leg(20, 27, 5); break;
    case Pose::kRising: leg(13, 27, 2); leg(19, 27, 2); break;
    case Pose::kLanding: leg(10, 27, 5); leg(22, 27, 5); break;
    default: leg(13, 27, 5); leg(19, 27, 5); break;
  }
  return canvas.ToImage();
}

RgbaImage Shadow() {
  Canvas canvas(kShadow.w, kShadow.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(16.5, 4.5, 15.5, 3.8, Paint(Rgb{50, 100, 40}));
  return canvas.ToImage();
}

// Lays out one kind of bird along a single row of the sheet: five rising frames from `cell` on,
// three falling ones from fallingX and, where wanted, the struck pictures from struckX. The
// columns come from the caller, which must keep the three groups from overlapping.
void BirdStrips(RgbaImage& sheet, const SheetRect& cell, Rgb body, Rgb wing, const std::array<int, 5>& visible,
                int fallingX, int struckX) {
  // Drawn whole just once; Emerging then cuts the rising frames from it, so they all line up.
  const RgbaImage bird = Bird(cell.w, cell.h, body, wing, false);
  for (int n = 0; n < 5; ++n) {
    Paste(sheet, Emerging(bird, visible[static_cast<std::size_t>(n)]), cell.x + cell.w * n, cell.y);
  }
  // A negative struckX means this bird has no struck pictures, as with the yellow one.
  if (struckX >= 0) {
    Paste(sheet, Bird(cell.w, cell.h, body, wing, true), struckX, cell.y);
    Paste(sheet, Bird(cell.w, cell.h, kRed, kDeepRed, true), struckX + cell.w, cell.y);
  }
  for (int n = 0; n < 3; ++n) Paste(sheet, Falling(cell.w, cell.h, body, n), fallingX + cell.w * n, cell.y);
}

}  // namespace

RgbaImage WorldFiveSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Backdrop(), 0, 0);
  Paste(sheet, Hive(), kHive.x, kHive.y);
  for (int n = 0; n < kHiveBurstFrames; ++n) Paste(sheet, HiveBurst(n), kHiveBurst.x + kHiveBurst.w * n, kHiveBurst.y);
  Paste(sheet, Bee(true), kBee.x, kBee.y);
  Paste(sheet, Bee(false), kBee.x + kBee.w, kBee.y);
  Paste(sheet, FallingBee(), kFallingBee.x, kFallingBee.y);
  Paste(sheet, Sparks(0), kSparks.x, kSparks.y);
  Paste(sheet, Sparks(1), kSparks.x + kSparks.w, kSparks.y);
  Paste(sheet, Apple(0), kHangingApple.x, kHangingApple.y);
  Paste(sheet, Apple(1), kFallingApple.x, kFallingApple.y);
  Paste(sheet, Apple(2), kFallingApple2X, kFallingApple.y);
  Paste(sheet, Shadow(), kShadow.x, kShadow.y);
  // The order here is the order of the frames on the sheet, counted from the sheet's left edge, so
  // moving a pose changes which column shows it.
  const Pose poses[] = {Pose::kWalkA, Pose::kWalkB, Pose::kRising, Pose::kLanding, Pose::kFidgetA, Pose::kFidgetB};
  for (int i = 0; i < 6; ++i) Paste(sheet, Catcher(poses[i]), kCatcher.w * i, kCatcher.y);
  BirdStrips(sheet, kBlueBird, kBlueFeathers, Rgb{30, 70, 170}, kBlueVisible, kBlueFallingX, kBlueStruckX);
  BirdStrips(sheet, kYellowBird, kYellowFeathers, kOrange, kYellowVisible, kYellowFallingX, -1);
  // Left to the end so that it acts on the finished sheet, with the smooth edges of all the
  // pictures already in place.
  toolkit::HardenAlpha(sheet);
  return sheet;
}

}  // namespace gallery_art
