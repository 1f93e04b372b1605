#include "gallery_sounds.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "toolkit/audio/effects.h"
#include "toolkit/audio/pitch.h"
#include "toolkit/audio/synth.h"

namespace gallery_art {
namespace {

using namespace toolkit::audio;

constexpr std::array<const char*, 13> kFileNames{
    "shot.wav",         "reload.wav",       "launch.wav",    "confirm.wav",     "loaded.wav",
    "intro.wav",        "stage_start.wav",  "game_over.wav", "world_chosen.wav", "bonus.wav",
    "result_line.wav",  "stage_fail.wav",   "time_warning.wav"};

// A bright fairground organ note: a triangle with a soft pulse an octave up.
void Organ(Sound& s, double pitch, double start, double length, double gain = 1.0) {
  const double hz = PitchFrequency(pitch);
  const Curve shape({{0, 0}, {0.008, 1}, {length * 0.7, 0.6}, {length, 0}});
  s.voices.push_back(Voice{.wave = Wave::Triangle, .pitch = hz, .volume = shape, .vibrato = {6, 0.08, 0.05},
                           .length = length, .gain = gain, .delay = start});
  s.voices.push_back(Voice{.wave = Wave::Square, .pitch = hz * 2, .volume = shape, .duty = 0.25,
                           .filters = {{FilterKind::LowPass, 2800}}, .length = length, .gain = gain * 0.25,
                           .delay = start});
}

// A struck bell that rings out.
void Bell(Sound& s, double pitch, double start, double ring, double gain = 1.0) {
  const double hz = PitchFrequency(pitch);
  s.voices.push_back(Voice{.wave = Wave::Sine, .pitch = hz, .volume = Decay(ring), .length = ring, .gain = gain,
                           .delay = start});
  s.voices.push_back(Voice{.wave = Wave::Sine, .pitch = hz * 2.76, .volume = Decay(ring * 0.4),
                           .length = ring * 0.4, .gain = gain * 0.3, .delay = start});
}

// A mechanical click: a burst of band-passed noise.
void Click(Sound& s, double start, double hz, double gain = 1.0, std::uint32_t seed = 5) {
  s.voices.push_back(Voice{.wave = Wave::Noise, .pitch = 9000, .volume = Decay(0.03),
                           .filters = {{FilterKind::BandPass, hz, 2.5}}, .length = 0.03, .gain = gain,
                           .delay = start, .seed = seed});
}

void Melody(Sound& s, const std::vector<double>& pitches, double step, double length, double gain = 1.0) {
  for (std::size_t i = 0; i < pitches.size(); ++i) Organ(s, pitches[i], step * double(i), length, gain);
}

Sound Recipe(int id) {
  Sound s;
  switch (id) {
    case 1:  // Shot: the crack of a gallery rifle and a short thump.
      s.voices.push_back(Voice{.wave = Wave::Noise, .pitch = 11000, .volume = Decay(0.12),
                               .filters = {{FilterKind::LowPass, Sweep(7000, 900, 0.12)}}, .length = 0.13});
      s.voices.push_back(Voice{.pitch = Sweep(180, 60, 0.08), .volume = Decay(0.09), .length = 0.09, .gain = 0.7});
      break;
    case 2:  // Reload: the bolt drawn back and pushed home.
      Click(s, 0.0, 2400, 1.0, 7);
      s.voices.push_back(Voice{.wave = Wave::Noise, .pitch = 6000, .volume = Curve({{0, 0.3}, {0.08, 0.2}, {0.1, 0}}),
                               .filters = {{FilterKind::BandPass, Sweep(1500, 3000, 0.1), 1.5}}, .length = 0.1,
                               .gain = 0.5, .delay = 0.03});
      Click(s, 0.15, 1600, 1.0, 9);
      Click(s, 0.17, 3200, 0.6, 11);
      break;
    case 3:  // Launch: a springy "boing" as a target pops up.
      s.voices.push_back(Voice{.wave = Wave::Triangle, .pitch = Sweep(260, 820, 0.12), .volume = Decay(0.2),
                               .vibrato = {22, 0.6, 0.0}, .length = 0.2});
      break;
    case 4:  // Confirm: a bright two-note blip.
      s = Pickup(81, 0.14);
      break;
    case 5:  // Loaded: a wooden clunk and a bell.
      s.voices.push_back(Voice{.pitch = Sweep(220, 110, 0.06), .volume = Decay(0.08), .length = 0.08});
      Bell(s, 88, 0.05, 0.25, 0.7);
      break;
    case 6:  // Intro: a short carousel tune.
      Melody(s, {72, 76, 79, 84, 83, 79, 76, 79, 81, 77, 74, 79, 84}, 0.16, 0.17, 0.8);
      Organ(s, 48, 0.0, 0.6, 0.5);
      Organ(s, 55, 0.64, 0.6, 0.5);
      Organ(s, 53, 1.28, 0.6, 0.5);
      Organ(s, 48, 1.92, 0.3, 0.5);
      break;
    case 7:  // StageStart: "ta-da" up the chord.
      Melody(s, {67, 72, 76}, 0.12, 0.14);
      Organ(s, 79, 0.36, 0.6);
      Organ(s, 60, 0.36, 0.6, 0.5);
      break;
    case 8:  // GameOver: the slow sad walk down.
      Melody(s, {67, 66, 65}, 0.42, 0.4, 0.9);
      s.voices.push_back(Voice{.wave = Wave::Square, .pitch = PitchFrequency(64), .volume = Curve({{0, 0}, {0.02, 1}, {0.7, 0.6}, {0.8, 0}}),
                               .duty = 0.3, .vibrato = {5, 0.5, 0.1}, .filters = {{FilterKind::LowPass, 1800}},
                               .length = 0.8, .gain = 0.8, .delay = 1.26});
      break;
    case 9:  // WorldChosen: a rising chime.
      Bell(s, 79, 0.0, 0.3);
      Bell(s, 86, 0.1, 0.3);
      break;
    case 10:  // Bonus: a bright fanfare.
      Melody(s, {72, 76, 79}, 0.09, 0.1);
      Organ(s, 84, 0.27, 0.5);
      Organ(s, 76, 0.27, 0.5, 0.6);
      Bell(s, 96, 0.27, 0.4, 0.4);
      break;
    case 11:  // ResultLine: a single clear ding.
      Bell(s, 84, 0.0, 0.35);
      break;
    case 12:  // StageFail: "wah-wah", falling.
      for (int i = 0; i < 2; ++i) {
        const double start = 0.35 * i;
        s.voices.push_back(Voice{.wave = Wave::Square, .pitch = Sweep(PitchFrequency(60 - 3 * i), PitchFrequency(57 - 3 * i), 0.3),
                                 .volume = Curve({{0, 0}, {0.02, 1}, {0.25, 0.7}, {0.32, 0}}), .duty = 0.35,
                                 .filters = {{FilterKind::ResonantLowPass, Sweep(600, 1800, 0.3), 3}},
                                 .length = 0.32, .delay = start});
      }
      s.voices.push_back(Voice{.wave = Wave::Square, .pitch = Sweep(PitchFrequency(53), PitchFrequency(48), 0.6),
                               .volume = Curve({{0, 0}, {0.02, 1}, {0.5, 0.6}, {0.6, 0}}), .duty = 0.35,
                               .vibrato = {6, 0.4, 0.1}, .filters = {{FilterKind::ResonantLowPass, 1200, 2}},
                               .length = 0.6, .delay = 0.7});
      break;
    case 13:  // TimeWarning: a short, clear pip, round rather than buzzing, over the stage.
      s.voices.push_back(Voice{.wave = Wave::Sine, .pitch = PitchFrequency(86), .volume = Curve({{0, 0}, {0.006, 1}, {0.05, 0.75}, {0.11, 0}}),
                               .length = 0.11});
      s.voices.push_back(Voice{.wave = Wave::Triangle, .pitch = PitchFrequency(98), .volume = Decay(0.05), .length = 0.05,
                               .gain = 0.12});
      break;
    default: throw std::out_of_range("no gallery sound " + std::to_string(id));
  }
  return s;
}

// Every sound peaks near full scale but the time warning, which repeats every second
// through a stage's last seconds: at full scale it would bury the shots it is heard over.
double SoundPeak(int id) { return id == 13 ? 0.42 : 0.9; }

}  // namespace

std::vector<std::uint8_t> SoundWave(int id) {
  return EffectWave(Recipe(id), kSoundRate, SampleBits::Sixteen, SoundPeak(id));
}

const char* SoundFileName(int id) {
  if (id < 1 || id > 13) throw std::out_of_range("no gallery sound " + std::to_string(id));
  return kFileNames[static_cast<std::size_t>(id - 1)];
}

}  // namespace gallery_art
