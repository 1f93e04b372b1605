// World 1's sheet (picture 134): a fairground shooting booth with five shelves, and the
// sprites its stages draw; and the window's small icon, a target.
#include <cmath>
#include <numbers>

#include "art_kit.h"
#include "gallery/stages/world_one_sheet.h"
#include "gallery_pictures.h"
#include "world_one_stage_art.h"
#include "toolkit/draw/effects.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_one_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;

constexpr int kPlayHeight = 295;

void Shelf(Canvas& canvas, int y) {
  canvas.FillRect(0, y, 240, 5, Paint(kWood));
  canvas.FillRect(0, y, 240, 1, Paint(kWoodLight));
  canvas.FillRect(0, y + 4, 240, 1, Paint(kWoodDark));
  for (int x = 37; x < 240; x += 60) canvas.FillRect(x, y + 1, 1, 3, Paint(kWoodDark));
}

RgbaImage Backdrop() {
  Canvas canvas(240, kPlayHeight, Opaque(kTeal));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  // The back wall: upright planks with soft joins.
  for (int x = 0; x < 240; x += 16) {
    const Rgb plank = (x / 16) % 2 == 0 ? kTeal : Rgb{34, 92, 112};
    canvas.FillRect(x, 26, 16, 236, Paint(plank));
    canvas.FillRect(x, 26, 1, 236, Paint(Rgb{22, 64, 80}));
  }
  // The valance at the top: deep red velvet, quiet behind the score and the time.
  canvas.FillRect(0, 0, 240, 26, Paint::Vertical(0, 26, Opaque(Rgb{150, 26, 44}), Opaque(Rgb{112, 16, 32})));
  for (int x = 0; x < 240; x += 20) canvas.FillEllipse(x + 10, 26, 10, 5, Paint(Rgb{112, 16, 32}));
  canvas.FillRect(0, 24, 240, 2, Paint(kGold));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  // A string of little lights under the valance.
  for (int x = 10; x < 240; x += 20) {
    canvas.FillEllipse(x + 0.5, 32.5, 1.6, 1.6, Paint((x / 20) % 2 == 0 ? kGold : Rgb{255, 120, 160}));
  }
  for (int y : kShelfRows) Shelf(canvas, y);
  // The counter at the front, under the hearts, the gun and the buttons.
  canvas.FillRect(0, 262, 240, 33, Paint::Vertical(262, 295, Opaque(Rgb{176, 112, 58}), Opaque(Rgb{120, 70, 34})));
  canvas.FillRect(0, 262, 240, 2, Paint(kWoodLight));
  canvas.FillRect(0, 294, 240, 1, Paint(kWoodDark));
  for (int x = 0; x < 240; x += 48) canvas.FillRect(x + 47, 264, 1, 30, Paint(Rgb{110, 64, 30}));
  return canvas.ToImage();
}

RgbaImage ShelfStrip() {
  Canvas canvas(kShelfStrip.w, kShelfStrip.h);
  Shelf(canvas, 0);
  return canvas.ToImage();
}

// The target seen edge-on: a thin white plate on its post.
RgbaImage EdgeOnTarget() {
  RgbaImage image(kTargetEdgeOn.w, kTargetEdgeOn.h, toolkit::kTransparent);
  for (int y = 0; y < 23; ++y) {
    image.at(0, y) = Opaque(Rgb{150, 150, 172});
    image.at(1, y) = Opaque(y < 2 || y > 20 ? Rgb{200, 60, 60} : kCream);
    image.at(2, y) = Opaque(Rgb{96, 96, 120});
  }
  for (int y = 23; y < 32; ++y) {
    image.at(0, y) = Opaque(kWoodLight);
    image.at(1, y) = Opaque(kWood);
    image.at(2, y) = Opaque(kWoodDark);
  }
  return image;
}

// The target turned to the player: red and white rings round a gold bull on a post.
RgbaImage FaceUpTarget() {
  Canvas canvas(kTargetFaceUp.w, kTargetFaceUp.h);
  canvas.FillRect(10, 22, 3, 10, Paint(kWood));
  canvas.FillRect(10, 22, 1, 10, Paint(kWoodLight));
  canvas.FillRect(12, 22, 1, 10, Paint(kWoodDark));
  const double c = 11.5;
  canvas.FillEllipse(c, c, 11.5, 11.5, Paint(kInk));
  canvas.FillEllipse(c, c, 10.5, 10.5, Paint(kCream));
  canvas.FillEllipse(c, c, 8.5, 8.5, Paint(kRed));
  canvas.FillEllipse(c, c, 6.5, 6.5, Paint(kCream));
  canvas.FillEllipse(c, c, 4.5, 4.5, Paint(kRed));
  canvas.FillEllipse(c, c, 2.5, 2.5, Paint(kGold));
  return canvas.ToImage();
}

// The burst when a target is hit: a bright star, a wider flash with splinters, a red
// flare going to smoke, and the last puffs.
RgbaImage Explosion(int frame) {
  Canvas canvas(kExplosionW, kExplosionH);
  const double cx = 11.5;
  const double cy = 11.5;
  auto star = [&](double outer, double inner, int points, double turn, Rgb colour) {
    std::vector<toolkit::Point> shape;
    for (int i = 0; i < 2 * points; ++i) {
      const double r = i % 2 == 0 ? outer : inner;
      const double a = turn + i * std::numbers::pi / points;
      shape.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    canvas.FillPolygon(shape, Paint(colour));
  };
  switch (frame) {
    case 0:
      star(8, 3.5, 8, 0.2, kOrange);
      star(5.5, 2.5, 8, 0.6, kGold);
      canvas.FillEllipse(cx, cy, 2, 2, Paint(kCream));
      break;
    case 1:
      star(11, 5, 10, 0.0, kRed);
      star(8.5, 4, 10, 0.3, kOrange);
      star(5.5, 3, 8, 0.1, kGold);
      for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3 + 0.4;
        canvas.FillRect(cx + 9 * std::cos(a), cy + 9 * std::sin(a), 2, 2, Paint(kWoodLight));
      }
      break;
    case 2:
      canvas.FillEllipse(cx - 3, cy - 2, 6, 5, Paint(Rgb{150, 140, 150}));
      canvas.FillEllipse(cx + 4, cy + 1, 6, 5, Paint(Rgb{170, 160, 170}));
      star(7, 3.5, 7, 0.5, kOrange);
      canvas.FillEllipse(cx, cy, 2.5, 2.5, Paint(kGold));
      break;
    default:
      canvas.FillEllipse(cx - 4, cy - 3, 4, 3.5, Paint(Rgb{180, 172, 184}));
      canvas.FillEllipse(cx + 4, cy + 2, 4.5, 3.5, Paint(Rgb{200, 194, 204}));
      canvas.FillEllipse(cx, cy + 5, 3, 2.5, Paint(Rgb{160, 152, 166}));
      break;
  }
  return canvas.ToImage();
}

}  // namespace

RgbaImage WorldOneSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Backdrop(), 0, 0);
  Paste(sheet, ShelfStrip(), kShelfStrip.x, kShelfStrip.y);
  Paste(sheet, EdgeOnTarget(), kTargetEdgeOn.x, kTargetEdgeOn.y);
  Paste(sheet, FaceUpTarget(), kTargetFaceUp.x, kTargetFaceUp.y);
  for (int frame = 0; frame < 4; ++frame) Paste(sheet, Explosion(frame), kExplosionX + kExplosionW * frame, kExplosionY);
  // The points a hit target scores, in small figures.
  const std::vector<std::string_view> five{"#####", "#....", "####.", "....#", "#...#", ".###."};
  const std::vector<std::string_view> zero{".###.", "#...#", "#...#", "#...#", "#...#", ".###."};
  DrawOutlinedGlyph(sheet, five, kPoints50.x + 1, kPoints50.y, kGold, kDeepRed);
  DrawOutlinedGlyph(sheet, zero, kPoints50.x + 7, kPoints50.y, kGold, kDeepRed);
  AddStageSpritesOfWorldOne(sheet);
  toolkit::HardenAlpha(sheet);
  return sheet;
}

RgbaImage WindowIcon() {
  Canvas canvas(16, 16);
  canvas.FillEllipse(8, 8, 8, 8, Paint(kInk));
  canvas.FillEllipse(8, 8, 7, 7, Paint(kCream));
  canvas.FillEllipse(8, 8, 5, 5, Paint(kRed));
  canvas.FillEllipse(8, 8, 3, 3, Paint(kCream));
  canvas.FillEllipse(8, 8, 1.5, 1.5, Paint(kRed));
  RgbaImage icon = canvas.ToImage();
  toolkit::HardenAlpha(icon);
  return icon;
}

}  // namespace gallery_art
