/*
 * Draws the shared look of the record screens onto a canvas, in whole pixels with crisp edges.
 * Sheet makes the 240 x 320 canvas and puts the band on it through TitleBand, and the other
 * helpers then paint over that canvas, so later calls cover earlier ones. Button runs ButtonFace
 * on a canvas of its own, which keeps a separate button picture identical in shape to one painted
 * into a screen.
 */
#include "record_card.h"

#include <cmath>

#include "toolkit/draw/effects.h"
#include "toolkit/image/color.h"

namespace teevale2_art::card {

using toolkit::Align;
using toolkit::Canvas;
using toolkit::Font;
using toolkit::Paint;
using toolkit::Rgb;
using toolkit::Rgba;
using toolkit::TextStyle;

// The cast keeps only the low eight bits, so alpha must lie in 0 to 255; 256 would come out as 0.
Rgba A(Rgb c, int alpha) { return Rgba{c.r, c.g, c.b, static_cast<std::uint8_t>(alpha)}; }

void TitleBand(Canvas& c, int x, int top, int band, const std::string& title) {
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRoundedRect(x, top, kBandWidth, band, 5, Paint::Vertical(top, top + band, A(kBand), A(kBandDark)));
  c.DrawLine({x + 6.0, top + band - 2.5}, {x + kBandWidth - 6.0, top + band - 2.5}, {A(kGoldDark), 1});
  TextStyle style{.font = Font::kSerifBold, .pixelSize = band >= 26 ? 18.0 : 16.0, .color = A(kGold),
                  .shadow = A(Rgb{8, 30, 16})};
  // The 16-pixel title of a band under 26 high sits one pixel nearer the top.
  c.DrawText(title, x + kBandWidth / 2.0, top + (band >= 26 ? 2 : 1), style, Align::kCenter);
}

Canvas Sheet(int top, int bottom, const std::string& title, int band) {
  Canvas c(240, 320, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  // A soft shadow to the right and below, then the sheet with a gold rim.
  c.FillRoundedRect(6, top + 2, 230, bottom - top, 8, A(Rgb{20, 40, 24}));
  c.FillRoundedRect(4, top, 230, bottom - top, 8, A(kGoldDark));
  c.FillRoundedRect(5, top + 1, 228, bottom - top - 2, 7, A(kCream));
  TitleBand(c, kBandX, top + 3, band, title);
  return c;
}

void Panel(Canvas& c, int x, int y, int w, int h) {
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRect(x, y, w, h, A(kPaper));
  // The half-pixel inset centres the line on the outermost pixels, so the rule stays inside w x h.
  c.StrokeRect(x + 0.5, y + 0.5, w - 1, h - 1, {A(kRule), 1});
}

void Stripes(Canvas& c, int x, int w, int top, int pitch, int count) {
  for (int row = 0; row < count; ++row) {
    // Only odd rows are tinted, counting from 0, and one pixel is left free at each side for the
    // panel's rule.
    if (row % 2 == 1) c.FillRect(x + 1, top + row * pitch, w - 2, pitch, A(kStripe));
  }
}

void Label(Canvas& c, const std::string& text, double x, double y, Align align, bool bold) {
  TextStyle style{.font = bold ? Font::kSansBold : Font::kSans, .pixelSize = 11, .color = A(kSoftInk)};
  c.DrawText(text, x, y, style, align);
}

void ButtonFace(Canvas& c, int x, int y, int w, int h, const std::string& label, bool pressed) {
  c.SetEdges(toolkit::Edges::kCrisp);
  Rgb base = pressed ? kGold : kBand;
  c.FillRoundedRect(x, y, w, h, 5, A(kGoldDark));
  c.FillRoundedRect(x + 1, y + 1, w - 2, h - 2, 4, A(base));
  if (!pressed) c.DrawLine({x + 5.0, y + 2.5}, {x + w - 5.0, y + 2.5}, {A(toolkit::Shade(base, 0.35)), 1});
  TextStyle style{.font = Font::kSansBold, .pixelSize = 13, .color = A(pressed ? kInk : kWhite)};
  // A pressed label drops by one pixel: with h 28 it starts at y + 6 at rest and y + 7 pressed.
  c.DrawText(label, x + w / 2.0, y + (h - 16) / 2.0 + (pressed ? 1 : 0), style, Align::kCenter);
}

toolkit::RgbaImage Button(int w, int h, const std::string& label, bool pressed) {
  Canvas c(w, h, toolkit::kTransparent);
  ButtonFace(c, 0, 0, w, h, label, pressed);
  return c.ToImage();
}

}  // namespace teevale2_art::card
