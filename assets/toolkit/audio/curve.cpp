/*
 * Evaluates breakpoint curves and builds the common envelope shapes. The constructors check the
 * points once, and At relies on those checks: it answers times outside the curve itself and passes
 * the rest to Interpolate with the two points around them. Sweep, Adsr and Decay only lay out
 * points, so the same checks cover their arguments.
 */
#include "curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace toolkit::audio {

namespace {

constexpr double kExponentialFloor = 0.001;

double Interpolate(const Point& a, const Point& b, double time, Glide glide) {
  const double span = b.time - a.time;
  const double u = span > 0 ? (time - a.time) / span : 1.0;
  switch (glide) {
    case Glide::Step:
      return a.value;
    case Glide::Exponential: {
      if (u >= 1.0) return b.value;
      // The floor keeps the ratio finite when an end is zero. Decay runs from 1 towards 0.001, so
      // halfway it is at about 0.032.
      const double from = std::max(std::fabs(a.value), kExponentialFloor);
      const double to = std::max(std::fabs(b.value), kExponentialFloor);
      const double sign = (a.value < 0 || b.value < 0) ? -1.0 : 1.0;
      return sign * from * std::pow(to / from, u);
    }
    case Glide::Linear:
      break;
  }
  return a.value + (b.value - a.value) * u;
}

}  // namespace

Curve::Curve(std::initializer_list<Point> points, Glide glide)
    : Curve(std::vector<Point>(points), glide) {}

Curve::Curve(std::vector<Point> points, Glide glide) : points_(std::move(points)), glide_(glide) {
  if (points_.empty()) throw std::invalid_argument("Curve: no points");
  for (std::size_t i = 1; i < points_.size(); ++i) {
    // Equal times are allowed and make a sudden jump in value.
    if (points_[i].time < points_[i - 1].time) throw std::invalid_argument("Curve: points out of time order");
  }
  if (glide_ == Glide::Exponential) {
    for (const Point& p : points_) {
      if (p.value < 0) throw std::invalid_argument("Curve: an exponential curve needs values >= 0");
    }
  }
}

double Curve::At(double time) const {
  // These two returns ensure that the search below finds a point with another before it.
  if (time <= points_.front().time) return points_.front().value;
  if (time >= points_.back().time) return points_.back().value;
  // First point after time; the segment runs from the one before it.
  const auto next = std::upper_bound(points_.begin(), points_.end(), time,
                                     [](double t, const Point& p) { return t < p.time; });
  return Interpolate(*(next - 1), *next, time, glide_);
}

bool Curve::IsConstant() const {
  return std::all_of(points_.begin(), points_.end(),
                     [&](const Point& p) { return p.value == points_.front().value; });
}

Curve Sweep(double from, double to, double seconds, Glide glide) {
  return Curve({{0.0, from}, {seconds, to}}, glide);
}

// Turns durations into running times: 0.1, 0.2, hold 1 and release 0.3 give points at 0, 0.1, 0.3,
// 1.3 and 1.6. A negative duration puts points out of order and throws.
Curve Adsr(double attack, double decay, double sustain, double hold, double release, Glide glide) {
  const double a = attack;
  const double d = a + decay;
  const double h = d + hold;
  return Curve({{0.0, 0.0}, {a, 1.0}, {d, sustain}, {h, sustain}, {h + release, 0.0}}, glide);
}

Curve Decay(double seconds) { return Curve({{0.0, 1.0}, {seconds, 0.0}}, Glide::Exponential); }

}  // namespace toolkit::audio
