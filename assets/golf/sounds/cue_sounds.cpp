#include "cue_sounds.h"

#include <stdexcept>
#include <string>

#include "toolkit/audio/synth.h"

namespace teevale2_sounds {
namespace {

using namespace toolkit::audio;

Voice NoiseBurst(double cutoff, FilterKind kind, double seconds, double gain, std::uint32_t seed, double delay = 0,
                 double resonance = 0.7) {
  return Voice{.wave = Wave::Noise, .pitch = 9000, .volume = Decay(seconds), .filters = {{kind, cutoff, resonance}},
               .length = seconds, .gain = gain, .delay = delay, .seed = seed};
}

Voice Knock(double hz, double seconds, double gain, double delay = 0) {
  return Voice{.wave = Wave::Triangle, .pitch = Sweep(hz, hz * 0.6, seconds), .volume = Decay(seconds),
               .length = seconds, .gain = gain, .delay = delay};
}

// Water thrown up: a band of noise sweeping down, with a few bubbles rising after it.
Sound Splash(double seconds, std::uint32_t seed) {
  Sound s;
  s.voices.push_back(Voice{.wave = Wave::Noise, .pitch = 12000, .volume = Curve({{0, 0}, {0.02, 1}, {seconds, 0}}),
                           .filters = {{FilterKind::BandPass, Sweep(2600, 500, seconds), 1.2}}, .length = seconds,
                           .seed = seed});
  s.voices.push_back(NoiseBurst(6000, FilterKind::HighPass, seconds * 0.5, 0.25, seed + 1));
  const double bubbles[][2] = {{0.18, 520}, {0.27, 700}, {0.33, 610}, {0.42, 820}};
  for (const auto& b : bubbles) {
    s.voices.push_back(Voice{.wave = Wave::Sine, .pitch = Sweep(b[1], b[1] * 1.8, 0.05), .volume = Decay(0.05),
                             .length = 0.05, .gain = 0.3, .delay = b[0] * seconds / 0.5});
  }
  return s;
}

Signal Finished(const Sound& s, double peak = 0.9) {
  Signal out = Render(s, kSoundRate);
  Normalise(out, peak);
  return out;
}

}  // namespace

Signal CueSound(int cue) {
  switch (cue) {
    case 0: {  // the ball drops into a bunker: a soft, dull thud in sand
      Sound s;
      s.voices.push_back(NoiseBurst(700, FilterKind::LowPass, 0.22, 1.0, 11));
      s.voices.push_back(Knock(110, 0.15, 0.8));
      return Finished(s, 0.8);
    }
    case 1: {  // struck from the water: the club's click and the water thrown up
      Sound s = Splash(0.45, 21);
      s.voices.push_back(NoiseBurst(3500, FilterKind::BandPass, 0.03, 0.8, 22, 0, 2));
      return Finished(s);
    }
    case 2: {  // holed: the ball rattles round the cup and drops
      Sound s;
      const double rattles[] = {0, 0.07, 0.13, 0.18, 0.22, 0.25};
      for (int i = 0; i < 6; ++i) {
        s.voices.push_back(Knock(900 - 60 * i, 0.04, 1.0 - 0.12 * i, rattles[i]));
        s.voices.push_back(NoiseBurst(2500, FilterKind::BandPass, 0.02, 0.4, 30 + static_cast<std::uint32_t>(i), rattles[i], 3));
      }
      s.voices.push_back(Knock(240, 0.2, 0.9, 0.3));
      return Finished(s);
    }
    case 3: {  // a putt: a soft tap of the putter's face
      Sound s;
      s.voices.push_back(Knock(620, 0.07, 1.0));
      s.voices.push_back(NoiseBurst(1800, FilterKind::BandPass, 0.015, 0.5, 41, 0, 2));
      return Finished(s, 0.7);
    }
    case 4: {  // a long shot: the gallery applauds
      Sound s;
      s.voices.push_back(Voice{.wave = Wave::Noise, .pitch = 9000,
                               .volume = Curve({{0, 0}, {0.25, 0.5}, {0.9, 0.45}, {1.5, 0}}),
                               .filters = {{FilterKind::BandPass, 1400, 0.8}}, .length = 1.5, .gain = 0.6, .seed = 51});
      // Claps: short bright bursts at uneven times from a fixed sequence.
      std::uint32_t x = 12345;
      for (int i = 0; i < 70; ++i) {
        x = x * 1103515245u + 12345u;
        double at = 0.05 + 1.25 * ((x >> 8) % 1000) / 1000.0;
        double cutoff = 1500 + (x >> 4) % 1500;
        s.voices.push_back(NoiseBurst(cutoff, FilterKind::BandPass, 0.025, 0.5, 60 + static_cast<std::uint32_t>(i), at, 1.5));
      }
      return Finished(s);
    }
    case 5: {  // the ball hits a tree: a knock on wood and the leaves shaken
      Sound s;
      s.voices.push_back(Knock(330, 0.09, 1.0));
      s.voices.push_back(Knock(250, 0.08, 0.6, 0.05));
      s.voices.push_back(Voice{.wave = Wave::Noise, .pitch = 9000, .volume = Curve({{0, 0}, {0.05, 0.6}, {0.45, 0}}),
                               .filters = {{FilterKind::HighPass, 3500}}, .length = 0.45, .gain = 0.45, .seed = 71});
      return Finished(s);
    }
    case 6:  // the ball comes to rest in water: a splash
      return Finished(Splash(0.6, 81));
    case 7: {  // a wood: the driver's sharp crack and the ring of its face
      Sound s;
      s.voices.push_back(NoiseBurst(5000, FilterKind::HighPass, 0.05, 1.0, 91));
      s.voices.push_back(Voice{.wave = Wave::Sine, .pitch = 1900, .volume = Decay(0.22), .length = 0.22, .gain = 0.35});
      s.voices.push_back(Knock(180, 0.1, 0.6));
      return Finished(s);
    }
    case 8: {  // an iron: a crisp, short click and a little turf
      Sound s;
      s.voices.push_back(NoiseBurst(3000, FilterKind::BandPass, 0.03, 1.0, 101, 0, 2.5));
      s.voices.push_back(Voice{.wave = Wave::Sine, .pitch = 2900, .volume = Decay(0.08), .length = 0.08, .gain = 0.3});
      s.voices.push_back(NoiseBurst(600, FilterKind::LowPass, 0.1, 0.5, 102, 0.01));
      return Finished(s);
    }
    default:
      throw std::invalid_argument("no sound cue " + std::to_string(cue));
  }
}

}  // namespace teevale2_sounds
