/*
 * Draws world scenes and panel ornaments from plain shapes and returns each as an image of its
 * own, leaving the placing to the caller. WorldScenery and DrawnOrnament pick the drawing with a
 * switch, and a value without a case is not an error: it yields the night sky or a blank image of
 * the ornament's size. Scenes are 240 x 295, while an ornament's canvas takes its size from
 * OrnamentRect.
 */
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

constexpr Rgb kBun{222, 150, 66};
constexpr Rgb kPatty{110, 54, 34};
constexpr Rgb kLettuce{90, 190, 70};

// World 6: a town street at dusk, rows of lit windows and a snack bar's awning.
RgbaImage TownStreet() {
  Canvas c(240, 295, Opaque(Rgb{60, 50, 100}));
  c.FillRect(0, 0, 240, 295, Paint::Vertical(0, 120, Opaque(Rgb{40, 40, 110}), Opaque(Rgb{230, 130, 90})));
  const Rgb walls[] = {{150, 80, 70}, {120, 100, 140}, {170, 120, 80}};
  for (int b = 0; b < 3; ++b) {
    const int x = b * 80;
    // The roofs stand at rows 40, 70 and 40, so the middle house is the lower one.
    const int top = 40 + 30 * (b % 2);
    c.FillRect(x, top, 80, 295 - top, Paint(walls[b]));
    // The limit of 220 keeps the windows above the awning at row 214: the last ones start at row
    // 190, or 186 in the middle house, and are 20 high.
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
    case 6: return TownStreet();
    default: return NightSky();
  }
}

RgbaImage DrawnOrnament(Ornament ornament) {
  const tumbalo::SheetRect& at = OrnamentRect(ornament);
  // The helpers draw at fixed coordinates and do not scale to this canvas.
  Canvas c(at.w, at.h);
  switch (ornament) {
    case Ornament::kSample: Sample(c); break;
    case Ornament::kBurger: Burger(c); break;
    default: break;
  }
  return c.ToImage();
}

}  // namespace gallery_art
