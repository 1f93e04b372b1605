// World 6's sheet (picture 140): a cheerful town house at dusk with seven open windows,
// lamplight inside and green shutters; the six creatures that look out of them (cat, frog,
// owl, pig, bear, fox), the dizzy face of a wrong shot and the puff an emptied window
// leaves; the tray and the six parts of a hamburger that stack into one on the top tray;
// and stage 51's two-line rules strip.
#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_six_sheet.h"
#include "gallery_pictures.h"
#include "toolkit/draw/effects.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_six_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;
using toolkit::Stroke;

constexpr Rgb kPlaster{236, 196, 150};
constexpr Rgb kPlasterDark{206, 160, 118};
constexpr Rgb kRoof{170, 60, 50};
constexpr Rgb kRoofDark{120, 38, 34};
constexpr Rgb kFrame{250, 244, 230};
constexpr Rgb kRoom{84, 50, 40};
constexpr Rgb kLamp{255, 210, 120};
constexpr Rgb kShutterGreen{46, 140, 90};
constexpr Rgb kShutterDark{24, 90, 56};

void Window(Canvas& canvas, int x, int y) {
  // Frame and sill around the opening, then the lit room with its curtains.
  canvas.FillRect(x - 3, y - 3, kWindowW + 6, kWindowH + 6, Paint(kFrame));
  canvas.FillRect(x - 2, y - 2, kWindowW + 4, kWindowH + 4, Paint(kInk));
  canvas.FillRect(x, y, kWindowW, kWindowH, Paint::Vertical(y, y + kWindowH, Opaque(kRoom), Opaque(Rgb{130, 80, 56})));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(x + kWindowW / 2.0, y + 14, 14, 12, Paint(toolkit::Rgba{255, 210, 120, 70}));
  canvas.FillPolygon(std::vector<Point>{{x + 0.0, y + 0.0}, {x + 8.0, y + 0.0}, {x + 3.0, y + 30.0}, {x + 0.0, y + 40.0}},
                     Paint(Rgb{200, 60, 80}));
  canvas.FillPolygon(std::vector<Point>{{x + kWindowW - 8.0, y + 0.0}, {x + kWindowW + 0.0, y + 0.0},
                                        {x + kWindowW + 0.0, y + 40.0}, {x + kWindowW - 3.0, y + 30.0}},
                     Paint(Rgb{200, 60, 80}));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  canvas.FillRect(x, y, kWindowW, 2, Paint(Rgb{160, 40, 60}));
  // The sill and a flower box below it.
  canvas.FillRect(x - 5, y + kWindowH + 2, kWindowW + 10, 3, Paint(kFrame));
  canvas.FillRect(x - 2, y + kWindowH + 5, kWindowW + 4, 5, Paint(kWoodDark));
  for (int i = 0; i < 6; ++i) {
    canvas.FillRect(x + 1 + 6 * i, y + kWindowH + 3, 3, 3, Paint(i % 2 == 0 ? kRed : kGold));
  }
}

RgbaImage Backdrop() {
  Canvas canvas(240, 295, Opaque(Rgb{60, 60, 140}));
  canvas.FillRect(0, 0, 240, 120, Paint::Vertical(0, 120, Opaque(Rgb{40, 40, 110}), Opaque(Rgb{240, 140, 110})));
  // A star or two and the moon in the dusk sky.
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(212, 34, 8, 8, Paint(Rgb{255, 240, 200}));
  canvas.FillEllipse(216, 31, 7, 7, Paint(Rgb{60, 56, 126}));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  for (auto [sx, sy] : {std::pair{20, 40}, {40, 60}, {186, 60}, {226, 70}, {12, 82}}) {
    canvas.FillRect(sx, sy, 1, 1, Paint(kCream));
  }
  // The neighbours' darker walls at either side, a lit window each.
  canvas.FillRect(0, 96, 240, 174, Paint(Rgb{96, 74, 110}));
  for (int y = 100; y < 270; y += 6) canvas.FillRect(0, y, 240, 1, Paint(Rgb{80, 60, 96}));
  for (int nx : {2, 226}) {
    canvas.FillRect(nx, 140, 11, 16, Paint(Rgb{40, 30, 50}));
    canvas.FillRect(nx + 1, 141, 9, 14, Paint(Rgb{250, 200, 110}));
    canvas.FillRect(nx + 1, 147, 9, 1, Paint(Rgb{40, 30, 50}));
  }
  // The house: a gable with the attic window, the two floors below.
  canvas.FillRect(16, 108, 208, 162, Paint(kPlaster));
  for (int y = 116; y < 270; y += 8) canvas.FillRect(16, y, 208, 1, Paint(kPlasterDark));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillPolygon(std::vector<Point>{{36, 110}, {119.5, 30}, {203, 110}}, Paint(kPlaster));
  canvas.DrawLine({8, 114}, {119.5, 22}, Stroke{Paint(kRoof), 8});
  canvas.DrawLine({231, 114}, {119.5, 22}, Stroke{Paint(kRoof), 8});
  canvas.DrawLine({8, 118}, {119.5, 26}, Stroke{Paint(kRoofDark), 2});
  canvas.DrawLine({231, 118}, {119.5, 26}, Stroke{Paint(kRoofDark), 2});
  canvas.SetEdges(toolkit::Edges::kCrisp);
  canvas.FillRect(16, 112, 208, 4, Paint(kRoofDark));
  for (const auto& [x, y] : kWindows) Window(canvas, x, y);
  // The pavement at the front, under the hearts and the gun.
  canvas.FillRect(0, 266, 240, 29, Paint::Vertical(266, 295, Opaque(Rgb{150, 150, 160}), Opaque(Rgb{100, 100, 116})));
  canvas.FillRect(0, 266, 240, 2, Paint(Rgb{190, 190, 200}));
  for (int x = 10; x < 240; x += 30) canvas.FillRect(x, 268, 1, 27, Paint(Rgb{120, 120, 134}));
  return canvas.ToImage();
}

RgbaImage Shutter() {
  Canvas canvas(kShutter.w, kShutter.h, Opaque(kShutterDark));
  canvas.FillRect(1, 1, kShutter.w - 2, kShutter.h - 2, Paint(kShutterGreen));
  for (int y = 4; y < kShutter.h - 3; y += 4) {
    canvas.FillRect(2, y, kShutter.w - 4, 1, Paint(kShutterDark));
    canvas.FillRect(2, y + 1, kShutter.w - 4, 1, Paint(Rgb{90, 190, 130}));
  }
  canvas.FillRect(1, kShutter.h / 2 - 1, kShutter.w - 2, 2, Paint(kShutterDark));
  return canvas.ToImage();
}

enum class Creature { kCat = 1, kFrog, kOwl, kPig, kBear, kFox };

// A round head with the creature's own ears, eyes and mouth; `dizzy` crosses the eyes.
RgbaImage Face(Creature who, bool dizzy, bool flash) {
  Canvas canvas(kFaces.w, kFaces.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  struct Look {
    Rgb fur;
    Rgb muzzle;
  };
  const Look looks[] = {{{150, 150, 160}, {240, 240, 240}}, {{90, 200, 80}, {200, 240, 160}},
                        {{170, 120, 70}, {240, 220, 170}},  {{250, 170, 180}, {255, 210, 215}},
                        {{150, 100, 60}, {220, 180, 130}},  {{240, 130, 40}, {255, 240, 220}}};
  Look look = looks[static_cast<int>(who) - 1];
  // A wrong shot's face is no creature in particular: a grey one seeing stars.
  if (dizzy) look = flash ? Look{kRed, Rgb{255, 170, 160}} : Look{Rgb{170, 170, 184}, Rgb{230, 230, 240}};
  const double cx = 13.5;
  const double cy = 14;
  auto ears = [&](double dx, double top, double r) {
    canvas.FillEllipse(cx - dx, top, r + 0.8, r + 0.8, Paint(kInk));
    canvas.FillEllipse(cx + dx, top, r + 0.8, r + 0.8, Paint(kInk));
    canvas.FillEllipse(cx - dx, top, r, r, Paint(look.fur));
    canvas.FillEllipse(cx + dx, top, r, r, Paint(look.fur));
  };
  auto pointed = [&](double spread) {
    for (double side : {-1.0, 1.0}) {
      canvas.FillPolygon(std::vector<Point>{{cx + side * (spread - 5), 8}, {cx + side * (spread + 1), 0.5}, {cx + side * (spread + 2), 10}},
                         Paint(kInk));
      canvas.FillPolygon(std::vector<Point>{{cx + side * (spread - 3.5), 8}, {cx + side * (spread + 0.8), 2.5}, {cx + side * (spread + 1), 9}},
                         Paint(look.fur));
    }
  };
  switch (dizzy ? Creature::kPig : who) {
    case Creature::kCat: pointed(8); break;
    case Creature::kFox: pointed(9); break;
    case Creature::kBear: ears(8.5, 5, 3.5); break;
    case Creature::kPig: ears(8, 5, 2.5); break;
    case Creature::kFrog: ears(6, 5, 4.5); break;
    case Creature::kOwl: pointed(7); break;
  }
  canvas.FillEllipse(cx, cy, 11.5, 10.5, Paint(kInk));
  canvas.FillEllipse(cx, cy, 10.5, 9.5, Paint(look.fur));
  canvas.FillEllipse(cx, cy + 4, 6, 4.5, Paint(look.muzzle));
  // Eyes: big and round for the frog and the owl, small for the others.
  const bool bigEyes = who == Creature::kFrog || who == Creature::kOwl;
  const double ey = who == Creature::kFrog ? 5 : 11;
  const double er = bigEyes ? 3.6 : 2.2;
  for (double side : {-1.0, 1.0}) {
    const double ex = cx + side * (bigEyes ? 5 : 4.5);
    if (dizzy) {
      canvas.DrawLine({ex - 2, ey - 2}, {ex + 2, ey + 2}, Stroke{Paint(kInk), 1.3});
      canvas.DrawLine({ex + 2, ey - 2}, {ex - 2, ey + 2}, Stroke{Paint(kInk), 1.3});
    } else {
      canvas.FillEllipse(ex, ey, er, er, Paint(kCream));
      canvas.FillEllipse(ex + 0.3, ey + 0.3, er * 0.5, er * 0.55, Paint(kInk));
    }
  }
  // Noses and mouths.
  switch (who) {
    case Creature::kPig:
      canvas.FillEllipse(cx, cy + 3, 3.5, 2.5, Paint(Rgb{230, 120, 140}));
      canvas.FillRect(cx - 2, cy + 2, 1, 2, Paint(kInk));
      canvas.FillRect(cx + 1, cy + 2, 1, 2, Paint(kInk));
      break;
    case Creature::kOwl:
      canvas.FillPolygon(std::vector<Point>{{cx - 2, cy + 1}, {cx + 2, cy + 1}, {cx, cy + 5}}, Paint(kOrange));
      break;
    default: canvas.FillEllipse(cx, cy + 2, 1.8, 1.3, Paint(kInk)); break;
  }
  if (dizzy) {
    canvas.FillEllipse(cx, cy + 6.5, 2.2, 1.8, Paint(kInk));
  } else if (who != Creature::kPig && who != Creature::kOwl) {
    canvas.DrawLine({cx - 3, cy + 5.5}, {cx, cy + 6.5}, Stroke{Paint(kInk), 1});
    canvas.DrawLine({cx + 3, cy + 5.5}, {cx, cy + 6.5}, Stroke{Paint(kInk), 1});
  }
  if (who == Creature::kCat) {
    for (double side : {-1.0, 1.0}) canvas.DrawLine({cx + side * 4, cy + 4}, {cx + side * 10, cy + 3}, Stroke{Paint(kInk), 0.8});
  }
  return canvas.ToImage();
}

// The puff an emptied window shows: a cloud that thins away, then a small gold star.
RgbaImage Puff(int frame) {
  Canvas canvas(kEmptiedFrames.w, kEmptiedFrames.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  if (frame < 3) {
    const double r = 9 - 2.5 * frame;
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * std::numbers::pi / 5 + frame;
      canvas.FillEllipse(13.5 + (4 + 2 * frame) * std::cos(a), 12.5 + (3 + 2 * frame) * std::sin(a), r * 0.6, r * 0.55,
                         Paint(i % 2 == 0 ? kCream : Rgb{220, 220, 235}));
    }
  } else {
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
      const double r = i % 2 == 0 ? 5.5 : 2.3;
      const double a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
      star.push_back({13.5 + r * std::cos(a), 7 + r * std::sin(a)});
    }
    canvas.FillPolygon(star, Paint(kGold));
  }
  return canvas.ToImage();
}

// A square serving tray: opaque right across its middle rows, where the parts stand.
RgbaImage Plate() {
  Canvas canvas(kPlate.w, kPlate.h);
  canvas.FillRoundedRect(0, 2, 43, 39, 9, Paint(Rgb{40, 70, 130}));
  canvas.FillRoundedRect(1, 3, 41, 37, 8, Paint(Rgb{90, 140, 210}));
  canvas.FillRoundedRect(4, 6, 35, 31, 6, Paint(Rgb{214, 226, 240}));
  canvas.FillRoundedRect(6, 8, 31, 27, 5, Paint(Rgb{236, 242, 250}));
  for (int i = 0; i < 6; ++i) canvas.FillRect(6 + 6 * i, 3, 2, 2, Paint(kCream));
  return canvas.ToImage();
}

// The parts, each lying in its cell so that the six stack into one burger on the top tray
// (see kStackHeights); the outer columns stay clear.
RgbaImage Part(int part) {
  Canvas canvas(kPartW, kPartH);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const Rgb bun{226, 150, 60};
  const Rgb bunDark{160, 90, 30};
  // Every part reaches down to the cell's last row: stacked, each shows the band below
  // the part laid on it, and alone on its tray it is a whole slice.
  switch (part) {
    case 1:  // bottom bun
      canvas.FillRoundedRect(3, 8, 39, 11, 4, Paint(bunDark));
      canvas.FillRoundedRect(4, 8, 37, 9, 3.5, Paint(bun));
      canvas.FillRect(5, 8, 35, 2, Paint(Rgb{250, 220, 160}));
      break;
    case 2: {  // cheese: a slab with its corners drooping
      const Rgb cheese{255, 196, 30};
      canvas.FillRect(3, 12, 39, 7, Paint(Rgb{220, 150, 20}));
      canvas.FillRect(3, 12, 39, 5.5, Paint(cheese));
      canvas.FillRect(3, 12, 39, 1.2, Paint(Rgb{255, 240, 140}));
      for (double hx : {9.0, 21.0, 33.0}) canvas.FillEllipse(hx, 14.5, 1.6, 1.2, Paint(Rgb{230, 160, 20}));
      break;
    }
    case 3:  // patty
      canvas.FillRoundedRect(3, 8, 39, 11, 4.5, Paint(Rgb{70, 34, 18}));
      canvas.FillRoundedRect(4, 8.5, 37, 8.5, 4, Paint(Rgb{110, 58, 30}));
      for (int x = 8; x < 38; x += 6) canvas.DrawLine({x + 0.0, 15.5}, {x + 4.0, 10.5}, Stroke{Paint(Rgb{60, 28, 14}), 1.2});
      break;
    case 4:  // tomato slices
      for (int i = 0; i < 3; ++i) {
        const double cx = 9.5 + 13 * i;
        canvas.FillEllipse(cx, 15, 7, 4, Paint(kDeepRed));
        canvas.FillEllipse(cx, 14.5, 6, 3, Paint(Rgb{236, 60, 50}));
        canvas.FillEllipse(cx, 14.5, 2.5, 1.2, Paint(Rgb{255, 150, 120}));
      }
      break;
    case 5:  // lettuce: frilly leaves
      canvas.FillRect(3, 10, 39, 5, Paint(Rgb{110, 200, 70}));
      for (int x = 3; x < 42; x += 4) {
        canvas.FillEllipse(x + 2, 15.5 + (x / 4) % 2, 2.6, 2.6, Paint(Rgb{60, 160, 50}));
        canvas.FillEllipse(x + 2, 10.5, 2.2, 1.6, Paint(Rgb{150, 230, 100}));
      }
      break;
    default:  // top bun: a dome with sesame seeds
      canvas.FillRoundedRect(2, 4, 41, 15, 7, Paint(bunDark));
      canvas.FillEllipse(22.5, 11, 20.5, 9, Paint(bunDark));
      canvas.FillEllipse(22.5, 11, 19.5, 8, Paint(bun));
      canvas.FillRect(3, 11, 39, 6, Paint(bun));
      canvas.FillEllipse(16, 6.5, 8, 2.5, Paint(Rgb{245, 190, 110}));
      canvas.SetEdges(toolkit::Edges::kCrisp);
      for (auto [sx, sy] : {std::pair{12, 7}, {19, 5}, {26, 6}, {32, 8}, {16, 10}, {24, 9}, {30, 11}, {9, 11}}) {
        canvas.FillRect(sx, sy, 2, 1, Paint(kCream));
      }
      break;
  }
  return canvas.ToImage();
}

RgbaImage RulesStrip() {
  RgbaImage strip(kRulesStrip.w, kRulesStrip.h, toolkit::kTransparent);
  // Line 1 ends in the sign, just left of the requirement the stage writes at x 185.
  Overlay(strip, Letters(SheetRect{0, 0, 166, 21}, "find sample and hit", {}), 0, 0);
  const RgbaImage common = CommonSheet();
  const SheetRect sign = tumbalo::common_sheet::kAtLeast;
  for (int y = 0; y < sign.h; ++y) {
    for (int x = 0; x < sign.w; ++x) strip.at(168 + x, 2 + y) = common.at(sign.x + x, sign.y + y);
  }
  Overlay(strip, Letters(SheetRect{0, 0, 236, 21}, "sample : in the toppest window", {}), 2, 24);
  return strip;
}

const std::vector<std::string_view> kSeven{"#####", "....#", "...#.", "..#..", ".#...", ".#..."};
const std::vector<std::string_view> kZero{".###.", "#...#", "#...#", "#...#", "#...#", ".###."};

}  // namespace

RgbaImage WorldSixSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Backdrop(), 0, 0);
  Paste(sheet, Shutter(), kShutter.x, kShutter.y);
  Paste(sheet, Plate(), kPlate.x, kPlate.y);
  for (int part = 1; part <= 6; ++part) {
    const auto& [x, y] = kParts[static_cast<std::size_t>(part - 1)];
    Paste(sheet, Part(part), x, y);
  }
  DrawOutlinedGlyph(sheet, kSeven, kPoints70.x + 1, kPoints70.y, kGold, kDeepRed);
  DrawOutlinedGlyph(sheet, kZero, kPoints70.x + 8, kPoints70.y, kGold, kDeepRed);
  for (int i = 1; i <= 6; ++i) Paste(sheet, Face(static_cast<Creature>(i), false, false), kFaces.w * (i - 1), kFaces.y);
  Paste(sheet, Face(Creature::kBear, true, false), kWrongFaceX, kFaces.y);
  Paste(sheet, Face(Creature::kBear, true, true), kWrongFace2X, kFaces.y);
  for (int f = 0; f < 4; ++f) Paste(sheet, Puff(f), kEmptiedFrames.w * f, kEmptiedFrames.y);
  toolkit::HardenAlpha(sheet);
  Paste(sheet, RulesStrip(), kRulesStrip.x, kRulesStrip.y);
  return sheet;
}

}  // namespace gallery_art
