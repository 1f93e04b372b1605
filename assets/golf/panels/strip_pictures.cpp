// The status strip along the foot of the view (portrait and landscape), the lie icons,
// and the club panel in the bottom right corner with its group popup.
#include <algorithm>
#include <cmath>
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

// Lettering set on a baseline rather than a top, to line up with the digit pictures.
void Caption(Canvas& c, const std::string& text, double x, double baseline, Align align, Rgb colour = kGold,
             double size = 9) {
  toolkit::TextStyle style{.font = toolkit::Font::kSansCondensedBold, .pixelSize = size, .color = A(colour),
                           .shadow = A(kOutline)};
  const double ascent = c.MeasureText(text, style).ascent;
  c.DrawText(text, x, std::round(baseline - ascent), style, align);
}

// Where the strip's captions go: the figures' places (as the status panel draws them,
// before the landscape mapping moves them), and the strip's own place.
struct StripLayout {
  int x, y, w;      // the strip
  int hole, par;    // first row's figures (x), at y 297
  int pin, length;  // second row's (x), at y 310
  int stroke;
};
constexpr StripLayout kPortrait{0, 290, 188, 91, 176, 57, 89, 168};
constexpr StripLayout kLandscape{0, 210, 267, 108, 240, 60, 92, 232};

RgbaImage StripFrame(const StripLayout& s) {
  Canvas c(s.w, 30, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  Rim(c, 0, 0, s.w, 30, 4, {.below = true, .left = true});
  // The hole's length stands under the hole's number: one well holds both, so that it
  // reads as the hole's yards, and the figure left of it, after PIN, as the yards to go.
  const int column = std::min(s.hole, s.length) - 2;
  Well(c, column, 4, s.length + 44 - column, 25);
  // Digits are 10 rows: the first row's from 7, the second's from 20 (strip rows).
  const double first = 16, second = 29;
  Caption(c, "HOLE", column - 2, first, Align::kRight);
  Caption(c, "PAR", s.par - 3, first, Align::kRight);
  Caption(c, "PIN", s.pin - 3, second, Align::kRight);
  Caption(c, "yd", s.length + 31, second, Align::kLeft, kLetter);
  Caption(c, "SHOT", s.stroke - 3, second, Align::kRight);
  return c.ToImage();
}

// A lie icon: the ground under the ball in a small rounded tile, the ball on it.
RgbaImage LieIcon(int kind) {
  constexpr int n = 26;
  Canvas c(n, n, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  const Rgb grounds[5] = {{52, 104, 40}, {104, 176, 70}, {40, 96, 184}, {140, 210, 100}, {224, 202, 140}};
  c.FillRoundedRect(0, 0, n, n, 4, A(grounds[kind]));
  switch (kind) {
    case 0:  // rough: tufts of long grass
      for (int i = 0; i < 7; ++i) {
        const double x = 3 + (i * 11) % 21, y = 8 + (i * 7) % 14;
        c.DrawLine({x, y}, {x - 2, y - 5}, {A(Rgb{26, 66, 24}), 1});
        c.DrawLine({x + 1, y}, {x + 2, y - 6}, {A(Rgb{96, 150, 60}), 1});
      }
      break;
    case 1:  // fairway: mown stripes
      for (int x = 0; x < n; x += 8) c.FillRect(x, 0, 4, n, A(Rgb{124, 196, 84}));
      break;
    case 2:  // water: ripples
      for (int y = 6; y < n; y += 6) {
        for (int x = 2; x < n - 4; x += 8) {
          c.DrawLine({x + 0.0, y + 0.5}, {x + 3.0, y - 1.5}, {A(Rgb{200, 230, 250}), 1});
          c.DrawLine({x + 3.0, y - 1.5}, {x + 6.0, y + 0.5}, {A(Rgb{200, 230, 250}), 1});
        }
      }
      break;
    case 3:  // green: the cup and its flag
      c.FillEllipse(17, 20, 3.5, 1.5, A(Rgb{20, 40, 20}));
      c.DrawLine({17.5, 4}, {17.5, 20}, {A(kLetter), 1});
      c.FillPolygon(std::vector<Point>{{18, 4}, {24, 6.5}, {18, 9}}, A(Rgb{220, 40, 40}));
      break;
    default:  // bunker: rake lines in the sand
      for (int y = 5; y < n; y += 5) c.DrawLine({3, y + 0.5}, {n - 3.0, y + 0.5}, {A(Rgb{196, 170, 110}), 1});
      break;
  }
  // The ball, in the water half sunk.
  const double by = kind == 2 ? 17 : 18;
  c.FillEllipse(9, by, 3.5, 3.5, A(Rgb{250, 250, 250}));
  c.FillEllipse(9.5, by + 1.5, 2, 1.5, A(Rgb{200, 200, 200}));
  if (kind == 2) c.FillRect(4, by + 1, 11, 3, A(grounds[2]));
  c.StrokeRoundedRect(0.5, 0.5, n - 1, n - 1, 4, {A(kGold), 1});
  return c.ToImage();
}

// The club panel: 51 x 42 at (189, 278). The carry's digits lie at (194, 293), the club's
// number at (224, 283), the next-club button at (191, 305).
constexpr int kClubX = 189, kClubY = 278, kClubW = 51, kClubH = 42;
constexpr int kNextX = 191, kNextY = 305, kNextW = 47, kNextH = 14;

RgbaImage GroupPicture(int group) {
  Canvas c(kClubW, kClubH, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRoundedRect(0, 0, kClubW, kClubH + 6, 4, A(Rgb{24, 58, 38}));
  Rim(c, 0, 0, kClubW, kClubH, 4, {.below = true});
  const char* names[4] = {"WOOD", "IRON", "WEDGE", "PUTTER"};
  Caption(c, names[group], 3, 12, Align::kLeft, kGold, group < 2 ? 8 : 9);
  DropMark(c, kClubW - 9, 7, kGold);
  // The club's number (woods and irons) sits in a badge.
  if (group < 2) c.FillEllipse(224 - kClubX + 2.5, 283 - kClubY + 4, 5.5, 5.5, A(kFace));
  // The carry in a well, then its unit.
  Well(c, 194 - kClubX - 2, 293 - kClubY - 2, 34, 12);
  Caption(c, "yd", 194 - kClubX + 22, 293 - kClubY + 8, Align::kLeft, kLetter);
  // The next-club button: dim for the putter, which has no other club.
  const int x = kNextX - kClubX, y = kNextY - kClubY;
  if (group == 3) {
    c.FillRoundedRect(x, y, kNextW, kNextH - 1, 3, A(kFaceDark));
    Caption(c, "NEXT", x + kNextW / 2.0, y + 10, Align::kCenter, Rgb{90, 120, 96});
  } else {
    ButtonFace(c, x, y, kNextW, kNextH - 1);
    Caption(c, "NEXT", x + kNextW / 2.0 - 3, y + 10, Align::kCenter, kLetter);
    c.FillPolygon(std::vector<Point>{{x + 35.0, y + 3.0}, {x + 39.0, y + 6.5}, {x + 35.0, y + 10.0}}, A(kGold));
  }
  return c.ToImage();
}

// The next-club button's rectangle (a hit area; its look is part of the group pictures).
RgbaImage NextButton() {
  Canvas c(kNextW, kNextH, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  ButtonFace(c, 0, 0, kNextW, kNextH - 1);
  return c.ToImage();
}

// A club's head on its shaft, in a box of about 24 x 22 with its top-left at (x, y).
void ClubHead(Canvas& c, int group, double x, double y) {
  const toolkit::Rgba shaft = A(Rgb{200, 204, 210});
  const toolkit::Rgba steel = A(Rgb{214, 220, 228});
  const toolkit::Rgba steelDark = A(Rgb{120, 128, 140});
  c.SetEdges(toolkit::Edges::kSmooth);
  switch (group) {
    case 3:  // putter: an upright shaft on a flat blade
      c.DrawLine({x + 16, y}, {x + 14, y + 17}, {shaft, 1.5});
      c.FillRoundedRect(x + 3, y + 16, 16, 5, 1.5, steel);
      c.DrawLine({x + 4, y + 20.5}, {x + 18, y + 20.5}, {steelDark, 1});
      break;
    case 2:  // wedge: a short shaft and a deep blade laid well back
      c.DrawLine({x + 17, y + 2}, {x + 13, y + 13}, {shaft, 1.5});
      c.FillPolygon(std::vector<Point>{{x + 10, y + 11}, {x + 15, y + 12}, {x + 12, y + 21}, {x + 1, y + 21}, {x + 1, y + 15}},
                    steel);
      for (int g = 0; g < 3; ++g) c.DrawLine({x + 3, y + 16.5 + 1.5 * g}, {x + 11, y + 16.5 + 1.5 * g}, {steelDark, 0.8});
      break;
    case 1:  // iron: a long shaft and a slim blade
      c.DrawLine({x + 21, y}, {x + 14, y + 16}, {shaft, 1.5});
      c.FillPolygon(std::vector<Point>{{x + 13, y + 15}, {x + 16, y + 16}, {x + 15, y + 21}, {x + 3, y + 21}, {x + 3, y + 18}},
                    steel);
      c.DrawLine({x + 4, y + 20.5}, {x + 14, y + 20.5}, {steelDark, 1});
      break;
    default:  // wood: a big round head
      c.DrawLine({x + 20, y}, {x + 15, y + 12}, {shaft, 1.5});
      c.FillEllipse(x + 10, y + 16, 9, 5.5, A(Rgb{92, 52, 28}));
      c.FillEllipse(x + 8, y + 14.5, 5, 2, A(Rgb{150, 96, 56}));
      c.DrawLine({x + 2, y + 18}, {x + 18, y + 19}, {steelDark, 1});
      break;
  }
  c.SetEdges(toolkit::Edges::kCrisp);
}

// The group popup, four columns of 41 from the left: putter, wedge, iron, wood.
constexpr int kPopupX = 76, kPopupY = 232, kPopupW = 160, kPopupH = 44;

RgbaImage ClubMenu() {
  Canvas c(kPopupW, kPopupH, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRoundedRect(0, 0, kPopupW, kPopupH, 4, A(Rgb{24, 58, 38}));
  const char* names[4] = {"PUTTER", "WEDGE", "IRON", "WOOD"};
  const int column = kPopupW / 4 + 1;
  for (int j = 0; j < 4; ++j) {
    const int x = j * column;
    const int w = (j == 3 ? kPopupW : x + column) - x;
    ButtonFace(c, x + 2, 2, w - 3, kPopupH - 4);
    ClubHead(c, 3 - j, x + (w - 24) / 2.0 + 1, 5);
    Caption(c, names[j], x + w / 2.0, kPopupH - 5, Align::kCenter, kLetter, 8);
  }
  Rim(c, 0, 0, kPopupW, kPopupH, 4);
  RgbaImage image = c.ToImage();
  toolkit::HardenAlpha(image);
  return image;
}

}  // namespace

std::vector<PackPicture> StatusPictures() {
  std::vector<PackPicture> out;
  out.push_back({"d_menu_back.txr", kPortrait.x, kPortrait.y, Back(kPortrait.w, 30, 4, {.below = true, .left = true})});
  out.push_back({"d_menu_frame.txr", kPortrait.x, kPortrait.y, StripFrame(kPortrait)});
  out.push_back({"d_menu_land_back.txr", kLandscape.x, kLandscape.y, Back(kLandscape.w, 30, 4, {.below = true, .left = true})});
  out.push_back({"d_menu_land_frame.txr", kLandscape.x, kLandscape.y, StripFrame(kLandscape)});
  const char* lies[5] = {"b_rough.txr", "b_fairway.txr", "b_water.txr", "b_green.txr", "b_bunker.txr"};
  for (int kind = 0; kind < 5; ++kind) out.push_back({lies[kind], 3, 292, LieIcon(kind)});
  return out;
}

std::vector<PackPicture> ClubPictures() {
  std::vector<PackPicture> out;
  const char* groups[4] = {"wood.txr", "iron.txr", "wedge.txr", "putter.txr"};
  for (int g = 0; g < 4; ++g) out.push_back({groups[g], kClubX, kClubY, GroupPicture(g)});
  out.push_back({"nputter.txr", kNextX, kNextY, NextButton()});
  out.push_back({"club_menu.txr", kPopupX, kPopupY, ClubMenu()});
  return out;
}

}  // namespace panel_art
