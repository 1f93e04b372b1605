/*
 * Draws shapes, pictures and text through one Cairo context bound to one image surface. Shape
 * helpers build a path and pass it to FillPath or StrokePath, which set the paint and consume the
 * path, so each shape starts with an empty one. Text sets its font anew for each call, measures,
 * then either draws directly or goes through a temporary canvas for outline and shadow.
 * Antialiasing, the current path and the font live in the context, so code drawing through cairo()
 * shares them with the helpers.
 */
#include "toolkit/draw/canvas.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "toolkit/draw/effects.h"

namespace toolkit {
namespace {

struct FontOptionsDeleter {
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

}  // namespace

// The context is made from the surface, so surface_ has to be declared before cr_ in the class;
// members are also destroyed in reverse, context first.
Canvas::Canvas(int width, int height, Rgba background)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_.get())) {
  // A context made on a failed surface carries the error itself, so one status covers both. Cairo
  // accepts zero-sized surfaces, hence the separate size test.
  if (width < 1 || height < 1 || cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("canvas: cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                             " picture");
  }
  SetEdges(Edges::kCrisp);
  Clear(background);
}

void Canvas::SetEdges(Edges edges) {
  // This governs shapes only; SetFont chooses the antialiasing of text from its style.
  cairo_set_antialias(cr_.get(), edges == Edges::kCrisp ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
}

void Canvas::Clear(Rgba color) {
  cairo_save(cr_.get());
  // SOURCE replaces pixels, alpha included. With the normal blending, clearing to a transparent
  // colour would change nothing. The save and restore keep the operator from leaking into later
  // drawing.
  cairo_set_operator(cr_.get(), CAIRO_OPERATOR_SOURCE);
  Paint(color).Apply(cr_.get());
  cairo_paint(cr_.get());
  cairo_restore(cr_.get());
}

void Canvas::FillPath(const Paint& paint) {
  paint.Apply(cr_.get());
  // cairo_fill also empties the path, so the next shape does not include this one.
  cairo_fill(cr_.get());
}

void Canvas::StrokePath(const Stroke& stroke) {
  stroke.paint.Apply(cr_.get());
  cairo_set_line_width(cr_.get(), stroke.width);
  cairo_stroke(cr_.get());
}

void Canvas::FillRect(double x, double y, double w, double h, const Paint& paint) {
  cairo_rectangle(cr_.get(), x, y, w, h);
  FillPath(paint);
}

void Canvas::StrokeRect(double x, double y, double w, double h, const Stroke& stroke) {
  // Inset by half the line so the stroke lies inside the rectangle, on whole pixels.
  const double half = stroke.width / 2;
  // A 10-pixel square at 0 with a 1-pixel line gets a path from 0.5 to 9.5, and the stroke covers
  // exactly 0 to 10.
  cairo_rectangle(cr_.get(), x + half, y + half, w - stroke.width, h - stroke.width);
  StrokePath(stroke);
}

void Canvas::RoundedRectPath(double x, double y, double w, double h, double radius) {
  // Limiting the radius to half the shorter side keeps opposite corners from crossing; a larger
  // radius gives a pill shape.
  const double r = std::min(radius, std::min(w, h) / 2);
  constexpr double kQuarter = std::numbers::pi / 2;
  // Without a new sub-path, cairo_arc would first draw a line from any current point to the start
  // of the arc. Between the four arcs that same behaviour is wanted: it draws the straight sides.
  cairo_new_sub_path(cr_.get());
  cairo_arc(cr_.get(), x + w - r, y + r, r, -kQuarter, 0);
  cairo_arc(cr_.get(), x + w - r, y + h - r, r, 0, kQuarter);
  cairo_arc(cr_.get(), x + r, y + h - r, r, kQuarter, 2 * kQuarter);
  cairo_arc(cr_.get(), x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr_.get());
}

void Canvas::FillRoundedRect(double x, double y, double w, double h, double radius, const Paint& paint) {
  RoundedRectPath(x, y, w, h, radius);
  FillPath(paint);
}

void Canvas::StrokeRoundedRect(double x, double y, double w, double h, double radius, const Stroke& stroke) {
  const double half = stroke.width / 2;
  RoundedRectPath(x + half, y + half, w - stroke.width, h - stroke.width, radius);
  StrokePath(stroke);
}

// Draws a unit circle under a scaled matrix. Both radii must be nonzero, since Cairo refuses a
// scale that cannot be inverted and the context then stays in an error state.
void Canvas::EllipsePath(double cx, double cy, double rx, double ry) {
  cairo_save(cr_.get());
  cairo_translate(cr_.get(), cx, cy);
  cairo_scale(cr_.get(), rx, ry);
  cairo_arc(cr_.get(), 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr_.get());  // the path stays; a stroke's width is then in pixels
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, const Paint& paint) {
  EllipsePath(cx, cy, rx, ry);
  FillPath(paint);
}

void Canvas::StrokeEllipse(double cx, double cy, double rx, double ry, const Stroke& stroke) {
  EllipsePath(cx, cy, rx, ry);
  StrokePath(stroke);
}

void Canvas::FillPolygon(std::span<const Point> points, const Paint& paint) {
  if (points.empty()) return;
  cairo_move_to(cr_.get(), points[0].x, points[0].y);
  for (const Point& p : points.subspan(1)) cairo_line_to(cr_.get(), p.x, p.y);
  cairo_close_path(cr_.get());
  FillPath(paint);
}

void Canvas::StrokePolyline(std::span<const Point> points, bool closed, const Stroke& stroke) {
  if (points.empty()) return;
  cairo_move_to(cr_.get(), points[0].x, points[0].y);
  for (const Point& p : points.subspan(1)) cairo_line_to(cr_.get(), p.x, p.y);
  // A closed line gets a proper join at its first point instead of two line ends.
  if (closed) cairo_close_path(cr_.get());
  StrokePath(stroke);
}

void Canvas::DrawLine(Point from, Point to, const Stroke& stroke) {
  const Point points[] = {from, to};
  StrokePolyline(points, false, stroke);
}

void Canvas::FillShadedEllipse(double cx, double cy, double rx, double ry, Rgb base) {
  // The gradient reaches a little past the larger radius, so the rim is not quite at its darkest
  // shade. For radii of 10 at (50, 50), the highlight lies at (46.5, 46) and the gradient ends at
  // 10.5.
  const double radius = std::max(rx, ry);
  FillEllipse(cx, cy, rx, ry,
              Paint::Radial(cx - rx * 0.35, cy - ry * 0.4, cx, cy, radius * 1.05,
                            {{0.0, Opaque(Shade(base, 0.6))}, {0.35, Opaque(base)}, {1.0, Opaque(Shade(base, -0.55))}}));
}

void Canvas::FillBeveledRect(int x, int y, int w, int h, Rgb base, int depth) {
  FillRect(x, y, w, h, base);
  const Rgb light = Shade(base, 0.45);
  const Rgb dark = Shade(base, -0.45);
  // Each pass draws a one-pixel ring inside the last. The second test stops once the rings meet in
  // the middle, so a 5 x 5 panel takes at most three whatever the depth. Dark edges are drawn last
  // and so own the top right and bottom left corners.
  for (int i = 0; i < depth && 2 * i < std::min(w, h); ++i) {
    FillRect(x + i, y + i, w - 2 * i, 1, light);           // top
    FillRect(x + i, y + i, 1, h - 2 * i, light);           // left
    FillRect(x + i, y + h - 1 - i, w - 2 * i, 1, dark);    // bottom
    FillRect(x + w - 1 - i, y + i, 1, h - 2 * i, dark);    // right
  }
}

void Canvas::DrawImage(const RgbaImage& image, double x, double y) {
  const CairoSurface source = ToCairoSurface(image);
  // Cairo takes its own reference to the surface, so source may be released when this function
  // returns.
  cairo_set_source_surface(cr_.get(), source.get(), x, y);
  cairo_paint(cr_.get());
}

void Canvas::SetFont(const TextStyle& style) {
  cairo_set_font_face(cr_.get(), FontFace(style.font));
  cairo_set_font_size(cr_.get(), style.pixelSize);
  std::unique_ptr<cairo_font_options_t, FontOptionsDeleter> options(cairo_font_options_create());
  const bool crisp = style.edges == Edges::kCrisp;
  cairo_font_options_set_antialias(options.get(), crisp ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), crisp ? CAIRO_HINT_STYLE_FULL : CAIRO_HINT_STYLE_SLIGHT);
  // Metric hinting rounds advances to whole pixels, so letter spacing stays on the grid as well.
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr_.get(), options.get());
}

// Leaves the font set on the context, and DrawText relies on that when it draws right after
// measuring.
TextMetrics Canvas::MeasureText(std::string_view text, const TextStyle& style) {
  SetFont(style);
  // A string_view need not end in a zero byte, which Cairo's text calls require.
  const std::string utf8(text);
  cairo_font_extents_t font{};
  cairo_text_extents_t extents{};
  cairo_font_extents(cr_.get(), &font);
  cairo_text_extents(cr_.get(), utf8.c_str(), &extents);
  // The advance is where the next letter would start, so trailing spaces count towards the width.
  return TextMetrics{extents.x_advance, font.ascent, font.descent};
}

double Canvas::DrawText(std::string_view text, double x, double top, const TextStyle& style, Align align) {
  const TextMetrics metrics = MeasureText(text, style);
  double left = x;
  if (align == Align::kCenter) left = x - metrics.width / 2;
  if (align == Align::kRight) left = x - metrics.width;
  // Whole pixels for the pen, so hinted glyphs land on the grid they were hinted for.
  left = std::round(left);
  const double baseline = std::round(top + metrics.ascent);

  if (!style.outline && !style.shadow) {
    const std::string utf8(text);
    Paint(style.color).Apply(cr_.get());
    cairo_move_to(cr_.get(), left, baseline);
    cairo_show_text(cr_.get(), utf8.c_str());
    // cairo_show_text leaves the current point after the last letter; clearing it keeps a later
    // path from starting there.
    cairo_new_path(cr_.get());
    return metrics.width;
  }
  // Outline and shadow are worked out on the letters alone, then laid over the picture.
  Canvas layer(width_, height_);
  TextStyle plain = style;
  // With both effects removed, the inner call takes the direct branch above and the recursion ends
  // after one level. It works out the same baseline from the same top and font.
  plain.outline.reset();
  plain.shadow.reset();
  layer.DrawText(text, left, top, plain);
  RgbaImage letters = layer.ToImage();
  // The outline goes first, so that an opaque ring casts a shadow along with the letters.
  if (style.outline) AddOutline(letters, *style.outline);
  if (style.shadow) AddDropShadow(letters, *style.shadow);
  DrawImage(letters, 0, 0);
  return metrics.width;
}

RgbaImage Canvas::ToImage() const { return FromCairoSurface(surface_.get()); }

}  // namespace toolkit
