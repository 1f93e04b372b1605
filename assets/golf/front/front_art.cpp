/*
 * Supplies the shared drawing pieces and turns finished drawings into picture records. The pieces
 * paint in screen coordinates on a transparent canvas from Screen; Crop then cuts out a rectangle
 * and stores its corner as the record's position, so a picture lands where it was drawn.
 * PressedButton takes one button down that whole path, while Background keeps the full screen.
 */
#include "front_art.h"

#include "toolkit/draw/effects.h"

namespace teevale2_art::front {

using toolkit::Canvas;
using toolkit::Rgb;
using toolkit::Rgba;
using toolkit::RgbaImage;
using toolkit::TextStyle;

Rgba A(Rgb c, int alpha) { return Rgba{c.r, c.g, c.b, static_cast<std::uint8_t>(alpha)}; }

Canvas Screen() {
  Canvas c(240, 320, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  return c;
}

void Panel(Canvas& c, Rect r, Rgb fill) {
  // The second fill is inset by one with a radius one smaller, which leaves a one-pixel rule round
  // the panel.
  c.FillRoundedRect(r.x, r.y, r.w, r.h, 5, A(kRule));
  c.FillRoundedRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, 4, A(fill));
}

void TitleBand(Canvas& c, Rect r, const std::string& title) {
  c.FillRoundedRect(r.x, r.y, r.w, r.h, 5, A(kBandDark));
  c.FillRoundedRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, 4, toolkit::Paint::Vertical(r.y, r.y + r.h, A(kBand), A(kBandDark)));
  // The half in y + 1.5 centres the line on a pixel row, so it fills one row rather than
  // straddling two.
  c.DrawLine({r.x + 4.0, r.y + 1.5}, {r.x + r.w - 4.0, r.y + 1.5}, {A(toolkit::Shade(kBand, 0.3)), 1});
  if (title.empty()) return;
  TextStyle style{.font = toolkit::Font::kSerifBold, .pixelSize = 17, .color = A(kGold), .shadow = A(Rgb{8, 24, 12})};
  const double top = r.y + (r.h - c.MeasureText(title, style).height()) / 2.0;
  c.DrawText(title, r.x + r.w / 2.0, top, style, toolkit::Align::kCenter);
}

void Button(Canvas& c, Rect r, const std::string& label, bool pressed, double size) {
  const Rgb base = pressed ? kGold : kGreenButton;
  c.FillRoundedRect(r.x, r.y, r.w, r.h, 4, A(pressed ? kGoldDark : kBandDark));
  c.FillRoundedRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, 3, A(base));
  if (!pressed) c.DrawLine({r.x + 4.0, r.y + 2.5}, {r.x + r.w - 4.0, r.y + 2.5}, {A(toolkit::Shade(base, 0.35)), 1});
  TextStyle style{.font = toolkit::Font::kSansBold, .pixelSize = size, .color = A(pressed ? kInk : kWhite)};
  // Text 16 high in a button 28 high gets 6 pixels above it, or 7 when pressed, so the label sinks
  // by one.
  const double top = r.y + (r.h - c.MeasureText(label, style).height()) / 2.0 + (pressed ? 1 : 0);
  c.DrawText(label, r.x + r.w / 2.0, top, style, toolkit::Align::kCenter);
}

void Label(Canvas& c, const std::string& text, double x, double top, double size, toolkit::Align align, Rgb colour,
           bool bold) {
  TextStyle style{.font = bold ? toolkit::Font::kSansBold : toolkit::Font::kSans, .pixelSize = size, .color = A(colour)};
  c.DrawText(text, x, top, style, align);
}

PackPicture Crop(const std::string& name, const RgbaImage& screen, Rect r) {
  RgbaImage part(r.w, r.h, toolkit::kTransparent);
  for (int y = 0; y < r.h; ++y) {
    // There is no clipping here, so r has to lie inside the screen drawing.
    for (int x = 0; x < r.w; ++x) part.at(x, y) = screen.at(r.x + x, r.y + y);
  }
  toolkit::HardenAlpha(part);
  return {name, r.x, r.y, part};
}

PackPicture Background(const std::string& name, const RgbaImage& screen, bool dither) {
  // HardenAlpha changes its argument, so it is given a copy.
  RgbaImage image = screen;
  toolkit::HardenAlpha(image);
  return {name, 0, 0, image, true, dither};
}

PackPicture PressedButton(const std::string& name, Rect r, const std::string& label, double size) {
  Canvas c = Screen();
  Button(c, r, label, true, size);
  return Crop(name, c.ToImage(), r);
}

std::vector<PackPicture> FrontPictures() {
  std::vector<PackPicture> out;
  // The four functions run in the order listed, which is also the order of the records.
  for (auto pictures : {TitlePictures(), SetupPictures(), PlayerDialogPictures(), CourseSelectPictures()}) {
    out.insert(out.end(), pictures.begin(), pictures.end());
  }
  return out;
}

}  // namespace teevale2_art::front
