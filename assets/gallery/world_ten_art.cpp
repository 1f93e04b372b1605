// World 10's sheet (picture 144): a meadow with four running lanes, each ending in a straw
// nest by a little flag, and four round lane buttons at the foot; the pressed button; four
// runners of three frames each (a pink long-legged bird, a yellow chick, a lilac hare and
// an orange hedgehog); a puff of a burst; and the rules picture both stages' cards show.
#include <cmath>
#include <numbers>
#include <string>

#include "art_kit.h"
#include "gallery/stages/world_ten_sheet.h"
#include "gallery_pictures.h"
#include "toolkit/draw/effects.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_ten_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;
using toolkit::Stroke;

constexpr Rgb kKindColour[4] = {{255, 120, 170}, {255, 220, 60}, {190, 160, 240}, {250, 150, 60}};
constexpr Rgb kStraw{226, 180, 90};
constexpr Rgb kStrawDark{160, 110, 50};

void Nest(Canvas& canvas, double cx, double bottom, double halfWidth) {
  canvas.FillEllipse(cx, bottom - 1, halfWidth + 2, 3.5, Paint(kStrawDark));
  canvas.FillEllipse(cx, bottom - 2, halfWidth + 1, 2.5, Paint(kStraw));
  for (int i = -2; i <= 2; ++i) canvas.FillRect(cx + i * halfWidth / 2.5, bottom - 3, 1, 1, Paint(kStrawDark));
}

void Button(Canvas& canvas, int x, int y, Rgb colour, bool pressed) {
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(x + 14.5, y + 14.5, 14.2, 14.2, Paint(kInk));
  canvas.FillEllipse(x + 14.5, y + 14.5, 13, 13, Paint(pressed ? Rgb{120, 120, 140} : Rgb{230, 230, 240}));
  const double lift = pressed ? 0 : -1.5;
  canvas.FillEllipse(x + 14.5, y + 14.5 + lift, 10, 10, Paint(pressed ? Rgb{static_cast<std::uint8_t>(colour.r / 2 + 40), static_cast<std::uint8_t>(colour.g / 2 + 40), static_cast<std::uint8_t>(colour.b / 2 + 40)} : colour));
  if (!pressed) canvas.FillEllipse(x + 11, y + 9, 3, 2, Paint(kCream));
  canvas.SetEdges(toolkit::Edges::kCrisp);
}

RgbaImage Backdrop() {
  Canvas canvas(240, 295, Opaque(Rgb{120, 200, 250}));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 30, Paint::Vertical(0, 30, Opaque(Rgb{80, 160, 240}), Opaque(Rgb{120, 200, 250})));
  for (int x : {40, 150, 215}) canvas.FillEllipse(x, 16, 16, 5, Paint(Rgb{240, 248, 255}));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  // The four lanes: grass with a sandy track along each runner's feet.
  for (int lane = 0; lane < 4; ++lane) {
    const int top = kLaneY[static_cast<std::size_t>(lane)] - 5;
    const Rgb grass = lane % 2 == 0 ? Rgb{110, 200, 90} : Rgb{96, 184, 80};
    canvas.FillRect(0, top, 240, lane == 3 ? 52 : 47, Paint(grass));
    const int feet = kLaneY[static_cast<std::size_t>(lane)] + 34;
    canvas.FillRect(0, feet - 4, 240, 6, Paint(Rgb{236, 206, 140}));
    canvas.FillRect(0, feet + 2, 240, 1, Paint(Rgb{190, 150, 90}));
    for (int x = 6; x < 240; x += 23) canvas.FillRect(x, top + 4 + (x % 3) * 4, 1, 2, Paint(Rgb{60, 140, 60}));
    // The nest of this lane's own kind, with a flag behind it.
    const RunnerKind& k = kKinds[static_cast<std::size_t>(lane)];
    const double cx = k.xOffset + kNestDistance + k.picture.w / 2.0;
    const double bottom = kLaneY[static_cast<std::size_t>(lane)] + k.yOffset + k.picture.h + 1;
    canvas.FillRect(222, top + 2, 1, 28, Paint(kWoodDark));
    canvas.FillPolygon(std::vector<Point>{{223, top + 2.0}, {235, top + 7.0}, {223, top + 12.0}},
                       Paint(kKindColour[lane]));
    Nest(canvas, cx, bottom, k.picture.w / 2.0);
  }
  // The button bar.
  canvas.FillRect(0, 223, 240, 72, Paint::Vertical(223, 295, Opaque(Rgb{70, 60, 130}), Opaque(Rgb{44, 36, 96})));
  canvas.FillRect(0, 223, 240, 2, Paint(kGold));
  for (int k = 0; k < 4; ++k) Button(canvas, kButtonX[static_cast<std::size_t>(k)], kButtonY, kKindColour[k], false);
  return canvas.ToImage();
}

// A runner's frame: 0 standing, 1 and 2 the legs apart one way and the other.
RgbaImage Runner(int kind, int frame, int w, int h) {
  Canvas canvas(w, h);
  const Rgb body = kKindColour[kind - 1];
  const double stride = frame == 0 ? 0 : (frame == 1 ? 2.5 : -2.5);
  auto legs = [&](double hipX, double hipY, double length, Rgb colour) {
    canvas.DrawLine({hipX, hipY}, {hipX - 2 + stride, hipY + length}, Stroke{Paint(colour), 1.4});
    canvas.DrawLine({hipX + 3, hipY}, {hipX + 3 - stride, hipY + length}, Stroke{Paint(colour), 1.4});
  };
  switch (kind) {
    case 1:  // a long-legged bird
      legs(10, 20, 13, kOrange);
      canvas.FillEllipse(12, 16, 8, 6, Paint(kInk));
      canvas.FillEllipse(12, 16, 7, 5, Paint(body));
      canvas.FillRect(17, 5, 3, 10, Paint(body));
      canvas.FillEllipse(19, 5, 4, 3.5, Paint(body));
      canvas.FillRect(22, 4, 2, 2, Paint(kOrange));
      canvas.FillRect(19, 4, 1, 1, Paint(kInk));
      canvas.FillEllipse(7, 14, 3, 2, Paint(kCream));
      break;
    case 2:  // a chick
      legs(5, 13, 3, kOrange);
      canvas.FillEllipse(6.5, 9, 6, 5, Paint(kInk));
      canvas.FillEllipse(6.5, 9, 5, 4, Paint(body));
      canvas.FillEllipse(9, 4.5, 3.5, 3.5, Paint(body));
      canvas.FillRect(12, 4, 1, 1, Paint(kOrange));
      canvas.FillRect(10, 3, 1, 1, Paint(kInk));
      break;
    case 3:  // a hare
      legs(6, 24, 7, Rgb{150, 120, 200});
      canvas.FillEllipse(8, 18, 6.5, 7, Paint(kInk));
      canvas.FillEllipse(8, 18, 5.5, 6, Paint(body));
      canvas.FillEllipse(10, 10, 4, 3.5, Paint(body));
      canvas.FillRect(8, 0, 2, 8, Paint(body));
      canvas.FillRect(11, 1, 2, 7, Paint(body));
      canvas.FillRect(11, 9, 1, 1, Paint(kInk));
      canvas.FillEllipse(3, 20, 2, 2, Paint(kCream));
      break;
    default:  // a hedgehog
      legs(5, 13, 3, kWoodDark);
      canvas.FillEllipse(7, 9, 7, 5, Paint(kWoodDark));
      for (int i = 0; i < 5; ++i) canvas.FillRect(2 + 2 * i, 3 + (i % 2), 1, 3, Paint(kWoodDark));
      canvas.FillEllipse(9, 10, 5, 3.5, Paint(body));
      canvas.FillRect(14, 10, 1, 1, Paint(kInk));
      canvas.FillRect(11, 9, 1, 1, Paint(kInk));
      break;
  }
  // Ringed in ink, so that a runner reads on the grass at a glance.
  RgbaImage runner = canvas.ToImage();
  toolkit::HardenAlpha(runner);
  toolkit::AddOutline(runner, Opaque(kInk));
  return runner;
}

RgbaImage Burst(int frame) {
  Canvas canvas(kBurstSize, kBurstSize);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = 14;
  const double reach = 4 + 2.2 * frame;
  if (frame < 3) {
    std::vector<Point> star;
    for (int i = 0; i < 16; ++i) {
      const double r = i % 2 == 0 ? reach + 4 : reach * 0.5;
      const double a = i * std::numbers::pi / 8;
      star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
    }
    canvas.FillPolygon(star, Paint(frame == 0 ? kCream : kGold));
  }
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4 + 0.4;
    const double size = 3 - 0.45 * frame;
    canvas.FillEllipse(c + (reach + 2) * std::cos(a), c + (reach + 2) * std::sin(a), size, size,
                       Paint(i % 2 == 0 ? Rgb{255, 140, 200} : Rgb{255, 255, 200}));
  }
  return canvas.ToImage();
}

// The rules picture: "hits" over the four buttons with the sign and the requirement
// (the code writes the digits at (196, 34)), and how a hit is timed. Everything else
// stays see-through, the Start button's place at (179, 97) too.
RgbaImage RulesPicture(const RgbaImage& backdrop) {
  RgbaImage picture(kRulesPicture.w, kRulesPicture.h, toolkit::kTransparent);
  const LetterStyle small{kCream, kInk, toolkit::Font::kSansBold, toolkit::Align::kLeft};
  Overlay(picture, Letters({0, 0, 48, 19}, "hits", small), 20, 8);
  for (int k = 0; k < 4; ++k) {
    RgbaImage button(kButtonSize, kButtonSize, toolkit::kTransparent);
    for (int y = 0; y < kButtonSize; ++y) {
      for (int x = 0; x < kButtonSize; ++x) {
        // The round button only, not the bar behind it.
        const double dx = x - 14.5;
        const double dy = y - 14.5;
        if (dx * dx + dy * dy > 14.5 * 14.5) continue;
        button.at(x, y) = backdrop.at(kButtonX[static_cast<std::size_t>(k)] + x, kButtonY + y);
      }
    }
    Paste(picture, button, 20 + 36 * k, 28);
  }
  Overlay(picture, Letters({0, 0, 18, 18}, "\xe2\x89\xa5", small), 176, 33);
  // How a hit is timed, in words on the left and as a picture on the right: the yellow
  // lane's button and, along an arrow, its chick standing on its own nest.
  Overlay(picture, Letters({0, 0, 150, 17}, "Tap a lane's button", small), 2, 56);
  Overlay(picture, Letters({0, 0, 150, 17}, "as its runner stands", small), 2, 75);
  Overlay(picture, Letters({0, 0, 150, 17}, "on its own nest", small), 2, 94);
  Canvas scene(84, 44);
  scene.FillRoundedRect(0, 0, 84, 44, 4, Paint(kInk));
  scene.FillRoundedRect(1, 1, 82, 42, 3, Paint(Rgb{110, 200, 90}));
  scene.FillRect(1, 30, 82, 5, Paint(Rgb{236, 206, 140}));
  scene.FillRect(72, 6, 1, 26, Paint(kWoodDark));
  scene.FillPolygon(std::vector<Point>{{73, 6}, {82, 10}, {73, 14}}, Paint(kKindColour[1]));
  Nest(scene, 58, 34, 7);
  RgbaImage sceneImage = scene.ToImage();
  Overlay(sceneImage, Runner(2, 0, 13, 17), 52, 16);
  RgbaImage lane(kButtonSize, kButtonSize, toolkit::kTransparent);
  for (int y = 0; y < kButtonSize; ++y) {
    for (int x = 0; x < kButtonSize; ++x) {
      const double dx = x - 14.5;
      const double dy = y - 14.5;
      if (dx * dx + dy * dy <= 14.5 * 14.5) lane.at(x, y) = backdrop.at(kButtonX[1] + x, kButtonY + y);
    }
  }
  Overlay(sceneImage, lane, 2, 8);
  Canvas arrow(20, 9);
  arrow.FillPolygon(std::vector<Point>{{0, 3}, {12, 3}, {12, 0}, {19, 4.5}, {12, 9}, {12, 6}, {0, 6}}, Paint(kInk));
  arrow.FillPolygon(std::vector<Point>{{1, 4}, {13, 4}, {13, 2}, {17, 4.5}, {13, 7}, {13, 5}, {1, 5}}, Paint(kGold));
  Overlay(sceneImage, arrow.ToImage(), 31, 18);
  Overlay(picture, sceneImage, 154, 52);
  toolkit::HardenAlpha(picture);
  return picture;
}

}  // namespace

RgbaImage WorldTenSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  const RgbaImage backdrop = Backdrop();
  Paste(sheet, backdrop, 0, 0);
  Canvas pressed(kPressedButton.w, kPressedButton.h);
  Button(pressed, 0, 0, kKindColour[0], true);
  Paste(sheet, pressed.ToImage(), kPressedButton.x, kPressedButton.y);
  for (int kind = 1; kind <= 4; ++kind) {
    const SheetRect& p = kKinds[static_cast<std::size_t>(kind - 1)].picture;
    for (int frame = 0; frame < 3; ++frame) Paste(sheet, Runner(kind, frame, p.w, p.h), p.x + p.w * frame, p.y);
  }
  for (int frame = 0; frame < 5; ++frame) Paste(sheet, Burst(frame), kBurstX + kBurstStride * frame, kBurstY);
  Paste(sheet, RulesPicture(backdrop), kRulesPicture.x, kRulesPicture.y);
  toolkit::HardenAlpha(sheet);
  return sheet;
}

}  // namespace gallery_art
