// How a shape is filled or stroked: one colour or a gradient.
#pragma once

#include <cairo.h>

#include <vector>

#include "toolkit/image/color.h"

namespace toolkit {

struct ColorStop {
  double offset;  // 0..1 along the gradient
  Rgba color;
};

class Paint {
 public:
  // Implicit: wherever a paint is asked for, a plain colour will do.
  Paint(Rgba color) : kind_(Kind::kSolid), stops_{{0, color}} {}
  Paint(Rgb color) : Paint(Opaque(color)) {}

  // From (x0, y0) to (x1, y1), in canvas pixels.
  static Paint Linear(double x0, double y0, double x1, double y1, std::vector<ColorStop> stops);
  static Paint Vertical(double top, double bottom, Rgba from, Rgba to) { return Linear(0, top, 0, bottom, {{0, from}, {1, to}}); }
  // Circles about (cx, cy) out to `radius`; the inner circle about (fx, fy) with radius 0
  // (an off-centre focus gives a lit, round look).
  static Paint Radial(double fx, double fy, double cx, double cy, double radius, std::vector<ColorStop> stops);

  // Makes this the Cairo context's source.
  void Apply(cairo_t* cr) const;

 private:
  enum class Kind { kSolid, kLinear, kRadial };
  Paint(Kind kind, std::vector<double> geometry, std::vector<ColorStop> stops)
      : kind_(kind), geometry_(std::move(geometry)), stops_(std::move(stops)) {}

  Kind kind_;
  std::vector<double> geometry_;
  std::vector<ColorStop> stops_;
};

}  // namespace toolkit
