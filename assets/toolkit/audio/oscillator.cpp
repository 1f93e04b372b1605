/*
 * Produces one waveform sample per call from a running phase. Next computes the output from the
 * current phase and only then advances it by frequency over rate, so pitch can change between
 * calls without a jump in phase.
 */
#include "oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace toolkit::audio {

namespace {

// The correction that turns a hard step at phase 0 into a band-limited one; dt is the
// phase advance per sample.
double PolyBlep(double phase, double dt) {
  if (phase < dt) {
    const double t = phase / dt;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - dt) {
    const double t = (phase - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Wave wave, int rate, std::uint32_t seed, double phase)
    : wave_(wave), rate_(rate), phase_(Wrap(phase)), noise_(seed), held_(0.0) {
  held_ = noise_.Bipolar();
}

double Oscillator::Next(double frequency, double duty) {
  const double dt = std::clamp(std::fabs(frequency) / rate_, 0.0, 1.0);
  double out = 0.0;
  switch (wave_) {
    case Wave::Sine:
      out = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Wave::Triangle:
      out = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
      break;
    case Wave::Saw:
      out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Wave::Square: {
      const double d = std::clamp(duty, 0.01, 0.99);
      // The wrapped phase is 0 where the wave falls at d, so the second correction lands on that
      // edge, subtracted because the step goes down.
      out = (phase_ < d ? 1.0 : -1.0) + PolyBlep(phase_, dt) - PolyBlep(Wrap(phase_ + 1.0 - d), dt);
      // At duty 0.25 the levels 1 and -1 become 1.5 and -0.5.
      out -= 2.0 * d - 1.0;  // remove the offset of an uneven duty
      break;
    }
    case Wave::Noise:
      out = held_;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) {
    phase_ = Wrap(phase_);
    // Drawn once a cycle, so the frequency sets how fast the noise changes.
    if (wave_ == Wave::Noise) held_ = noise_.Bipolar();
  }
  return out;
}

}  // namespace toolkit::audio
