// The synthesiser's tone sources. Square and saw are band-limited with polynomial steps
// (PolyBLEP) so that high notes at the handheld's low rates do not fold back into
// harsh, out-of-tune whistles.
#pragma once

#include <cstdint>

#include "random.h"

namespace toolkit::audio {

// Noise changes to a new random value at its "pitch" rate (values per second): at the
// sample rate or above it is white; lower, it turns into the rumbling, grainy noise of
// explosions and engines.
enum class Wave { Sine, Square, Triangle, Saw, Noise };

class Oscillator {
 public:
  Oscillator(Wave wave, int rate, std::uint32_t seed = 1, double phase = 0.0);

  // The next sample at the given frequency; duty is the square wave's high fraction
  // (0.5 = a plain square). The square carries no DC offset whatever its duty.
  double Next(double frequency, double duty = 0.5);

 private:
  Wave wave_;
  double rate_;
  double phase_;  // 0 <= phase < 1
  NoiseSource noise_;
  double held_;
};

}  // namespace toolkit::audio
