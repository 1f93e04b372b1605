#include "stage_select_scenery.h"

#include <vector>

namespace gallery_art {
namespace {

using namespace colours;
using tumbalo::stage_select_sheet::Ornament;
using tumbalo::stage_select_sheet::OrnamentRect;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;
using toolkit::Stroke;

constexpr Rgb kSteel{150, 160, 176};
constexpr Rgb kSteelDark{84, 92, 110};
constexpr Rgb kLava{255, 110, 30};
constexpr Rgb kCrust{96, 40, 36};
constexpr Rgb kBun{222, 150, 66};
constexpr Rgb kPatty{110, 54, 34};
constexpr Rgb kLettuce{90, 190, 70};

// World 4: a volcano against a smouldering sky, lava running down its side.
RgbaImage Volcano() {
  Canvas c(240, 295, Opaque(kDeepRed));
  c.FillRect(0, 0, 240, 295, Paint::Vertical(0, 295, Opaque(Rgb{60, 20, 40}), Opaque(Rgb{200, 80, 40})));
  c.SetEdges(toolkit::Edges::kSmooth);
  c.FillPolygon(std::vector<Point>{{10, 295}, {100, 90}, {140, 90}, {230, 295}}, Paint(Rgb{70, 44, 50}));
  c.FillPolygon(std::vector<Point>{{100, 90}, {140, 90}, {128, 110}, {112, 110}}, Paint(kLava));
  c.FillPolygon(std::vector<Point>{{118, 100}, {126, 100}, {140, 200}, {150, 295}, {132, 295}, {124, 200}},
                Paint(kLava));
  c.FillEllipse(120, 70, 30, 22, Paint(Rgba{120, 110, 110, 200}));
  c.FillEllipse(100, 46, 22, 16, Paint(Rgba{140, 130, 130, 170}));
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRect(0, 270, 240, 25, Paint(Rgb{50, 30, 36}));
  return c.ToImage();
}

// World 6: a town street at dusk, rows of lit windows and a snack bar's awning.
RgbaImage TownStreet() {
  Canvas c(240, 295, Opaque(Rgb{60, 50, 100}));
  c.FillRect(0, 0, 240, 295, Paint::Vertical(0, 120, Opaque(Rgb{40, 40, 110}), Opaque(Rgb{230, 130, 90})));
  const Rgb walls[] = {{150, 80, 70}, {120, 100, 140}, {170, 120, 80}};
  for (int b = 0; b < 3; ++b) {
    const int x = b * 80;
    const int top = 40 + 30 * (b % 2);
    c.FillRect(x, top, 80, 295 - top, Paint(walls[b]));
    for (int wy = top + 14; wy < 220; wy += 34) {
      for (int wx = x + 12; wx < x + 70; wx += 26) c.FillRect(wx, wy, 16, 20, Paint(kGold));
    }
  }
  c.FillRect(60, 214, 120, 14, Paint(kRed));
  for (int x = 60; x < 180; x += 20) c.FillRect(x, 214, 10, 14, Paint(kCream));
  c.FillRect(0, 262, 240, 33, Paint(Rgb{70, 66, 80}));
  return c.ToImage();
}

RgbaImage NightSky() { return Canvas(240, 295, Opaque(kNavy)).ToImage(); }

void Missile(Canvas& c) {
  c.FillPolygon(std::vector<Point>{{0, 2}, {4, 4}, {0, 6}}, Paint(kOrange));
  c.FillRect(4, 2, 14, 4, Paint(kSteel));
  c.FillRect(4, 1, 3, 6, Paint(kSteelDark));
  c.FillPolygon(std::vector<Point>{{18, 2}, {23, 4}, {18, 6}}, Paint(kRed));
}

void LavaBomb(Canvas& c) {
  c.FillEllipse(8, 8, 7, 7, Paint(kCrust));
  c.FillRect(5, 5, 3, 3, Paint(kLava));
  c.FillRect(9, 9, 3, 2, Paint(kLava));
  c.FillRect(6, 11, 2, 2, Paint(kGold));
}

void VolcanoBird(Canvas& c) {
  c.FillEllipse(11, 8, 7, 4, Paint(kCrust));
  c.FillPolygon(std::vector<Point>{{6, 7}, {11, 0}, {14, 7}}, Paint(kOrange));
  c.FillRect(17, 6, 3, 2, Paint(kGold));
  c.FillRect(14, 6, 2, 2, Paint(kCream));
  c.FillPolygon(std::vector<Point>{{0, 5}, {5, 8}, {0, 11}}, Paint(kRed));
}

void Meteor(Canvas& c) {
  c.FillPolygon(std::vector<Point>{{0, 2}, {16, 5}, {16, 11}, {0, 14}}, Paint(kOrange));
  c.FillPolygon(std::vector<Point>{{6, 5}, {16, 7}, {16, 9}, {6, 11}}, Paint(kGold));
  c.FillEllipse(19, 8, 6, 6, Paint(kCrust));
  c.FillRect(17, 5, 3, 3, Paint(Rgb{150, 90, 70}));
}

void Sample(Canvas& c) {
  c.FillRect(0, 0, 18, 22, Paint(kWoodDark));
  c.FillRect(2, 2, 14, 18, Paint(kGold));
  c.FillEllipse(9, 8, 3, 3, Paint(kCopper));
  c.FillRect(5, 12, 8, 8, Paint(kTeal));
  c.FillRect(2, 10, 14, 1, Paint(kWoodDark));
}

void Burger(Canvas& c) {
  c.FillEllipse(11, 5, 10, 5, Paint(kBun));
  c.FillRect(1, 5, 20, 1, Paint(kBun));
  c.FillRect(2, 3, 2, 1, Paint(kCream));
  c.FillRect(9, 2, 2, 1, Paint(kCream));
  c.FillRect(1, 7, 20, 2, Paint(kLettuce));
  c.FillRect(1, 9, 20, 3, Paint(kPatty));
  c.FillRect(2, 12, 18, 3, Paint(kBun));
}

}  // namespace

RgbaImage WorldScenery(int world) {
  switch (world) {
    case 4: return Volcano();
    case 6: return TownStreet();
    default: return NightSky();
  }
}

RgbaImage DrawnOrnament(Ornament ornament) {
  const tumbalo::SheetRect& at = OrnamentRect(ornament);
  Canvas c(at.w, at.h);
  switch (ornament) {
    case Ornament::kMissile: Missile(c); break;
    case Ornament::kLavaBomb: LavaBomb(c); break;
    case Ornament::kVolcanoBird: VolcanoBird(c); break;
    case Ornament::kMeteor: Meteor(c); break;
    case Ornament::kSample: Sample(c); break;
    case Ornament::kBurger: Burger(c); break;
    default: break;
  }
  return c.ToImage();
}

}  // namespace gallery_art
