#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace toolkit::audio {

FilterState::FilterState(const Filter& filter, int rate) : filter_(filter), rate_(rate) {}

double FilterState::Process(double input, double time) {
  // Keep the cutoff inside the range where the coefficients stay meaningful and stable.
  const double cutoff = std::clamp(filter_.cutoff.At(time), 5.0, 0.45 * rate_);
  switch (filter_.kind) {
    case FilterKind::LowPass:
    case FilterKind::HighPass: {
      const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / rate_);
      low_ += a * (input - low_);
      return filter_.kind == FilterKind::LowPass ? low_ : input - low_;
    }
    case FilterKind::BandPass:
    case FilterKind::ResonantLowPass:
      break;
  }
  // Trapezoidal state-variable filter: stable while its cutoff moves.
  const double g = std::tan(std::numbers::pi * cutoff / rate_);
  const double k = 1.0 / std::clamp(filter_.resonance, 0.5, 20.0);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  // The band output scaled by k has unit gain at the cutoff.
  return filter_.kind == FilterKind::BandPass ? k * v1 : v2;
}

}  // namespace toolkit::audio
