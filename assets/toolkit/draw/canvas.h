// A picture to draw on, at the handheld's own pixel size, over Cairo.
//
// Sprites and lettering must stay crisp once quantised to a game's palette and keyed:
// by default shapes and text are drawn without antialiasing, so that every pixel is
// either the shape's colour or left alone. Smooth edges are there for backgrounds.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "toolkit/draw/cairo_surface.h"
#include "toolkit/draw/font.h"
#include "toolkit/draw/paint.h"
#include "toolkit/image/image.h"

namespace toolkit {

struct Point {
  double x;
  double y;
};

struct Stroke {
  Paint paint;
  double width = 1;
};

enum class Edges { kCrisp, kSmooth };
enum class Align { kLeft, kCenter, kRight };

struct TextStyle {
  Font font = Font::kSans;
  double pixelSize = 12;  // the em size in pixels
  Rgba color{255, 255, 255, 255};
  Edges edges = Edges::kCrisp;     // crisp: hinted to the pixel grid, no antialiasing
  std::optional<Rgba> outline{};   // a one-pixel ring round the letters
  std::optional<Rgba> shadow{};    // a copy one pixel right and down, under the letters
};

struct TextMetrics {
  double width = 0;    // advance of the whole string
  double ascent = 0;   // from the top of the line to the baseline
  double descent = 0;  // below the baseline
  double height() const { return ascent + descent; }
};

class Canvas {
 public:
  Canvas(int width, int height, Rgba background = kTransparent);

  int width() const { return width_; }
  int height() const { return height_; }
  // Cairo itself, for what the helpers do not cover.
  cairo_t* cairo() { return cr_.get(); }

  void SetEdges(Edges edges);
  void Clear(Rgba color);

  void FillRect(double x, double y, double w, double h, const Paint& paint);
  void StrokeRect(double x, double y, double w, double h, const Stroke& stroke);
  void FillRoundedRect(double x, double y, double w, double h, double radius, const Paint& paint);
  void StrokeRoundedRect(double x, double y, double w, double h, double radius, const Stroke& stroke);
  void FillEllipse(double cx, double cy, double rx, double ry, const Paint& paint);
  void StrokeEllipse(double cx, double cy, double rx, double ry, const Stroke& stroke);
  void FillPolygon(std::span<const Point> points, const Paint& paint);
  void StrokePolyline(std::span<const Point> points, bool closed, const Stroke& stroke);
  void DrawLine(Point from, Point to, const Stroke& stroke);

  // A ball lit from the upper left: a highlight, the base colour, a darker rim.
  void FillShadedEllipse(double cx, double cy, double rx, double ry, Rgb base);
  // A raised panel: lighter top and left edges, darker bottom and right, `depth` pixels wide.
  void FillBeveledRect(int x, int y, int w, int h, Rgb base, int depth);

  void DrawImage(const RgbaImage& image, double x, double y);

  // Draws a line of text (UTF-8) with the top of its line box at `top`; `x` is its left
  // edge, centre or right edge by `align`. Returns the text's width.
  double DrawText(std::string_view text, double x, double top, const TextStyle& style, Align align = Align::kLeft);
  TextMetrics MeasureText(std::string_view text, const TextStyle& style);

  RgbaImage ToImage() const;

 private:
  void SetFont(const TextStyle& style);
  void FillPath(const Paint& paint);
  void StrokePath(const Stroke& stroke);
  void RoundedRectPath(double x, double y, double w, double h, double radius);
  void EllipsePath(double cx, double cy, double rx, double ry);

  int width_;
  int height_;
  CairoSurface surface_;
  CairoContext cr_;
};

}  // namespace toolkit
