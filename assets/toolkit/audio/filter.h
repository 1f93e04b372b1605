// Filters that shape a voice's tone over time. Each runs sample by sample with a cutoff
// that may follow a curve, which is what makes a bass "pluck" or a laser "zap".
#pragma once

#include "curve.h"

namespace toolkit::audio {

enum class FilterKind {
  LowPass,           // one pole: a gentle 6 dB per octave darkening
  HighPass,          // one pole: thins out the low end
  BandPass,          // resonant (two poles): keeps a band round the cutoff, narrower as resonance rises
  ResonantLowPass,   // two poles with a resonant peak at the cutoff: the classic synth bass and sweep
};

struct Filter {
  FilterKind kind = FilterKind::LowPass;
  Curve cutoff = 1000.0;    // Hz
  double resonance = 0.7;   // quality factor of the two-pole kinds (0.5 .. 20); ignored by the one-pole ones
};

// One filter's running state.
class FilterState {
 public:
  FilterState(const Filter& filter, int rate);
  double Process(double input, double time);

 private:
  const Filter& filter_;
  double rate_;
  double low_ = 0.0;           // one-pole memory
  double ic1_ = 0.0, ic2_ = 0.0;  // two-pole (state-variable) memories
};

}  // namespace toolkit::audio
