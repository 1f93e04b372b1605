/*
 * Keeps a gradient as a flat list of coordinates plus its stops, and turns that or a plain colour
 * into a Cairo source when Apply runs. The factories fix the order of the coordinates, and Apply
 * reads them back by position.
 */
#include "toolkit/draw/paint.h"

#include <memory>

namespace toolkit {
namespace {
double Unit(std::uint8_t v) { return v / 255.0; }
}  // namespace

Paint Paint::Linear(double x0, double y0, double x1, double y1, std::vector<ColorStop> stops) {
  return Paint(Kind::kLinear, {x0, y0, x1, y1}, std::move(stops));
}

Paint Paint::Radial(double fx, double fy, double cx, double cy, double radius, std::vector<ColorStop> stops) {
  return Paint(Kind::kRadial, {fx, fy, cx, cy, radius}, std::move(stops));
}

void Paint::Apply(cairo_t* cr) const {
  if (kind_ == Kind::kSolid) {
    const Rgba c = stops_.front().color;
    cairo_set_source_rgba(cr, Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a));
    return;
  }
  const auto& g = geometry_;
  // The context takes its own reference in cairo_set_source, so this one can be dropped on return.
  // A radial geometry holds five numbers, since the inner radius is the constant 0.
  std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> pattern(
      kind_ == Kind::kLinear ? cairo_pattern_create_linear(g[0], g[1], g[2], g[3])
                             : cairo_pattern_create_radial(g[0], g[1], 0, g[2], g[3], g[4]),
      &cairo_pattern_destroy);
  for (const ColorStop& stop : stops_) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), stop.offset, Unit(stop.color.r), Unit(stop.color.g),
                                      Unit(stop.color.b), Unit(stop.color.a));
  }
  cairo_set_source(cr, pattern.get());
}

}  // namespace toolkit
