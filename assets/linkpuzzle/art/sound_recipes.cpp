#include "sound_recipes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/audio/effects.h"
#include "toolkit/audio/pitch.h"
#include "toolkit/audio/synth.h"

namespace conduo_art {
namespace {

using namespace toolkit::audio;

// A bell-like note: a triangle with a quieter sine an octave up, struck and left to ring.
std::vector<Voice> Bell(double pitch, double start, double ring, double gain = 1.0) {
  const double hz = PitchFrequency(pitch);
  const Curve strike({{0, 0}, {0.004, 1}, {ring, 0}}, Glide::Exponential);
  return {Voice{.wave = Wave::Triangle, .pitch = hz, .volume = strike, .length = ring, .gain = gain, .delay = start},
          Voice{.wave = Wave::Sine, .pitch = hz * 2, .volume = Decay(ring * 0.5), .length = ring * 0.5,
                .gain = gain * 0.35, .delay = start}};
}

// A brighter note for fanfares: a soft pulse with a touch of vibrato as it rings.
Voice Brass(double pitch, double start, double length, double gain = 1.0) {
  return Voice{.wave = Wave::Square, .pitch = PitchFrequency(pitch),
               .volume = Curve({{0, 0}, {0.01, 1}, {length * 0.6, 0.7}, {length, 0}}), .duty = 0.3,
               .vibrato = {5.5, 0.12, length * 0.4},
               .filters = {{FilterKind::LowPass, 3200}}, .length = length, .gain = gain, .delay = start};
}

Sound Notes(const std::vector<double>& pitches, double step, double ring, double gain = 1.0) {
  Sound s;
  for (std::size_t i = 0; i < pitches.size(); ++i) {
    for (Voice& v : Bell(pitches[i], step * double(i), ring, gain)) s.voices.push_back(v);
  }
  return s;
}

void Add(Sound& to, const Sound& more) { to.voices.insert(to.voices.end(), more.voices.begin(), more.voices.end()); }

Signal Rendered(const Sound& sound, double peak = 0.9) {
  Signal s = Render(sound, kSoundRate);
  Normalise(s, peak);
  return s;
}

// Fast forward: a warbling rush (a 300 Hz tone swinging 60 Hz either way about nine times a
// second, pulsing about 23 times a second) that is played again the moment it ends for as long
// as the button is held. So it is one turn of a loop: its 0.22 s hold whole cycles of every
// part, and its end runs on into its start with no fade between. The loop is cut where the
// pulse is at its quietest and the tone crosses zero, half a sample before its first sample
// and after its last, so that the sound still starts from silence and ends in it unfaded.
//
// Its length is a whole number of the game's 10 ms ticks, so that the tick after one turn
// ends starts the next at once. In real time a sound starts with the device's next buffer:
// 0.22 s (9704 frames at 44100 Hz, with the closing frame the mixer adds) ends just short of
// the 19th of the 512-frame buffers the desktop asks for, so the next turn follows within a
// millisecond there too (0.2 s left 9 ms of silence between turns).
Signal FastForward() {
  constexpr double kSeconds = 0.22;
  constexpr double kToneCycles = 66;    // 300 Hz
  constexpr double kWarbleCycles = 2;   // 9.1 Hz
  constexpr double kPulseCycles = 5;    // 22.7 Hz
  constexpr double kSwingHz = 60;
  constexpr double kTwoPi = 2 * std::numbers::pi;
  const auto count = static_cast<std::size_t>(std::lround(kSeconds * kSoundRate));
  Signal s{kSoundRate, std::vector<float>(count)};
  const double warbleHz = kWarbleCycles / kSeconds;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = (double(i) + 0.5) / kSoundRate;
    // The swing (kSwingHz sin 2 pi warbleHz t) integrated: the cycles it adds, none at t = 0.
    const double swing = kSwingHz / (kTwoPi * warbleHz) * (1 - std::cos(kTwoPi * warbleHz * t));
    const double phase = kTwoPi * (kToneCycles / kSeconds * t + swing);
    const double pulse = 0.65 - 0.35 * std::cos(kTwoPi * kPulseCycles / kSeconds * t);
    const double tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);
    s.samples[i] = static_cast<float>(0.45 * pulse * tone);
  }
  return s;
}

}  // namespace

Signal SoundFor(int id) {
  switch (id) {
    case 105: {  // the title: a bright rising arpeggio over a low note
      Sound s = Notes({72, 76, 79, 84}, 0.09, 0.7);
      for (Voice& v : Bell(48, 0, 1.0, 0.6)) s.voices.push_back(v);
      return Rendered(s);
    }
    case 106:  // a level's banner: a two-note chime
      return Rendered(Notes({79, 84}, 0.12, 0.5));
    case 108:  // a piece laid: a soft wooden clunk
      return Rendered(Sound{{Voice{.wave = Wave::Triangle, .pitch = Sweep(420, 160, 0.05), .volume = Decay(0.09),
                                   .length = 0.09},
                             Voice{.wave = Wave::Noise, .pitch = 6000, .volume = Decay(0.02),
                                   .filters = {{FilterKind::BandPass, 2200, 2}}, .length = 0.02, .gain = 0.5}}},
                      0.8);
    case 109: {  // a piece blown away
      Sound s = Explosion(0.45, 9);
      Add(s, Hit(0.12, 4));
      return Rendered(s);
    }
    case 110:  // the cursor moves
      return Rendered(Click(1300), 0.6);
    case 111: {  // linked: a fanfare with a shimmer of water on top
      Sound s;
      const double pitches[] = {72, 76, 79, 84};
      for (int i = 0; i < 4; ++i) s.voices.push_back(Brass(pitches[i], 0.08 * i, i == 3 ? 0.6 : 0.12, 0.7));
      Add(s, Notes({88, 91, 96}, 0.05, 0.4, 0.35));
      for (Voice& v : s.voices) {
        if (v.wave != Wave::Square) v.delay += 0.32;
      }
      return Rendered(s);
    }
    case 114: {  // the best scores: a cheerful jingle
      Sound s;
      const double pitches[] = {79, 84, 88, 84, 91};
      const double starts[] = {0, 0.1, 0.2, 0.3, 0.4};
      for (int i = 0; i < 5; ++i) s.voices.push_back(Brass(pitches[i], starts[i], i == 4 ? 0.6 : 0.1, 0.8));
      for (Voice& v : Bell(67, 0.4, 0.8, 0.5)) s.voices.push_back(v);
      return Rendered(s);
    }
    case 119: {  // Game Over: falling minor notes, the last one sagging
      Sound s;
      const double pitches[] = {67, 63, 60};
      for (int i = 0; i < 3; ++i) {
        Voice v = Brass(pitches[i], 0.28 * i, i == 2 ? 0.9 : 0.26, 0.8);
        if (i == 2) v.pitch = Curve({{0, PitchFrequency(60)}, {0.5, PitchFrequency(60)}, {0.9, PitchFrequency(58)}});
        s.voices.push_back(v);
      }
      for (Voice& v : Bell(36, 0.56, 1.0, 0.6)) s.voices.push_back(v);
      return Rendered(s);
    }
    case 125: {  // MISSION COMPLETE: a longer fanfare ending on a full chord
      Sound s;
      const double pitches[] = {67, 72, 76, 79, 76, 79};
      const double starts[] = {0, 0.12, 0.24, 0.36, 0.6, 0.72};
      for (int i = 0; i < 6; ++i) s.voices.push_back(Brass(pitches[i], starts[i], i == 5 ? 0.2 : 0.11, 0.7));
      for (double p : {72.0, 76.0, 79.0, 84.0}) s.voices.push_back(Brass(p, 0.96, 0.9, 0.5));
      for (Voice& v : Bell(48, 0.96, 1.2, 0.6)) s.voices.push_back(v);
      return Rendered(s);
    }
    case 155: {  // the maker's picture: a soft chord swelling in, with a sparkle
      Sound s;
      for (double p : {60.0, 67.0, 76.0}) {
        s.voices.push_back(Voice{.wave = Wave::Sine, .pitch = PitchFrequency(p),
                                 .volume = Curve({{0, 0}, {0.5, 1}, {1.0, 0.6}, {1.8, 0}}), .length = 1.8,
                                 .gain = 0.5});
      }
      Add(s, Notes({84, 88, 91, 96}, 0.1, 0.5, 0.3));
      for (std::size_t i = 3; i < s.voices.size(); ++i) s.voices[i].delay += 0.45;
      return Rendered(s, 0.8);
    }
    case 230:  // a selection moves: a short rising blip
      return Rendered(Sound{{Voice{.wave = Wave::Sine, .pitch = Sweep(880, 1320, 0.04), .volume = Decay(0.06),
                                   .length = 0.06}}},
                      0.6);
    case 231:  // a choice made: two quick rising notes
      return Rendered(Pickup(79, 0.16), 0.7);
    case 233:
      return FastForward();
    default: break;
  }
  throw std::out_of_range("no sound for id " + std::to_string(id));
}

}  // namespace conduo_art
