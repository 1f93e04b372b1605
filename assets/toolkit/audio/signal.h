// A mono sound as floating-point samples at a known rate, and what the generators do
// with whole sounds: mixing, gain, normalising and converting to the integer formats
// that WAVE files and tracker modules store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace toolkit::audio {

struct Signal {
  int rate = 11025;            // samples per second
  std::vector<float> samples;  // nominal range -1 .. 1

  double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// A sound placed into a mix: scaled by gain and started after delay seconds.
struct Layer {
  const Signal& signal;
  double gain = 1.0;
  double delay = 0.0;
};

// Sums the layers into one signal as long as the longest of them. All layers must share
// one rate (throws std::invalid_argument otherwise).
Signal Mix(std::initializer_list<Layer> layers);
Signal Mix(const std::vector<Layer>& layers);

void Scale(Signal& signal, double gain);

// Scales so that the loudest sample reaches peak; a silent signal stays silent.
void Normalise(Signal& signal, double peak = 0.95);

// Eases the first and last `seconds` of the signal in from silence and out to it (a
// raised-cosine ramp), so that a sound whose waveform begins or ends away from zero does
// not step there from silence: a step is heard as a click. A signal shorter than both
// ramps is eased over half its length at each end.
void FadeEdges(Signal& signal, double seconds);

// Converting to integers rounds to the nearest step and clamps. Dither adds triangular
// noise of one step before rounding, which turns the hiss of quiet tails into steady
// noise instead of a gritty, signal-following distortion; it is seeded, so the same
// signal always gives the same bytes.
enum class Dither { None, Triangular };

std::vector<std::uint8_t> ToUnsigned8(const Signal& signal, Dither dither = Dither::None);  // 128 = silence
std::vector<std::int8_t> ToSigned8(const Signal& signal, Dither dither = Dither::None);
std::vector<std::int16_t> ToSigned16(const Signal& signal, Dither dither = Dither::None);

}  // namespace toolkit::audio
