/*
 * Works on whole sounds as float buffers and turns them into integer samples as the last step.
 * Mixing and scaling do not clamp, so sums may pass 1 in between; only the shared quantiser limits
 * the range. Normalising after a mix therefore keeps loud peaks from being flattened there.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "random.h"

namespace toolkit::audio {

Signal Mix(std::initializer_list<Layer> layers) { return Mix(std::vector<Layer>(layers)); }

Signal Mix(const std::vector<Layer>& layers) {
  Signal out;
  // With no layers there is no rate to take over, so the result keeps Signal's default rate and
  // has no samples.
  if (layers.empty()) return out;
  out.rate = layers.front().signal.rate;
  std::size_t length = 0;
  for (const Layer& layer : layers) {
    if (layer.signal.rate != out.rate) throw std::invalid_argument("Mix: layers at different rates");
    if (layer.delay < 0) throw std::invalid_argument("Mix: negative delay");
    // The second pass repeats this rounding exactly, which keeps offset + i below length. Half a
    // second at 11025 Hz is 5512.5 and starts at sample 5513.
    const auto offset = std::size_t(std::lround(layer.delay * out.rate));
    length = std::max(length, offset + layer.signal.samples.size());
  }
  out.samples.assign(length, 0.0f);
  for (const Layer& layer : layers) {
    const auto offset = std::size_t(std::lround(layer.delay * out.rate));
    for (std::size_t i = 0; i < layer.signal.samples.size(); ++i) {
      out.samples[offset + i] += float(layer.signal.samples[i] * layer.gain);
    }
  }
  return out;
}

void Scale(Signal& signal, double gain) {
  for (float& s : signal.samples) s = float(s * gain);
}

void Normalise(Signal& signal, double peak) {
  float loudest = 0.0f;
  for (float s : signal.samples) loudest = std::max(loudest, std::fabs(s));
  // Silence is left alone, since the factor would otherwise divide by zero.
  if (loudest > 0.0f) Scale(signal, peak / loudest);
}

void FadeEdges(Signal& signal, double seconds) {
  const std::size_t size = signal.samples.size();
  // Capping at half the size keeps the two ramps from overlapping; an odd middle sample stays
  // untouched. At 11025 Hz, 0.003 s is 33.075 and becomes 34 samples.
  const auto ramp = std::min(size / 2, std::size_t(std::max(0.0, std::ceil(seconds * signal.rate))));
  for (std::size_t i = 0; i < ramp; ++i) {
    // Half a sample in, so neither end is held at exactly zero longer than one sample.
    const double s = std::sin(0.5 * std::numbers::pi * (double(i) + 0.5) / double(ramp));
    const auto gain = float(s * s);
    signal.samples[i] *= gain;
    signal.samples[size - 1 - i] *= gain;
  }
}

namespace {

// Rounds every sample scaled to full, with optional triangular dither of one step,
// clamped to [low, high].
template <typename Out>
std::vector<Out> Quantise(const Signal& signal, double full, long low, long high, long offset, Dither dither) {
  std::vector<Out> out;
  out.reserve(signal.samples.size());
  NoiseSource noise(0x5EED5EEDu);
  for (float s : signal.samples) {
    double v = s * full;
    // Two uniform values added give the triangular distribution, and halving keeps the sum within
    // one step either way. The generator is seeded afresh on each call.
    if (dither == Dither::Triangular) v += 0.5 * (noise.Bipolar() + noise.Bipolar());
    // Clamping comes before the offset and the narrowing cast, so a sample that is too loud sticks
    // at the limit instead of wrapping round.
    const long q = std::clamp(std::lround(v), low, high);
    out.push_back(Out(q + offset));
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> ToUnsigned8(const Signal& signal, Dither dither) {
  // Full scale is 127 on both sides of 128: 1.0 becomes 255, 0 becomes 128 and -1.0 becomes 1.
  return Quantise<std::uint8_t>(signal, 127.0, -128, 127, 128, dither);
}

std::vector<std::int8_t> ToSigned8(const Signal& signal, Dither dither) {
  return Quantise<std::int8_t>(signal, 127.0, -128, 127, 0, dither);
}

std::vector<std::int16_t> ToSigned16(const Signal& signal, Dither dither) {
  return Quantise<std::int16_t>(signal, 32767.0, -32768, 32767, 0, dither);
}

}  // namespace toolkit::audio
