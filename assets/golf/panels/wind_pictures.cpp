// The wind box in the top-left corner with its 48 arrows (six strengths by eight world
// directions), and the slope grid's switch below it.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "panel_art.h"
#include "toolkit/draw/effects.h"

namespace panel_art {

namespace {

using toolkit::Align;
using toolkit::Canvas;
using toolkit::Point;
using toolkit::Rgb;
using toolkit::RgbaImage;

// The box at (2, 2), 40 x 50; the arrows are 32 x 32 and drawn 14 rows below their own
// place, (6, 2), so they fill the box under its title.
constexpr int kBoxX = 2, kBoxY = 2, kBoxW = 40, kBoxH = 50;
constexpr int kArrowX = 6, kArrowY = 2, kArrowSize = 32;
constexpr int kArrowDrop = 14;
constexpr double kPi2 = 2 * 3.14159265358979;

RgbaImage WindBox() {
  Canvas c(kBoxW, kBoxH, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRoundedRect(0, 0, kBoxW, kBoxH, 4, A(Rgb{24, 58, 38}));
  Rim(c, 0, 0, kBoxW, kBoxH, 4);
  Letter(c, "WIND", kBoxW / 2.0, 1, 9, kGold, Align::kCenter, true);
  // A compass ring under the arrow, north (+z, up the hole map) marked in gold.
  const double cx = kArrowX - kBoxX + kArrowSize / 2.0, cy = kArrowY + kArrowDrop - kBoxY + kArrowSize / 2.0;
  c.SetEdges(toolkit::Edges::kSmooth);
  c.FillEllipse(cx, cy, 15, 15, A(Rgb{16, 42, 28}));
  c.StrokeEllipse(cx, cy, 14.5, 14.5, {A(Rgb{70, 110, 80}), 1});
  c.SetEdges(toolkit::Edges::kCrisp);
  for (int k = 0; k < 4; ++k) {
    const double a = k * kPi2 / 4;
    const double s = std::sin(a), co = -std::cos(a);
    c.DrawLine({cx + s * 11, cy + co * 11}, {cx + s * 15, cy + co * 15}, {A(k == 0 ? kGold : Rgb{110, 150, 116}), k == 0 ? 2.0 : 1.0});
  }
  return c.ToImage();
}

// The arrow of a strength level (0 the calmest) pointing the way of world direction
// `degrees` (0 = +z, up the map; 90 = +x, right).
RgbaImage Arrow(int level, int degrees) {
  Canvas c(kArrowSize, kArrowSize, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kSmooth);
  const Rgb colours[6] = {{190, 214, 226}, {236, 240, 170}, {250, 216, 96}, {250, 164, 60}, {238, 104, 44}, {222, 44, 40}};
  const double a = degrees * kPi2 / 360;
  const double ux = std::sin(a), uy = -std::cos(a);  // along the arrow
  const double px = -uy, py = ux;                    // across it
  const double length = 12 + 3.2 * level, shaft = 1.2 + 0.45 * level, head = 3.5 + 0.7 * level;
  const double headLength = 5 + 0.8 * level;
  const double cx = kArrowSize / 2.0, cy = kArrowSize / 2.0;
  const Point tail{cx - ux * length / 2, cy - uy * length / 2};
  const Point tip{cx + ux * length / 2, cy + uy * length / 2};
  const Point base{tip.x - ux * headLength, tip.y - uy * headLength};
  c.FillPolygon(std::vector<Point>{{tail.x + px * shaft, tail.y + py * shaft}, {base.x + px * shaft, base.y + py * shaft},
                                   {base.x - px * shaft, base.y - py * shaft}, {tail.x - px * shaft, tail.y - py * shaft}},
                A(colours[level]));
  c.FillPolygon(std::vector<Point>{tip, {base.x + px * head, base.y + py * head}, {base.x - px * head, base.y - py * head}},
                A(colours[level]));
  RgbaImage image = c.ToImage();
  toolkit::HardenAlpha(image);
  toolkit::AddOutline(image, A(kOutline));
  return image;
}

// The grid switch: lit while the grid is on ("grid_off.txr", the press turns it off),
// plain while it is off ("grid_on.txr").
constexpr int kGridX = 2, kGridY = 56, kGridW = 40, kGridH = 16;

RgbaImage GridSwitch(bool lit) {
  Canvas c(kGridW - 2, kGridH - 2, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  const int w = kGridW - 2, h = kGridH - 2;
  if (lit) {
    c.FillRoundedRect(0, 0, w, h, 3, A(kGoldShade));
    c.FillRoundedRect(1, 0, w - 2, h - 1, 2, A(kLit));
  } else {
    ButtonFace(c, 0, 0, w, h);
  }
  // A little net of lines, then the word.
  const toolkit::Rgba net = A(lit ? Rgb{60, 96, 40} : Rgb{170, 230, 210});
  for (int i = 0; i < 3; ++i) {
    c.DrawLine({3.0 + 4 * i + 0.5, 3}, {3.0 + 4 * i + 0.5, 12}, {net, 1});
    c.DrawLine({3, 3.0 + 4 * i + 0.5}, {12, 3.0 + 4 * i + 0.5}, {net, 1});
  }
  toolkit::TextStyle style{.font = toolkit::Font::kSansCondensedBold, .pixelSize = 9,
                           .color = A(lit ? Rgb{40, 36, 20} : kLetter)};
  c.DrawText("GRID", 25, 1, style, Align::kCenter);
  return c.ToImage();
}

}  // namespace

std::vector<PackPicture> WindPictures() {
  std::vector<PackPicture> out;
  out.push_back({"wind.txr", kBoxX, kBoxY, WindBox()});
  for (int level = 0; level < 6; ++level) {
    for (int d = 0; d < 8; ++d) {
      char name[12];
      std::snprintf(name, sizeof name, "w%c00%02d.txr", level == 0 ? 'x' : static_cast<char>('0' + level), d);
      // Arrow d shows the wind blowing toward (360 - 45 d) degrees.
      out.push_back({name, kArrowX, kArrowY, Arrow(level, (360 - 45 * d) % 360)});
    }
  }
  return out;
}

std::vector<PackPicture> GridPictures() {
  std::vector<PackPicture> out;
  out.push_back({"grid_back.txr", kGridX, kGridY, Back(kGridW, kGridH, 4)});
  out.push_back({"grid_off.txr", kGridX + 1, kGridY + 1, GridSwitch(true)});
  out.push_back({"grid_on.txr", kGridX + 1, kGridY + 1, GridSwitch(false)});
  return out;
}

}  // namespace panel_art
