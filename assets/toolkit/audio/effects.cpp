/*
 * Builds ready-made game sounds as recipes of one or two layered voices, whose pitch, volume and
 * filter curves mostly share one length so that they end together. Nothing is rendered until
 * EffectWave turns a recipe into samples, fades and scales them, and writes the WAVE data. Fields
 * a voice does not name keep Voice's defaults.
 */
#include "effects.h"

#include "pitch.h"

namespace toolkit::audio {

Sound Laser(double fromHz, double toHz, double seconds) {
  return Sound{{Voice{.wave = Wave::Square, .pitch = Sweep(fromHz, toHz, seconds), .volume = Decay(seconds),
                      .duty = Sweep(0.5, 0.15, seconds, Glide::Linear),
                      .filters = {{FilterKind::LowPass, Sweep(6000, 1500, seconds)}}}}};
}

// The second voice, the thump, lasts half as long as the noise, which is left to die away alone.
Sound Explosion(double seconds, std::uint32_t seed) {
  return Sound{{Voice{.wave = Wave::Noise, .pitch = Sweep(8000, 400, seconds), .volume = Decay(seconds),
                      .filters = {{FilterKind::LowPass, Sweep(4000, 250, seconds)}}, .seed = seed},
                Voice{.pitch = Sweep(110, 35, seconds * 0.5), .volume = Decay(seconds * 0.5), .gain = 0.8}}};
}

Sound Pickup(double pitch, double seconds) {
  const double half = seconds / 2;
  // Step holds the first note until half time, then jumps five semitones: 76 goes to 81 at 0.1 s
  // by default.
  const Curve notes({{0.0, PitchFrequency(pitch)}, {half, PitchFrequency(pitch + 5)}}, Glide::Step);
  return Sound{{Voice{.wave = Wave::Square, .pitch = notes,
                      .volume = Curve({{0.0, 1.0}, {half, 0.8}, {seconds, 0.0}}), .duty = 0.25}}};
}

Sound Click(double hz) {
  return Sound{{Voice{.wave = Wave::Triangle, .pitch = Sweep(hz, hz * 0.7, 0.02), .volume = Decay(0.025)},
                Voice{.wave = Wave::Noise, .pitch = 11025, .volume = Decay(0.006),
                      .filters = {{FilterKind::HighPass, 3000}}, .gain = 0.4}}};
}

Sound Hit(double seconds, std::uint32_t seed) {
  return Sound{{Voice{.wave = Wave::Noise, .pitch = 3000, .volume = Decay(seconds),
                      .filters = {{FilterKind::BandPass, Sweep(1200, 300, seconds), 1.5}}, .seed = seed},
                Voice{.wave = Wave::Triangle, .pitch = Sweep(180, 70, seconds), .volume = Decay(seconds)}}};
}

// Steps count from pitch, not from the note before: 72 with {0, 4, 7, 12} plays 72, 76, 79, 84. An
// empty list makes Curve throw.
Sound Fanfare(double pitch, std::vector<int> steps, double noteSeconds) {
  std::vector<Point> notes;
  for (std::size_t i = 0; i < steps.size(); ++i) notes.push_back({double(i) * noteSeconds, PitchFrequency(pitch + steps[i])});
  // Four notes of 0.07 s end at 0.28 s, and the tail fades until 0.49 s at the last pitch, which
  // the curve holds.
  const double end = double(steps.size()) * noteSeconds;
  // The last note rings on a little with a gentle vibrato.
  return Sound{{Voice{.wave = Wave::Square, .pitch = Curve(notes, Glide::Step),
                      .volume = Curve({{0.0, 1.0}, {end, 0.8}, {end + 3 * noteSeconds, 0.0}}), .duty = 0.3,
                      .vibrato = {6.0, 0.15, end}}}};
}

std::vector<std::uint8_t> EffectWave(const Sound& sound, int rate, SampleBits bits, double peak) {
  Signal s = Render(sound, rate);
  // Eased in and out as EffectWaveFile does, but before normalising, so that a sound loudest
  // at its very start still peaks where it is asked to.
  FadeEdges(s, kEffectEdgeSeconds);
  Normalise(s, peak);
  // Dither goes only to 8-bit output, whose coarse steps make rounding error audible in quiet
  // tails.
  return WaveFile(s, bits, bits == SampleBits::Eight ? Dither::Triangular : Dither::None);
}

}  // namespace toolkit::audio
