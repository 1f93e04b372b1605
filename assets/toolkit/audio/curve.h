// Breakpoint curves: how a value (a pitch in Hz, a volume, a filter cutoff) moves over
// the life of a sound. Times are in seconds from the sound's start; before the first
// point the curve holds the first value and after the last point the last value.
#pragma once

#include <initializer_list>
#include <vector>

namespace toolkit::audio {

// How a segment gets from one point to the next.
//   Linear:      a straight line.
//   Exponential: a constant ratio per second (the way pitch sweeps and decays sound
//                natural). Values at or near zero are taken as a floor of 1/1000, and a
//                segment that ends at zero reaches exactly zero at its end.
//   Step:        holds the segment's first value until the next point (arpeggio-like
//                jumps, "pickup" two-note chirps).
enum class Glide { Linear, Exponential, Step };

struct Point {
  double time;
  double value;
};

class Curve {
 public:
  Curve(double constant = 0.0) : points_{{0.0, constant}} {}  // NOLINT: a number is a flat curve
  Curve(std::initializer_list<Point> points, Glide glide = Glide::Linear);
  Curve(std::vector<Point> points, Glide glide = Glide::Linear);

  double At(double time) const;
  double End() const { return points_.back().time; }  // time of the last point
  bool IsConstant() const;
  Glide glide() const { return glide_; }
  const std::vector<Point>& points() const { return points_; }

 private:
  std::vector<Point> points_;
  Glide glide_ = Glide::Linear;
};

// A sweep from one value to another over the given time, then held.
Curve Sweep(double from, double to, double seconds, Glide glide = Glide::Exponential);

// The classic volume envelope: rise to 1 in attack seconds, fall to the sustain level in
// decay seconds, stay there for hold seconds, then fall to 0 in release seconds.
Curve Adsr(double attack, double decay, double sustain, double hold, double release,
           Glide glide = Glide::Linear);

// A hit: instant rise, then an exponential fall to silence over the given seconds.
Curve Decay(double seconds);

}  // namespace toolkit::audio
