// The panels' shared drawing style.
#include "panel_art.h"

#include "toolkit/draw/effects.h"

namespace panel_art {

using toolkit::Canvas;
using toolkit::Rgb;
using toolkit::Rgba;

// Alpha is narrowed to eight bits, so it must lie in 0 to 255; 256 would wrap to 0.
Rgba A(Rgb c, int alpha) { return Rgba{c.r, c.g, c.b, static_cast<std::uint8_t>(alpha)}; }

namespace {

// The rectangle drawn for (x, y, w, h): pushed past the open sides by `by`.
struct Box {
  double x, y, w, h;
};
// Opening the top moves y up and adds the same to h, so the bottom edge stays put: h 43 with `by`
// 6 gives y -6, h 49, still ending at 43.
Box Extend(double x, double y, double w, double h, OpenSides open, double by) {
  if (open.above) y -= by, h += by;
  if (open.below) h += by;
  if (open.left) x -= by, w += by;
  return {x, y, w, h};
}

}  // namespace

toolkit::RgbaImage Back(int w, int h, int radius, OpenSides open) {
  Canvas c(w, h, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  // Two more than the radius carries the rounded corners wholly off the canvas, which clips them
  // and leaves straight sides at the edge.
  const Box b = Extend(0, 0, w, h, open, radius + 2);
  c.FillRoundedRect(b.x, b.y, b.w, b.h, radius, A(kGlass));
  return c.ToImage();
}

void Rim(Canvas& c, double x0, double y0, double w0, double h0, double radius, OpenSides open) {
  const auto [x, y, w, h] = Extend(x0, y0, w0, h0, open, radius + 2);
  // The half-pixel offsets centre each one-wide stroke on a pixel row, so shade and gold fill two
  // adjacent pixels; the view menu's kRimWidth counts on that.
  c.StrokeRoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, radius, {A(kGoldShade), 1});
  c.StrokeRoundedRect(x + 1.5, y + 1.5, w - 3, h - 3, radius > 1 ? radius - 1 : radius, {A(kGold), 1});
}

void ButtonFace(Canvas& c, int x, int y, int w, int h) {
  c.FillRoundedRect(x, y, w, h, 3, A(kFaceDark));
  // Inset left, right and below but not above, so the dark shape shows as a shaded lower edge.
  c.FillRoundedRect(x + 1, y, w - 2, h - 1, 2, A(kFace));
  c.DrawLine({x + 2.0, y + 1.5}, {x + w - 2.0, y + 1.5}, {A(kFaceLight), 1});
}

void Well(Canvas& c, int x, int y, int w, int h) {
  c.FillRect(x, y, w, h, A(kInset));
  // Only the top and left are darkened, as if the rim cast a shadow inward.
  c.DrawLine({x + 0.0, y + 0.5}, {x + w + 0.0, y + 0.5}, {A(kOutline), 1});
  c.DrawLine({x + 0.5, y + 0.0}, {x + 0.5, y + h + 0.0}, {A(kOutline), 1});
}

void Letter(Canvas& c, const std::string& text, double x, double top, double size, Rgb colour, toolkit::Align align,
            bool condensed) {
  toolkit::TextStyle style{.font = condensed ? toolkit::Font::kSansCondensedBold : toolkit::Font::kSansBold,
                           .pixelSize = size,
                           .color = A(colour),
                           .shadow = A(kOutline)};
  c.DrawText(text, x, top, style, align);
}

toolkit::RgbaImage LitBar(int w, int h) {
  Canvas c(w, h, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRoundedRect(0, 0, w, h, 3, A(kLit));
  return c.ToImage();
}

void DropMark(Canvas& c, double x, double y, Rgb colour) {
  // Five wide and three deep, with the tip centred at x + 2.5.
  c.FillPolygon(std::vector<toolkit::Point>{{x, y}, {x + 5, y}, {x + 2.5, y + 3}}, A(colour));
}

}  // namespace panel_art
