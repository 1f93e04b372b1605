#include "instrument_kit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>

#include "module_periods.h"
#include "pitch.h"
#include "synth.h"

namespace toolkit::audio {

namespace {

// Reads a kind's settings by name and remembers which were asked for, so that a
// misspelt setting is reported instead of silently ignored.
class SettingsReader {
 public:
  SettingsReader(std::string_view kind, const KitSettings& settings) : kind_(kind), settings_(settings) {}

  double Number(const std::string& key, double fallback, double low, double high) {
    const std::string* text = Take(key);
    if (!text) return fallback;
    double value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < low || value > high) {
      Fail(key + "=" + *text + " is not a number from " + Show(low) + " to " + Show(high));
    }
    return value;
  }

  int Pitch(const std::string& key, int fallback) {
    const std::string* text = Take(key);
    if (!text) return fallback;
    const auto pitch = ParsePitch(*text);
    if (!pitch) Fail(key + "=" + *text + " is not a pitch such as C4 or F#2");
    return *pitch;
  }

  Wave WaveShape(const std::string& key, Wave fallback) {
    static const std::map<std::string, Wave, std::less<>> kWaves = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}};
    const std::string* text = Take(key);
    if (!text) return fallback;
    const auto it = kWaves.find(*text);
    if (it == kWaves.end()) Fail(key + "=" + *text + " is not sine, square, triangle or saw");
    return it->second;
  }

  int OddCount(const std::string& key, int fallback, int most) {
    const double value = Number(key, fallback, 1, most);
    if (value != std::floor(value) || int(value) % 2 == 0) Fail(key + "=" + *Take(key) + " is not an odd count");
    return int(value);
  }

  FilterKind FilterShape(const std::string& key, FilterKind fallback) {
    static const std::map<std::string, FilterKind, std::less<>> kFilters = {{"lowpass", FilterKind::LowPass},
                                                                           {"highpass", FilterKind::HighPass},
                                                                           {"bandpass", FilterKind::BandPass},
                                                                           {"resonant", FilterKind::ResonantLowPass}};
    const std::string* text = Take(key);
    if (!text) return fallback;
    const auto it = kFilters.find(*text);
    if (it == kFilters.end()) Fail(key + "=" + *text + " is not lowpass, highpass, bandpass or resonant");
    return it->second;
  }

  void Finish() const {
    for (const auto& [key, value] : settings_) {
      if (!used_.count(key)) Fail("no setting '" + key + "'");
    }
  }

 private:
  const std::string* Take(const std::string& key) {
    used_.insert(key);
    const auto it = settings_.find(key);
    return it == settings_.end() ? nullptr : &it->second;
  }
  static std::string Show(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  [[noreturn]] void Fail(const std::string& what) const { throw std::invalid_argument(kind_ + ": " + what); }

  std::string kind_;
  const KitSettings& settings_;
  std::set<std::string, std::less<>> used_;
};

std::size_t Even(double samples) {
  const auto n = std::size_t(std::ceil(samples));
  return n + (n & 1);
}

// A tone instrument: one or more oscillators (detuned when more), a filter whose cutoff
// falls from bright to its resting value over the attack and decay, and either a
// sustain loop or a ring-out.
struct ToneRecipe {
  Wave wave = Wave::Saw;
  double duty = 0.5;
  int rootPitch = 60;
  double attack = 0.005;
  double decay = 0.2;
  double sustain = 0.7;    // looping tones only
  FilterKind filter = FilterKind::LowPass;
  double brightness = 2.0;  // the cutoff starts this many times above where it rests
  double cutoff = 2000.0;
  double resonance = 0.7;
  int voices = 1;
  double detune = 0.0;      // cents between neighbouring voices
  bool loop = true;         // false: rings out over attack + decay
  std::size_t minLoop = 512;
  int volume = 48;
};

ToneRecipe ReadTone(SettingsReader& in, ToneRecipe r) {
  r.wave = in.WaveShape("wave", r.wave);
  r.duty = in.Number("duty", r.duty, 0.05, 0.95);
  r.rootPitch = in.Pitch("root", r.rootPitch);
  r.attack = in.Number("attack", r.attack, 0.0, 2.0);
  r.decay = in.Number("decay", r.decay, 0.01, 4.0);
  r.sustain = in.Number("sustain", r.sustain, 0.0, 1.0);
  r.cutoff = in.Number("cutoff", r.cutoff, 50.0, 4000.0);
  r.resonance = in.Number("resonance", r.resonance, 0.5, 10.0);
  r.detune = in.Number("detune", r.detune, 0.0, 50.0);
  // An odd number of voices keeps the middle one on the written pitch, the others
  // spread evenly above and below it.
  r.voices = in.OddCount("voices", r.voices, 7);
  r.brightness = in.Number("brightness", r.brightness, 0.2, 12.0);
  r.filter = in.FilterShape("filter", r.filter);
  r.volume = int(in.Number("volume", r.volume, 0, 64));
  return r;
}

Signal MixVoices(const std::vector<Voice>& voices, int rate) {
  Sound sound;
  for (Voice v : voices) {
    v.gain = 1.0 / double(voices.size());
    sound.voices.push_back(std::move(v));
  }
  Signal s = Render(sound, rate);
  Normalise(s, 0.97);
  return s;
}

// Tone instruments play their root at C-2; drums may sit an octave up to get a brighter,
// higher-rate sample.
constexpr int kToneRootNote = 12;

Instrument RenderTone(const ToneRecipe& r) {
  const double playRate = PlaybackRate(kToneRootNote);
  const int rate = int(std::lround(playRate));
  const double frequency = PitchFrequency(r.rootPitch);
  const double settle = r.attack + r.decay;

  Instrument out;
  out.rootPitch = r.rootPitch;
  out.rootNote = kToneRootNote;
  out.volume = r.volume;

  std::size_t total = 0;
  std::vector<double> pitches;
  Curve volume;
  if (r.loop) {
    // Everything moving settles before the loop starts; in the loop every voice runs a
    // whole number of cycles, so the loop end meets its start.
    // Detuned voices differ by whole cycles of the loop: a long loop keeps that step
    // within a few cents.
    const ToneLoop loop = ChooseToneLoop(frequency, playRate, r.voices > 1 ? std::max<std::size_t>(r.minLoop, 4096) : r.minLoop);
    out.loopStart = Even((settle + 0.03) * rate);
    out.loopLength = loop.length;
    total = out.loopStart + out.loopLength;
    const double cycleHz = double(rate) / double(loop.length);
    const int spread =
        r.voices > 1 ? std::max(1, int(std::lround(loop.cycles * (std::exp2(r.detune / 1200.0) - 1.0)))) : 0;
    for (int v = 0; v < r.voices; ++v) pitches.push_back((loop.cycles + (v - r.voices / 2) * spread) * cycleHz);
    volume = Curve({{0.0, 0.0}, {r.attack, 1.0}, {settle, r.sustain}});
  } else {
    total = Even(settle * rate);
    for (int v = 0; v < r.voices; ++v) {
      pitches.push_back(frequency * rate / playRate * std::exp2((v - r.voices / 2) * r.detune / 1200.0));
    }
    volume = Curve({{0.0, 0.0}, {r.attack, 1.0}, {settle, 0.0}}, Glide::Exponential);
  }

  std::vector<Voice> voices;
  for (std::size_t v = 0; v < pitches.size(); ++v) {
    voices.push_back(Voice{
        .wave = r.wave,
        .pitch = pitches[v],
        .volume = volume,
        .duty = r.duty,
        .filters = {Filter{r.filter, Sweep(r.cutoff * r.brightness, r.cutoff, settle), r.resonance}},
        .length = double(total) / rate,
        .phase = 0.37 * double(v),  // detuned voices start apart, not in one spike
    });
  }
  out.sample = MixVoices(voices, rate);
  out.sample.samples.resize(total);
  return out;
}

Instrument Bass(SettingsReader& in) {
  return RenderTone(ReadTone(in, {.wave = Wave::Saw, .rootPitch = 36, .attack = 0.004, .decay = 0.25,
                                  .sustain = 0.55, .filter = FilterKind::ResonantLowPass, .brightness = 5.0,
                                  .cutoff = 450.0, .resonance = 1.8, .volume = 56}));
}

Instrument Lead(SettingsReader& in) {
  return RenderTone(ReadTone(in, {.wave = Wave::Square, .duty = 0.25, .rootPitch = 60, .attack = 0.01,
                                  .decay = 0.15, .sustain = 0.75, .brightness = 1.6, .cutoff = 2500.0,
                                  .volume = 44}));
}

Instrument Pad(SettingsReader& in) {
  return RenderTone(ReadTone(in, {.wave = Wave::Saw, .rootPitch = 60, .attack = 0.3, .decay = 0.3,
                                  .sustain = 0.85, .brightness = 1.6, .cutoff = 1100.0, .voices = 3,
                                  .detune = 10.0, .minLoop = 4096, .volume = 36}));
}

Instrument Pluck(SettingsReader& in) {
  return RenderTone(ReadTone(in, {.wave = Wave::Saw, .rootPitch = 60, .attack = 0.002, .decay = 0.6,
                                  .filter = FilterKind::ResonantLowPass, .brightness = 10.0, .cutoff = 350.0,
                                  .resonance = 1.2, .loop = false, .volume = 48}));
}

// Brass: saw voices whose filter opens after the attack (brightness below 1 starts dark),
// a slow swell and a held, buzzing sustain.
Instrument Brass(SettingsReader& in) {
  return RenderTone(ReadTone(in, {.wave = Wave::Saw, .rootPitch = 60, .attack = 0.06, .decay = 0.25,
                                  .sustain = 0.8, .filter = FilterKind::ResonantLowPass, .brightness = 0.35,
                                  .cutoff = 1800.0, .resonance = 1.4, .voices = 3, .detune = 5.0, .volume = 44}));
}

// Strings: many slightly detuned saws, a slow bow and a soft top.
Instrument Strings(SettingsReader& in) {
  return RenderTone(ReadTone(in, {.wave = Wave::Saw, .rootPitch = 60, .attack = 0.45, .decay = 0.3,
                                  .sustain = 0.9, .brightness = 1.2, .cutoff = 1500.0, .voices = 3,
                                  .detune = 8.0, .minLoop = 4096, .volume = 34}));
}

// A deep round bass: a sine with a little of its octave, no filter sweep to speak of.
Instrument Sub(SettingsReader& in) {
  return RenderTone(ReadTone(in, {.wave = Wave::Triangle, .rootPitch = 36, .attack = 0.003, .decay = 0.3,
                                  .sustain = 0.8, .brightness = 1.1, .cutoff = 900.0, .volume = 58}));
}

// A choir-like "ah": triangle voices through a vowel band.
Instrument Choir(SettingsReader& in) {
  return RenderTone(ReadTone(in, {.wave = Wave::Triangle, .rootPitch = 60, .attack = 0.35, .decay = 0.3,
                                  .sustain = 0.85, .filter = FilterKind::BandPass, .brightness = 1.0,
                                  .cutoff = 900.0, .resonance = 1.5, .voices = 3, .detune = 9.0,
                                  .minLoop = 4096, .volume = 38}));
}

// An organ: drawbars (sine partials at 1, 2, 3, 4 and 6 times the root), held steady.
Instrument Organ(SettingsReader& in) {
  Instrument out;
  out.rootPitch = in.Pitch("root", 60);
  out.rootNote = kToneRootNote;
  out.volume = int(in.Number("volume", 40, 0, 64));
  const double percussion = in.Number("click", 0.3, 0.0, 1.0);
  const double playRate = PlaybackRate(kToneRootNote);
  const int rate = int(std::lround(playRate));
  const ToneLoop loop = ChooseToneLoop(PitchFrequency(out.rootPitch), playRate, 1024);
  const double base = double(rate) * loop.cycles / double(loop.length);
  out.loopStart = Even(0.06 * rate);
  out.loopLength = loop.length;
  const double total = double(out.loopStart + out.loopLength) / rate;
  struct Bar {
    int ratio;
    double level;
  };
  static constexpr Bar kBars[] = {{1, 1.0}, {2, 0.7}, {3, 0.45}, {4, 0.3}, {6, 0.18}};
  std::vector<Voice> voices;
  for (const Bar& bar : kBars) {
    if (base * bar.ratio >= 0.45 * rate) continue;
    voices.push_back(Voice{.pitch = base * bar.ratio,
                           .volume = Curve({{0.0, 0.0}, {0.004, bar.level}}),
                           .length = total});
  }
  // The key click: the third partial struck hard and gone within the attack.
  voices.push_back(Voice{.pitch = base * 3,
                         .volume = Curve({{0.0, percussion}, {0.05, 0.0}}, Glide::Exponential),
                         .length = total});
  out.sample = MixVoices(voices, rate);
  out.sample.samples.resize(out.loopStart + out.loopLength);
  return out;
}

// A struck bar: a few inharmonic sine partials, the higher ones dying away first.
Instrument Bell(SettingsReader& in) {
  Instrument out;
  out.rootPitch = in.Pitch("root", 72);
  out.rootNote = kToneRootNote;
  out.volume = int(in.Number("volume", 40, 0, 64));
  const double decay = in.Number("decay", 1.2, 0.1, 4.0);
  const double playRate = PlaybackRate(kToneRootNote);
  const int rate = int(std::lround(playRate));
  const double base = PitchFrequency(out.rootPitch) * rate / playRate;
  struct Partial {
    double ratio, level, life;
  };
  static constexpr Partial kPartials[] = {{1.0, 1.0, 1.0}, {2.76, 0.5, 0.45}, {5.4, 0.25, 0.2}, {8.93, 0.12, 0.1}};
  std::vector<Voice> voices;
  for (const Partial& p : kPartials) {
    if (base * p.ratio >= 0.45 * rate) continue;
    voices.push_back(Voice{.pitch = base * p.ratio,
                           .volume = Curve({{0.0, 0.0}, {0.002, p.level}, {decay * p.life, 0.0}}, Glide::Exponential),
                           .length = decay});
  }
  out.sample = MixVoices(voices, rate);
  return out;
}

// Drums: a recipe rendered at the rate of the note it is meant to be hit at.
constexpr double kDrumOnsetSeconds = 0.001;

struct DrumRecipe {
  int rootNote = kToneRootNote;
  double decay = 0.3;
  double tone = 100.0;
  int volume = 64;
  std::function<Sound(double rate, double decay, double tone)> make{};
};

Instrument RenderDrum(SettingsReader& in, DrumRecipe r) {
  r.decay = in.Number("decay", r.decay, 0.01, 2.0);
  r.tone = in.Number("tone", r.tone, 20.0, 2000.0);
  Instrument out;
  out.rootPitch = in.Pitch("root", 60);
  out.rootNote = r.rootNote;
  out.volume = int(in.Number("volume", r.volume, 0, 64));
  const int rate = int(std::lround(PlaybackRate(r.rootNote)));
  out.sample = Render(r.make(rate, r.decay, r.tone), rate);
  Normalise(out.sample, 0.97);
  // A hit starts at full level; from silence that step is a click on top of the drum,
  // louder the louder the tune is mixed. A millisecond's ease keeps the attack sharp
  // (and, after normalising, the drum's level as it was).
  FadeEdges(out.sample, kDrumOnsetSeconds);
  return out;
}

Voice NoiseBurst(double rate, Curve volume, Filter filter, double gain = 1.0, std::uint32_t seed = 1) {
  return Voice{.wave = Wave::Noise, .pitch = rate, .volume = std::move(volume), .filters = {std::move(filter)},
               .gain = gain, .seed = seed};
}

Instrument Kick(SettingsReader& in) {
  return RenderDrum(in, {.decay = 0.3, .tone = 48.0, .make = [](double rate, double decay, double tone) {
    return Sound{{Voice{.pitch = Sweep(tone * 3.5, tone, 0.09), .volume = Decay(decay)},
                  NoiseBurst(rate, Decay(0.012), {FilterKind::LowPass, 3000.0}, 0.35)}};
  }});
}

Instrument Snare(SettingsReader& in) {
  return RenderDrum(in, {.rootNote = 24, .decay = 0.2, .tone = 185.0, .volume = 52,
                         .make = [](double rate, double decay, double tone) {
    return Sound{{Voice{.wave = Wave::Triangle, .pitch = Sweep(tone * 1.4, tone, 0.03), .volume = Decay(decay * 0.45),
                        .gain = 0.7},
                  NoiseBurst(rate, Decay(decay), {FilterKind::BandPass, 3200.0, 0.6}, 1.0, 7)}};
  }});
}

Instrument Hat(SettingsReader& in, double decay) {
  return RenderDrum(in, {.rootNote = 24, .decay = decay, .tone = 7000.0, .volume = 32,
                         .make = [](double rate, double d, double tone) {
    return Sound{{NoiseBurst(rate, Decay(d), {FilterKind::HighPass, std::min(tone, 0.4 * rate)}, 1.0, 11)}};
  }});
}

Instrument Tom(SettingsReader& in) {
  return RenderDrum(in, {.decay = 0.35, .tone = 110.0, .volume = 56, .make = [](double rate, double decay, double tone) {
    return Sound{{Voice{.pitch = Sweep(tone * 1.6, tone, 0.15), .volume = Decay(decay)},
                  NoiseBurst(rate, Decay(0.02), {FilterKind::LowPass, 2000.0}, 0.2, 5)}};
  }});
}

Instrument Clap(SettingsReader& in) {
  return RenderDrum(in, {.rootNote = 24, .decay = 0.18, .tone = 1400.0, .volume = 48,
                         .make = [](double rate, double decay, double tone) {
    // Three quick slaps, then the room's tail.
    const Curve slaps({{0.0, 1.0}, {0.008, 0.2}, {0.010, 1.0}, {0.018, 0.2}, {0.020, 1.0}, {0.020 + decay, 0.0}},
                      Glide::Exponential);
    return Sound{{NoiseBurst(rate, slaps, {FilterKind::BandPass, tone, 1.1}, 1.0, 13)}};
  }});
}

using Builder = Instrument (*)(SettingsReader&);

const std::map<std::string_view, Builder>& Builders() {
  static const std::map<std::string_view, Builder> builders = {
      {"bass", Bass},
      {"lead", Lead},
      {"pad", Pad},
      {"pluck", Pluck},
      {"bell", Bell},
      {"brass", Brass},
      {"strings", Strings},
      {"sub", Sub},
      {"choir", Choir},
      {"organ", Organ},
      {"kick", Kick},
      {"snare", Snare},
      {"hat", [](SettingsReader& in) { return Hat(in, 0.05); }},
      {"openhat", [](SettingsReader& in) { return Hat(in, 0.35); }},
      {"tom", Tom},
      {"clap", Clap},
  };
  return builders;
}

}  // namespace

Instrument MakeKitInstrument(std::string_view kind, const KitSettings& settings) {
  const auto it = Builders().find(kind);
  if (it == Builders().end()) throw std::invalid_argument("no instrument kind '" + std::string(kind) + "'");
  SettingsReader in(kind, settings);
  Instrument instrument = it->second(in);
  in.Finish();
  return instrument;
}

std::vector<std::string_view> KitKinds() {
  std::vector<std::string_view> kinds;
  for (const auto& [name, builder] : Builders()) kinds.push_back(name);
  return kinds;
}

}  // namespace toolkit::audio
