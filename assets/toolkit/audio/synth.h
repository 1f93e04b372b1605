// The effects synthesiser. A Voice is one oscillator with its pitch, volume and tone
// curves; a Sound layers voices. Recipes are plain data, so a game's generator states an
// effect in a few lines and gets the same samples every time:
//
//   Signal laser = Render(Voice{.wave = Wave::Square, .pitch = Sweep(1800, 220, 0.2),
//                               .volume = Decay(0.22), .duty = 0.3}, 11025);
#pragma once

#include <cstdint>
#include <vector>

#include "curve.h"
#include "filter.h"
#include "oscillator.h"
#include "signal.h"

namespace toolkit::audio {

// A periodic pitch wobble of depth semitones (peak) at rate Hz, starting delay seconds in.
struct Vibrato {
  double rate = 0.0;
  double depth = 0.0;
  double delay = 0.0;
};

struct Voice {
  Wave wave = Wave::Sine;
  Curve pitch = 440.0;          // Hz; for noise, new random values per second
  Curve volume = 1.0;           // 0 .. 1, shapes the voice after its filters
  Curve duty = 0.5;             // the square wave's high fraction (pulse-width sweeps)
  Vibrato vibrato{};
  std::vector<Filter> filters{};  // applied in order
  double length = 0.0;          // seconds; 0 means up to the volume curve's last point
  double gain = 1.0;            // level in a Sound
  double delay = 0.0;           // start within a Sound, seconds
  std::uint32_t seed = 1;       // the noise sequence
  double phase = 0.0;           // starting phase, 0 .. 1
};

struct Sound {
  std::vector<Voice> voices;
};

// Throws std::invalid_argument for a voice without a length or a rate below 1000.
Signal Render(const Voice& voice, int rate);

// Every voice rendered and mixed at its gain and delay.
Signal Render(const Sound& sound, int rate);

}  // namespace toolkit::audio
