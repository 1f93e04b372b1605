/*
 * Renders a voice sample by sample: pitch and vibrato drive the oscillator, its output runs
 * through the filters in order, and the volume curve comes last. Oscillator and filters carry
 * state from sample to sample, so samples must be computed in sequence. A sound renders its voices
 * separately and leaves gain and delay to Mix.
 */
#include "synth.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace toolkit::audio {

namespace {

double VoiceLength(const Voice& voice) {
  const double length = voice.length > 0 ? voice.length : voice.volume.End();
  // Written as a negated test so that a NaN length is rejected too.
  if (!(length > 0)) throw std::invalid_argument("Render: a voice needs a length or a volume curve that ends");
  return length;
}

double VibratoFactor(const Vibrato& vibrato, double time) {
  if (vibrato.depth == 0.0 || vibrato.rate <= 0.0 || time < vibrato.delay) return 1.0;
  // Time counts from the end of the delay, so the sine starts at zero and the pitch does not jump
  // when the wobble sets in.
  const double wobble = std::sin(2.0 * std::numbers::pi * vibrato.rate * (time - vibrato.delay));
  // Depth is in semitones, so a depth of 12 swings between half and double the frequency.
  return std::exp2(vibrato.depth * wobble / 12.0);
}

}  // namespace

Signal Render(const Voice& voice, int rate) {
  if (rate < 1000) throw std::invalid_argument("Render: rate below 1000 Hz");
  const double length = VoiceLength(voice);
  const auto count = std::size_t(std::lround(length * rate));

  Oscillator oscillator(voice.wave, rate, voice.seed, voice.phase);
  std::vector<FilterState> filters;
  filters.reserve(voice.filters.size());
  for (const Filter& f : voice.filters) filters.emplace_back(f, rate);

  Signal out;
  out.rate = rate;
  out.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / rate;
    const double frequency = voice.pitch.At(t) * VibratoFactor(voice.vibrato, t);
    double s = oscillator.Next(frequency, voice.duty.At(t));
    for (FilterState& f : filters) s = f.Process(s, t);
    out.samples[i] = float(s * voice.volume.At(t));
  }
  return out;
}

Signal Render(const Sound& sound, int rate) {
  std::vector<Signal> rendered;
  rendered.reserve(sound.voices.size());
  for (const Voice& v : sound.voices) rendered.push_back(Render(v, rate));
  std::vector<Layer> layers;
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    // Layer holds a reference, so rendered must be complete and stay unchanged until Mix returns.
    layers.push_back(Layer{rendered[i], sound.voices[i].gain, sound.voices[i].delay});
  }
  // Mix would give an empty signal at the default rate; this one keeps the requested rate.
  if (layers.empty()) return Signal{rate, {}};
  return Mix(layers);
}

}  // namespace toolkit::audio
