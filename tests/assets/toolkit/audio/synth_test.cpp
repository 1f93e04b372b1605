/*
 * Renders short recipes and judges the samples by measurement: pitch by counting rising crossings,
 * loudness by root mean square, duration by signal length. A Voice or Sound goes through Render to
 * become a Signal, which the mixing, normalising, integer conversion and wave file steps then take
 * further. Curves drive the changing pitch, volume and cutoff of a voice, so they are also probed
 * directly at chosen times. The recipe functions build a fresh value on each call, so a test can
 * alter its copy without touching another test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "toolkit/audio/curve.h"
#include "toolkit/audio/effects.h"
#include "toolkit/audio/signal.h"
#include "toolkit/audio/synth.h"
#include "toolkit/audio/wave_file.h"

namespace toolkit::audio {
namespace {

// Rising zero crossings between first and last (seconds), about the signal's mean.
int RisingCrossings(const Signal& s, double first, double last) {
  // The end is clamped to the signal but the start is not, so first must lie inside the signal and
  // before last.
  const auto begin = std::size_t(first * s.rate), end = std::min(s.samples.size(), std::size_t(last * s.rate));
  // Measuring against the window's own mean keeps a wave with an offset or an uneven duty
  // countable.
  const double mean = std::accumulate(s.samples.begin() + long(begin), s.samples.begin() + long(end), 0.0) /
                      double(end - begin);
  int count = 0;
  // Strictly below, then at or above: a sample exactly on the mean is counted once, not twice.
  for (std::size_t i = begin + 1; i < end; ++i) count += s.samples[i - 1] < mean && s.samples[i] >= mean;
  return count;
}

// The default end lies far past any signal here and is clamped to its size. The window must hold a
// sample, since an empty one divides zero by zero and gives a NaN.
double Rms(const Signal& s, double from, double to = 1e9) {
  double sum = 0;
  std::size_t n = 0;
  const std::size_t end = std::min(s.samples.size(), std::size_t(to * s.rate));
  for (std::size_t i = std::size_t(from * s.rate); i < end; ++i, ++n) sum += s.samples[i] * s.samples[i];
  return std::sqrt(sum / double(n));
}

// No length is given, so the volume curve has to end the sound; a voice with neither is refused,
// as the Curve test checks.
Voice ZapRecipe() {
  return Voice{.wave = Wave::Square, .pitch = Sweep(1800, 220, 0.2), .volume = Decay(0.22), .duty = 0.3};
}

// The noise has a fixed seed and must stay the first voice, because the reseeding check changes
// voices[0].
Sound BlastRecipe() {
  return Sound{{Voice{.wave = Wave::Noise, .pitch = Sweep(6000, 300, 0.5), .volume = Decay(0.6),
                      .filters = {{FilterKind::LowPass, Sweep(3000, 400, 0.5)}}, .seed = 42},
                Voice{.pitch = Sweep(90, 40, 0.3), .volume = Decay(0.4), .gain = 0.6}}};
}

TEST(Synth, SameRecipeGivesTheSameBytesAndRecipesShareNoState) {
  // Comparing dithered bytes makes the dither's random numbers part of the check, along with the
  // synth's.
  const auto bytes = [](const Signal& s) { return WaveFile(s, SampleBits::Eight, Dither::Triangular); };
  const auto laser = bytes(Render(ZapRecipe(), 11025));
  const auto explosion = bytes(Render(BlastRecipe(), 11025));
  // The second zap is rendered after a blast, so a generator shared between renders would show up
  // here as different bytes.
  EXPECT_EQ(bytes(Render(ZapRecipe(), 11025)), laser);
  EXPECT_EQ(bytes(Render(BlastRecipe(), 11025)), explosion);

  Sound reseeded = BlastRecipe();
  // Without this check, noise that ignored its seed would still pass the equalities above.
  reseeded.voices[0].seed = 43;
  EXPECT_NE(bytes(Render(reseeded, 11025)), explosion);
}

TEST(Synth, OscillatorsPlayTheirPitch) {
  for (const Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
    // 22050 / 441 is exactly 50 samples a cycle. The tolerance of one allows for a crossing that
    // falls on the edge of the window.
    const Signal s = Render(Voice{.wave = wave, .pitch = 441.0, .length = 1.0}, 22050);
    EXPECT_NEAR(RisingCrossings(s, 0.0, 1.0), 441, 1) << int(wave);
  }
}

// With a quarter of the cycle high, a zero mean needs the high level three times as far from zero
// as the low one: 0.25 * 3 - 0.75 * 1 = 0.
TEST(Synth, SquareDutyIsTheHighFractionWithoutOffset) {
  const Signal s = Render(Voice{.wave = Wave::Square, .pitch = 100.0, .duty = 0.25, .length = 1.0}, 22050);
  const double mean = std::accumulate(s.samples.begin(), s.samples.end(), 0.0) / double(s.samples.size());
  const auto high = std::count_if(s.samples.begin(), s.samples.end(), [](float v) { return v > 0; });
  EXPECT_NEAR(double(high) / double(s.samples.size()), 0.25, 0.01);
  EXPECT_NEAR(mean, 0.0, 0.01);
}

TEST(Synth, NoisePitchIsHowOftenItChanges) {
  // The pitch equals the sample rate, so each sample draws a new value. One second has 11024
  // neighbouring pairs, and the limit below leaves room for a few that happen to be equal.
  const Signal white = Render(Voice{.wave = Wave::Noise, .pitch = 11025.0, .length = 1.0}, 11025);
  // Here each value is held for about 11025 / 500 = 22 samples.
  const Signal grainy = Render(Voice{.wave = Wave::Noise, .pitch = 500.0, .length = 1.0}, 11025);
  const auto changes = [](const Signal& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.samples.size(); ++i) n += s.samples[i] != s.samples[i - 1];
    return n;
  };
  EXPECT_GT(changes(white), 11000);
  EXPECT_NEAR(changes(grainy), 500, 2);
}

TEST(Synth, PitchSweepAndVibratoMoveThePitch) {
  // The voice outlasts its one-second sweep, so the last 0.2 s hold the final pitch: 500 * 0.2 =
  // 100 crossings.
  const Signal sweep = Render(Voice{.pitch = Sweep(2000, 500, 1.0), .length = 1.2}, 22050);
  EXPECT_NEAR(RisingCrossings(sweep, 1.0, 1.2), 100, 2);  // 500 Hz once the sweep is done
  // The glide is exponential, so after 0.1 s it has dropped to 2000 * 0.25^0.1, about 1741 Hz,
  // which makes roughly 187 crossings in this window.
  EXPECT_GT(RisingCrossings(sweep, 0.0, 0.1), 170);        // near 2000 Hz at the start

  // Two semitones of vibrato at 5 Hz: the pitch swings about 12% either way.
  const Signal vibrato = Render(Voice{.pitch = 1000.0, .vibrato = {5.0, 2.0}, .length = 1.0}, 22050);
  EXPECT_NEAR(RisingCrossings(vibrato, 0.0, 1.0), 1000, 6);  // centred on the pitch
  // One swing at 5 Hz lasts 0.2 s, so these two windows hold one half each. A steady 1000 Hz would
  // give 100 in both and fail both limits.
  EXPECT_GT(RisingCrossings(vibrato, 0.0, 0.1), 104);        // the first half swing is sharp
  EXPECT_LT(RisingCrossings(vibrato, 0.1, 0.2), 96);         // the second flat
}

TEST(Curve, SegmentsFollowTheirGlide) {
  const Curve linear({{0.0, 0.0}, {1.0, 10.0}, {2.0, 4.0}});
  // Outside its points a curve holds the nearest end value: 0 before the first point and 4 after
  // the last.
  EXPECT_DOUBLE_EQ(linear.At(-1.0), 0.0);
  EXPECT_DOUBLE_EQ(linear.At(0.5), 5.0);
  EXPECT_DOUBLE_EQ(linear.At(1.5), 7.0);
  EXPECT_DOUBLE_EQ(linear.At(9.0), 4.0);

  const Curve exponential = Sweep(100, 400, 2.0);
  // An exponential glide covers equal ratios in equal times: halfway from 100 to 400 is 100 *
  // sqrt(4) = 200, where a straight line would give 250.
  EXPECT_NEAR(exponential.At(1.0), 200.0, 1e-9);  // an octave per second
  const Curve toSilence = Decay(1.0);
  // The decay falls from 1 towards 0.001, so its midpoint is sqrt(0.001), about 0.032. The end
  // itself is exactly 0, which a purely exponential glide could not reach.
  EXPECT_NEAR(toSilence.At(0.5), std::sqrt(0.001), 1e-9);
  EXPECT_EQ(toSilence.At(1.0), 0.0);

  const Curve steps({{0.0, 1.0}, {0.1, 2.0}, {0.2, 3.0}}, Glide::Step);
  // A step holds its value right up to the next point, with no blending between them.
  EXPECT_EQ(steps.At(0.099), 1.0);
  EXPECT_EQ(steps.At(0.15), 2.0);

  // The arguments place the corners: peak at 0.1, down to 0.5 at 0.1 + 0.2 = 0.3, held for 1.0
  // until 1.3, then released over 0.5 to end at 1.8. At 1.55 the release is half done, hence 0.25.
  const Curve adsr = Adsr(0.1, 0.2, 0.5, 1.0, 0.5);
  EXPECT_DOUBLE_EQ(adsr.At(0.1), 1.0);
  EXPECT_DOUBLE_EQ(adsr.At(0.3), 0.5);
  EXPECT_DOUBLE_EQ(adsr.At(1.3), 0.5);
  EXPECT_DOUBLE_EQ(adsr.At(1.55), 0.25);
  EXPECT_DOUBLE_EQ(adsr.End(), 1.8);

  // Point times may not run backwards, and an exponential glide cannot pass from a negative value
  // to a positive one by ratios.
  EXPECT_THROW(Curve({{1.0, 0.0}, {0.5, 1.0}}), std::invalid_argument);
  EXPECT_THROW(Curve({{0.0, -1.0}, {1.0, 1.0}}, Glide::Exponential), std::invalid_argument);
  EXPECT_THROW(Render(Voice{}, 11025), std::invalid_argument);  // no length and a flat volume
}

TEST(Filter, KindsPassAndStopWhereTheyShould) {
  struct Case {
    FilterKind kind;
    double resonance;
    double tone;
    double lowGain, highGain;  // the gain must lie in this range
  };
  const Case cases[] = {
      {FilterKind::LowPass, 0.7, 100, 0.95, 1.0},
      {FilterKind::LowPass, 0.7, 5000, 0.0, 0.15},
      {FilterKind::HighPass, 0.7, 100, 0.0, 0.25},
      {FilterKind::HighPass, 0.7, 5000, 0.9, 1.0},
      {FilterKind::BandPass, 4.0, 1000, 0.95, 1.05},
      {FilterKind::BandPass, 4.0, 250, 0.0, 0.1},
      {FilterKind::BandPass, 4.0, 4000, 0.0, 0.1},
      {FilterKind::ResonantLowPass, 4.0, 1000, 3.5, 4.5},  // the resonant peak
      {FilterKind::ResonantLowPass, 4.0, 100, 0.95, 1.05},
      {FilterKind::ResonantLowPass, 4.0, 8000, 0.0, 0.05},
  };
  for (const Case& c : cases) {
    // Low and high pass are cut at 500 Hz, so their tones lie a fifth of the way up and ten times
    // above. The others centre on 1000 Hz, with the band pass tested two octaves to either side.
    const double cut = (c.kind == FilterKind::LowPass || c.kind == FilterKind::HighPass) ? 500.0 : 1000.0;
    const Signal dry = Render(Voice{.pitch = c.tone, .length = 0.5}, 22050);
    const Signal wet = Render(Voice{.pitch = c.tone, .filters = {{c.kind, cut, c.resonance}}, .length = 0.5}, 22050);
    // Only the second half of each half-second tone is measured, so the filter's start-up has died
    // away. Dividing by the dry level leaves the filter's gain alone.
    const double gain = Rms(wet, 0.25) / Rms(dry, 0.25);
    EXPECT_GE(gain, c.lowGain) << int(c.kind) << " at " << c.tone;
    EXPECT_LE(gain, c.highGain) << int(c.kind) << " at " << c.tone;
  }
}

TEST(Signal, MixNormaliseAndConvert) {
  const Signal a{1000, {0.5f, 0.5f}};
  const Signal b{1000, {0.25f, 0.25f}};
  const Signal mixed = Mix({{a}, {b, 2.0, 0.001}});  // b doubled, one sample late
  // At 1000 Hz, 0.001 s is one sample, so the result grows to three: 0.5, then 0.5 + 2 * 0.25 =
  // 1.0, then 0.5 from b alone.
  EXPECT_EQ(mixed.samples, (std::vector<float>{0.5f, 1.0f, 0.5f}));
  // Signals of different rates are refused, not resampled.
  EXPECT_THROW(Mix({{a}, {Signal{2000, {0.1f}}}}), std::invalid_argument);

  Signal loud = mixed;
  Normalise(loud, 0.5);
  EXPECT_FLOAT_EQ(*std::max_element(loud.samples.begin(), loud.samples.end()), 0.5f);
  // Silence has no peak to scale by; it must come back unchanged and not as a division by zero.
  Signal silent{1000, {0.0f, 0.0f}};
  Normalise(silent);
  EXPECT_EQ(silent.samples, (std::vector<float>{0.0f, 0.0f}));

  // Values beyond full scale clamp to the ends of the type, 127 and -128, and do not wrap round.
  EXPECT_EQ(ToSigned8(Signal{1000, {1.5f, -1.5f, 0.5f}}), (std::vector<std::int8_t>{127, -128, 64}));
  EXPECT_EQ(ToSigned16(Signal{1000, {-0.5f}}), (std::vector<std::int16_t>{-16384}));

  // A level a quarter of a step above zero: plain rounding loses it, dither keeps it on
  // average, the same way every time.
  const Signal faint{1000, std::vector<float>(20000, 0.25f / 127.0f)};
  const auto plain = ToSigned8(faint);
  const auto dithered = ToSigned8(faint, Dither::Triangular);
  EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](std::int8_t v) { return v == 0; }));
  // Single dithered samples are whole steps; only the mean over all 20000 settles near a quarter
  // of a step.
  EXPECT_NEAR(std::accumulate(dithered.begin(), dithered.end(), 0.0) / double(dithered.size()), 0.25, 0.03);
  EXPECT_EQ(ToSigned8(faint, Dither::Triangular), dithered);
}

TEST(Effects, PresetsSoundLikeTheirNames) {
  const int rate = 22050;
  const Signal laser = Render(Laser(), rate);
  EXPECT_NEAR(laser.Seconds(), 0.22, 0.001);
  // Both windows are 40 ms long, so their counts compare directly as pitches.
  EXPECT_GT(RisingCrossings(laser, 0.0, 0.04), 2 * RisingCrossings(laser, 0.15, 0.19));  // falls

  const Signal pickup = Render(Pickup(), rate);
  EXPECT_GT(RisingCrossings(pickup, 0.1, 0.2), RisingCrossings(pickup, 0.0, 0.1));  // rises

  const Signal fanfare = Render(Fanfare(), rate);
  EXPECT_NEAR(fanfare.Seconds(), 0.49, 0.001);
  EXPECT_NEAR(double(RisingCrossings(fanfare, 0.21, 0.28)) / RisingCrossings(fanfare, 0.0, 0.07), 2.0, 0.2);  // an octave up

  EXPECT_LT(Render(Click(), rate).Seconds(), 0.03);
  const Sound hits[] = {Explosion(), Hit()};
  for (const Sound& hit : hits) {
    const Signal s = Render(hit, rate);
    // The first quarter of the sound must be more than four times as loud as the last.
    EXPECT_GT(Rms(s, 0.0, s.Seconds() / 4), 4 * Rms(s, s.Seconds() * 3 / 4));  // dies away
  }

  const std::vector<std::uint8_t> wave = EffectWave(Laser());
  // In the wave header, bytes 24 and 25 are the low half of the little-endian sample rate, and
  // byte 34 is the bits per sample.
  EXPECT_EQ(wave[24] | wave[25] << 8, 11025);
  EXPECT_EQ(wave[34], 8);
  // The search starts at 44 to skip the header. Eight-bit silence is 128, so a highest sample of
  // 248 or more passes.
  EXPECT_GE(std::abs(int(*std::max_element(wave.begin() + 44, wave.end())) - 128), 120);  // normalised
}

}  // namespace
}  // namespace toolkit::audio
