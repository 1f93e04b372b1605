#include "shell_pictures.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "toolkit/draw/canvas.h"
#include "toolkit/draw/effects.h"

namespace teevale2_art {

namespace {

using toolkit::Align;
using toolkit::Canvas;
using toolkit::Font;
using toolkit::Paint;
using toolkit::Rgb;
using toolkit::Rgba;
using toolkit::RgbaImage;
using toolkit::TextStyle;

constexpr Rgb kSkyTop{70, 130, 205};
constexpr Rgb kSkyLow{178, 214, 240};
constexpr Rgb kFarHill{96, 150, 92};
constexpr Rgb kNearHill{62, 128, 58};
constexpr Rgb kFairway{112, 178, 72};
constexpr Rgb kFairwayDark{88, 156, 58};
constexpr Rgb kGreen{138, 204, 96};
constexpr Rgb kSand{226, 206, 150};
constexpr Rgb kBoxDark{18, 52, 34};
constexpr Rgb kFrameGold{232, 196, 96};
constexpr Rgb kFrameShade{120, 92, 30};
constexpr Rgb kButtonUp{46, 120, 64};
constexpr Rgb kButtonDown{230, 196, 88};
constexpr Rgb kInk{49, 49, 49};
constexpr Rgb kWhite{244, 244, 240};

Rgba A(Rgb c, int alpha = 255) { return Rgba{c.r, c.g, c.b, static_cast<std::uint8_t>(alpha)}; }

// The front end's backdrop: sky, far hills, a fairway running to a green with its flag.
RgbaImage Backdrop() {
  Canvas c(240, 320, A(kSkyTop));
  c.SetEdges(toolkit::Edges::kSmooth);
  c.FillRect(0, 0, 240, 170, Paint::Vertical(0, 170, A(kSkyTop), A(kSkyLow)));
  // A few soft clouds.
  for (auto [x, y, r] : {std::tuple{40.0, 40.0, 14.0}, {58.0, 36.0, 18.0}, {78.0, 42.0, 12.0},
                         {170.0, 70.0, 12.0}, {186.0, 64.0, 16.0}, {204.0, 71.0, 11.0}}) {
    c.FillEllipse(x, y, r * 1.4, r, A(kWhite, 220));
  }
  std::vector<toolkit::Point> far;
  for (int x = 0; x <= 240; x += 8) far.push_back({double(x), 150 - 14 * std::sin(x / 38.0) - 6 * std::sin(x / 13.0)});
  far.push_back({240, 320});
  far.push_back({0, 320});
  c.FillPolygon(far, A(kFarHill));
  std::vector<toolkit::Point> near;
  for (int x = 0; x <= 240; x += 8) near.push_back({double(x), 182 + 10 * std::sin(x / 29.0 + 1.3)});
  near.push_back({240, 320});
  near.push_back({0, 320});
  c.FillPolygon(near, A(kNearHill));
  // The fairway narrows into the distance, mown in stripes.
  for (int i = 0; i < 8; ++i) {
    double t0 = i / 8.0;
    double t1 = (i + 1) / 8.0;
    auto edge = [](double t, double side) { return 120 + side * (18 + 150 * t * t); };
    double y0 = 196 + 124 * t0 * t0;
    double y1 = 196 + 124 * t1 * t1;
    std::vector<toolkit::Point> band{{edge(t0, -1), y0}, {edge(t0, 1), y0}, {edge(t1, 1), y1}, {edge(t1, -1), y1}};
    c.FillPolygon(band, A(i % 2 ? kFairway : kFairwayDark));
  }
  c.FillEllipse(120, 194, 30, 7, A(kGreen));
  c.FillEllipse(78, 236, 16, 5, A(kSand));
  c.FillEllipse(170, 266, 20, 6, A(kSand));
  c.SetEdges(toolkit::Edges::kCrisp);
  c.DrawLine({126, 170}, {126, 194}, {A(kWhite), 1});
  c.FillPolygon(std::vector<toolkit::Point>{{127, 170}, {137, 174}, {127, 178}}, A(Rgb{220, 40, 40}));
  return c.ToImage();
}

// A message box's back: dark and opaque, so that half-blended over the game it darkens
// what lies under it and the light text reads.
RgbaImage BoxBack(int w, int h) {
  Canvas c(w, h, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRoundedRect(0, 0, w, h, 5, A(kBoxDark));
  return c.ToImage();
}

// Its frame: a two-pixel gold ring, clear inside.
RgbaImage BoxFrame(int w, int h) {
  Canvas c(w, h, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  c.StrokeRoundedRect(0.5, 0.5, w - 1, h - 1, 5, {A(kFrameShade), 1});
  c.StrokeRoundedRect(1.5, 1.5, w - 3, h - 3, 4, {A(kFrameGold), 1});
  return c.ToImage();
}

RgbaImage Button(const std::string& label, bool pressed) {
  Canvas c(60, 22, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  Rgb base = pressed ? kButtonDown : kButtonUp;
  c.FillRoundedRect(0, 0, 60, 22, 4, A(kFrameShade));
  c.FillRoundedRect(1, 1, 58, 20, 3, A(base));
  if (!pressed) c.DrawLine({4, 2}, {56, 2}, {A(toolkit::Shade(base, 0.35)), 1});
  TextStyle style{.font = Font::kSansBold, .pixelSize = 13, .color = A(pressed ? kInk : kWhite)};
  c.DrawText(label, 30, pressed ? 4 : 3, style, Align::kCenter);
  return c.ToImage();
}

// The About box's art: the name, a ball resting by the cup, and the credits.
RgbaImage AboutArt() {
  int w = kLargeBoxW - 16;
  int h = kLargeBoxH - 16;
  Canvas c(w, h, toolkit::kTransparent);
  // An opaque panel, so that only the box's rim lets the screen behind show through.
  c.SetEdges(toolkit::Edges::kSmooth);
  c.FillRoundedRect(0, 0, w, h, 4, Paint::Vertical(0, h, A(Rgb{24, 70, 44}), A(kBoxDark)));
  c.SetEdges(toolkit::Edges::kCrisp);
  TextStyle title{.font = Font::kSerifBold, .pixelSize = 30, .color = A(kFrameGold), .shadow = A(Rgb{0, 0, 0})};
  c.DrawText("Teevale2", w / 2.0, 6, title, Align::kCenter);
  c.SetEdges(toolkit::Edges::kSmooth);
  c.FillEllipse(w / 2.0, 100, 70, 22, A(kGreen));
  c.FillEllipse(w / 2.0 + 18, 102, 9, 3.5, A(Rgb{20, 30, 20}));
  c.FillShadedEllipse(w / 2.0 - 14, 92, 7, 7, kWhite);
  c.SetEdges(toolkit::Edges::kCrisp);
  c.DrawLine({w / 2.0 + 18, 60}, {w / 2.0 + 18, 101}, {A(kWhite), 1});
  c.FillPolygon(std::vector<toolkit::Point>{{w / 2.0 + 19, 60}, {w / 2.0 + 36, 66}, {w / 2.0 + 19, 72}},
                A(Rgb{220, 40, 40}));
  TextStyle line{.font = Font::kSans, .pixelSize = 12, .color = A(kWhite)};
  c.DrawText("Golf in 3-D for the handheld", w / 2.0, 130, line, Align::kCenter);
  c.DrawText("Version 1.0", w / 2.0, 146, line, Align::kCenter);
  c.DrawText("Kettlewick Games", w / 2.0, 162, line, Align::kCenter);
  return c.ToImage();
}

// Ten digits 0..9 of w x h each, left to right, their ink (outline included) starting on
// the cell's top row: the round's status strip sets its second line of figures 10 rows
// above the foot of the screen, so a digit must end within 10 rows of its top.
RgbaImage DigitStrip(int w, int h, double size, Rgb colour, bool outline) {
  Canvas c(w * 10, h + 10, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  TextStyle style{.font = Font::kSansBold, .pixelSize = size, .color = A(colour)};
  for (int d = 0; d < 10; ++d) {
    c.DrawText(std::string(1, static_cast<char>('0' + d)), d * w + w / 2.0, 1, style, Align::kCenter);
  }
  RgbaImage drawn = c.ToImage();
  toolkit::HardenAlpha(drawn);
  if (outline) toolkit::AddOutline(drawn, A(Rgb{16, 24, 16}));
  int top = 0;
  while (top < drawn.height - 1) {
    bool ink = false;
    for (int x = 0; x < drawn.width && !ink; ++x) ink = drawn.at(x, top).a >= 128;
    if (ink) break;
    ++top;
  }
  RgbaImage image(w * 10, h, toolkit::kTransparent);
  for (int y = 0; y < h && top + y < drawn.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.at(x, y) = drawn.at(x, top + y);
  }
  return image;
}

// The small digits (the club panel's carry and number): at 6 x 9 a drawn typeface turns
// to mush, so these are set by hand, 5 x 8, one pixel apart in their cells.
RgbaImage SmallDigitStrip() {
  static const char* const kGlyphs[10][8] = {
      {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#", ".###."},
      {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "#####"},
      {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
      {".###.", "#...#", "....#", "..##.", "....#", "....#", "#...#", ".###."},
      {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "...#."},
      {"#####", "#....", "#....", "####.", "....#", "....#", "#...#", ".###."},
      {".###.", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###."},
      {"#####", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#..."},
      {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},
      {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", ".###."},
  };
  RgbaImage image(6 * 10, 9, toolkit::kTransparent);
  for (int d = 0; d < 10; ++d) {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 5; ++x) {
        if (kGlyphs[d][y][x] == '#') image.at(d * 6 + x, y) = A(kWhite);
      }
    }
  }
  return image;
}

// A digit's placeholder: a short dash, clear of its neighbours so that a row of them
// reads as one dash per digit.
RgbaImage Dash(int w, int h) {
  Canvas c(w, h, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRect(3, h / 2.0 - 1, w - 6, 2, A(kWhite));
  c.StrokeRect(2.5, h / 2.0 - 1.5, w - 5, 3, {A(Rgb{16, 24, 16}), 1});
  return c.ToImage();
}

}  // namespace

RgbaImage Icon() {
  Canvas c(32, 32, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kSmooth);
  c.FillEllipse(16, 26, 14, 5, A(kGreen));
  c.SetEdges(toolkit::Edges::kCrisp);
  c.DrawLine({21.5, 3}, {21.5, 26}, {A(kWhite), 1});
  c.FillPolygon(std::vector<toolkit::Point>{{22, 3}, {31, 7}, {22, 11}}, A(Rgb{220, 40, 40}));
  c.SetEdges(toolkit::Edges::kSmooth);
  c.FillShadedEllipse(11, 20, 6, 6, kWhite);
  RgbaImage image = c.ToImage();
  toolkit::HardenAlpha(image);
  return image;
}

std::vector<PackPicture> ShellPictures() {
  std::vector<PackPicture> out;
  out.push_back({"etc_back.txr", 0, 0, Backdrop(), false, true});
  out.push_back({"small_msg_back.txr", kSmallBoxX, kSmallBoxY, BoxBack(kSmallBoxW, kSmallBoxH)});
  out.push_back({"small_msg_frm.txr", kSmallBoxX, kSmallBoxY, BoxFrame(kSmallBoxW, kSmallBoxH)});
  out.push_back({"medium_msg_back.txr", kMediumBoxX, kMediumBoxY, BoxBack(kMediumBoxW, kMediumBoxH)});
  out.push_back({"medium_msg_frame.txr", kMediumBoxX, kMediumBoxY, BoxFrame(kMediumBoxW, kMediumBoxH)});
  int buttonY = kMediumBoxY + kMediumBoxH - 30;
  out.push_back({"b_ok_off.txr", 90, buttonY, Button("OK", false)});
  out.push_back({"b_ok_on.txr", 90, buttonY, Button("OK", true)});
  out.push_back({"b_yes_off.txr", 40, buttonY, Button("Yes", false)});
  out.push_back({"b_yes_on.txr", 40, buttonY, Button("Yes", true)});
  out.push_back({"b_no_off.txr", 140, buttonY, Button("No", false)});
  out.push_back({"b_no_on.txr", 140, buttonY, Button("No", true)});
  out.push_back({"large_msg_back.txr", kLargeBoxX, kLargeBoxY, BoxBack(kLargeBoxW, kLargeBoxH)});
  out.push_back({"large_msg_frame.txr", kLargeBoxX, kLargeBoxY, BoxFrame(kLargeBoxW, kLargeBoxH)});
  out.push_back({"about.txr", kLargeBoxX + 8, kLargeBoxY + 8, AboutArt()});
  out.push_back({"num_w.txr", 0, 0, DigitStrip(10, 10, 11, kWhite, true)});
  // The yellow digits are a pixel narrower, so that on the status strip the yards to the pin
  // stand clear of the hole's length beside them.
  out.push_back({"num_y.txr", 0, 0, DigitStrip(9, 10, 11, Rgb{250, 214, 64}, true)});
  out.push_back({"num_small.txr", 0, 0, SmallDigitStrip()});
  out.push_back({"lettnum.txr", 0, 0, Dash(10, 10)});
  return out;
}

}  // namespace teevale2_art
