// The finished soundtrack as a player hears it: every stage tune, the title and the
// tunes of the story, the briefing, the ending and the staff roll play long enough
// before they repeat, through several different patterns, each with an instrument set of
// its own, and an accompaniment of its own rather than one stock arpeggio; the music is
// not mostly boom and stays heard with fire held; and it leaves room for the effects, so
// that two explosions and a volley over the loudest moments of any tune, the game over
// and stage clear tunes too, never clip the output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "handheld/resource_table.h"
#include "shooter/shell/module_loader.h"
#include "shooter/shell/sound_engine.h"
#include "shooter/shell/sound_setup.h"
#include "shooter/tools/sound_levels.h"
#include "support/bundled_resources.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}

namespace korvane {
namespace {

using handheld::testing::HeadlessDevice;
using handheld::testing::ResourceBytes;
using handheld::testing::WithResources;

struct Tune {
  int id;
  const char* name;
  double leastSeconds;      // of music before it repeats
  std::size_t leastPatterns;  // different patterns in that time
};
// The five stage tunes and the title play for minutes: 45 seconds at least, with a middle
// section and variations. The story plays two minutes under its pictures, the ending and
// the staff roll most of a minute each, the briefing as long as its orders are read, and
// the craft select while a player weighs up the crafts.
constexpr Tune kTunes[] = {{250, "sea", 45, 5},         {441, "canyon", 45, 5},    {440, "city", 45, 5},
                           {386, "atmosphere", 45, 5},  {593, "last boss", 45, 5}, {251, "title", 45, 5},
                           {595, "story", 45, 5},       {599, "briefing", 30, 4},  {594, "ending", 45, 5},
                           {465, "staff roll", 45, 5},
                           {450, "craft select", 30, 4}};
// The short tunes between the others: too brief for the length rule, as loud as any.
constexpr Tune kJingles[] = {{387, "game over", 0, 1}, {438, "stage clear", 0, 1}};
constexpr int kRate = 11025;

// Where the song loops: the seconds from the first row of the loop to its return, and
// the patterns played in between.
struct Loop {
  double seconds = 0;
  std::set<int> patterns;
};

Loop MeasureLoop(SoundEngine& engine) {
  engine.PrepareToPlay(kRate);
  std::map<std::pair<int, int>, double> seen;  // (order, row) -> when it was first played
  std::vector<std::pair<double, int>> orders;  // when each order position started
  double now = 0;
  for (int tick = 0; tick < 200000; ++tick) {
    engine.StepSequencer();
    const SequencerState& s = engine.sequencer();
    if (s.tick == 0) {
      const std::pair<int, int> at{s.playedOrder, s.playedRow};
      if (const auto it = seen.find(at); it != seen.end()) {
        Loop loop;
        loop.seconds = now - it->second;
        for (const auto& [when, order] : orders) {
          if (when >= it->second) loop.patterns.insert(engine.module().orderTable[std::size_t(order)]);
        }
        return loop;
      }
      seen[at] = now;
      if (s.playedRow == 0) orders.push_back({now, s.playedOrder});
    }
    now += 2.5 / s.tempo;
  }
  return {};
}

class Soundtrack : public ::testing::Test {
 protected:
  void SetUp() override { SetUpSound(nullptr, 0); }
  void TearDown() override { StopMusic(); }
  HeadlessDevice handheld_{WithResources(kResources)};
};

TEST_F(Soundtrack, EveryTunePlaysLongEnoughBeforeItRepeats) {
  for (const Tune& tune : kTunes) {
    SoundEngine engine(ResourceBytes(u"MOD", tune.id));
    ASSERT_TRUE(engine.ModuleLoaded()) << tune.name;
    const Loop loop = MeasureLoop(engine);
    std::printf("%-11s loops after %.1f s through %zu patterns\n", tune.name, loop.seconds, loop.patterns.size());
    EXPECT_GE(loop.seconds, tune.leastSeconds) << tune.name;
    EXPECT_GE(loop.patterns.size(), tune.leastPatterns) << tune.name << ": a middle section and variations, not one riff";
  }
}

TEST_F(Soundtrack, EachTuneHasItsOwnInstruments) {
  std::vector<std::set<std::vector<std::int8_t>>> samples;
  for (const Tune& tune : kTunes) {
    const ModuleData module = ParseModule(ResourceBytes(u"MOD", tune.id));
    std::set<std::vector<std::int8_t>> set;
    for (const ModuleInstrument& instrument : module.instruments) {
      if (!instrument.samples.empty()) set.insert(instrument.samples);
    }
    samples.push_back(set);
  }
  for (std::size_t a = 0; a < samples.size(); ++a) {
    for (std::size_t b = a + 1; b < samples.size(); ++b) {
      int shared = 0;
      for (const auto& sample : samples[a]) shared += samples[b].count(sample) ? 1 : 0;
      EXPECT_LE(shared, 1) << kTunes[a].name << " and " << kTunes[b].name << " share " << shared << " instruments";
    }
  }
}

// The stock accompaniment that made every tune sound alike: one channel running a chord
// up and down a note a row, the same four notes over and over through the bar. A tune
// may pass through it in a build, but no more than a quarter of its bars lean on it.
bool IsBarArpeggio(const ModuleData& module, const ModulePattern& pattern, int channel, int firstRow) {
  std::vector<int> notes;
  for (int row = firstRow; row < firstRow + 16; ++row) {
    const ModuleNote& note = pattern.notes[std::size_t(row * module.channelCount + channel)];
    if (note.note < 0) return false;
    notes.push_back(note.note);
  }
  for (std::size_t i = 4; i < notes.size(); ++i) {
    if (notes[i] != notes[i - 4]) return false;
  }
  return std::set<int>(notes.begin(), notes.begin() + 4).size() >= 3;
}

TEST_F(Soundtrack, NoTuneLeansOnTheStockBarArpeggio) {
  std::vector<Tune> tunes(std::begin(kTunes), std::end(kTunes));
  tunes.insert(tunes.end(), std::begin(kJingles), std::end(kJingles));
  for (const Tune& tune : tunes) {
    const ModuleData module = ParseModule(ResourceBytes(u"MOD", tune.id));
    int bars = 0, arpeggioBars = 0;
    for (int order = 0; order < module.songLength; ++order) {
      const ModulePattern& pattern = module.patterns[module.orderTable[std::size_t(order)]];
      for (int row = 0; row < kRowsPerPattern; row += 16, ++bars) {
        for (int channel = 0; channel < module.channelCount; ++channel) {
          if (IsBarArpeggio(module, pattern, channel, row)) {
            ++arpeggioBars;
            break;
          }
        }
      }
    }
    std::printf("%-12s %d of %d bars on the stock arpeggio\n", tune.name, arpeggioBars, bars);
    EXPECT_LE(arpeggioBars * 4, bars) << tune.name << ": " << arpeggioBars << " of " << bars
                                      << " bars ride the stock arpeggio";
  }
}

// What buries a tune in play: a boomy low end, and the player's volley held down. The
// first craft fires every second game tick of 60 ms.
TEST_F(Soundtrack, TheMusicStaysClearOfBoomAndOfTheHeldVolley) {
  for (const Tune& tune : kTunes) {
    SoundEngine measure(ResourceBytes(u"MOD", tune.id));
    SoundEngine engine(ResourceBytes(u"MOD", tune.id));
    const std::vector<int> music = RenderMusic(engine, LoopSeconds(measure));
    const std::vector<int> fire = RenderHeldEffect(gWaveSamples[0], 120, music.size());
    const double low = LowEndShare(music), share = MusicShare(music, fire);
    std::printf("%-12s %.1f dBFS RMS, %.0f%% below 200 Hz, %.0f%% music with fire held\n", tune.name, RmsDbfs(music),
                100 * low, 100 * share);
    EXPECT_LT(low, 0.4) << tune.name << ": most of its energy is boom";
    EXPECT_GT(share, 0.7) << tune.name << ": the held volley drowns the music";
  }
}

// The music of one loop as signed values (the output less its 128 centre), at the
// master volume of play.
std::vector<int> RenderLoop(SoundEngine& engine, double seconds) {
  engine.SetMasterVolume(kNormalMasterVolume);
  engine.PrepareToPlay(kRate);
  std::vector<std::uint8_t> bytes(std::size_t(seconds * kRate));
  engine.RenderBuffer(bytes);
  std::vector<int> music(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) music[i] = int(bytes[i]) - 128;
  return music;
}

std::vector<int> EffectValues(int sample) {
  const WaveSample& wave = gWaveSamples[std::size_t(sample)];
  std::vector<int> values;
  for (std::uint8_t byte : *wave.data()) values.push_back(int(byte) - 128);
  return values;
}

double Dbfs(int peak) { return 20.0 * std::log10(std::max(peak, 1) / 128.0); }

TEST_F(Soundtrack, ThreeEffectsOverTheMusicDoNotClip) {
  const std::vector<int> explosion = EffectValues(1);
  const std::vector<int> volley = EffectValues(0);
  auto peakOf = [](const std::vector<int>& v) {
    int peak = 0;
    for (int x : v) peak = std::max(peak, std::abs(x));
    return peak;
  };
  std::printf("effects: explosion peak %.1f dBFS, volley %.1f dBFS\n", Dbfs(peakOf(explosion)),
              Dbfs(peakOf(volley)));
  // Two explosions a tick apart and a volley with the first, started every 50 ms
  // through the whole loop.
  const std::size_t tick = kRate * 60 / 1000;
  std::vector<Tune> tunes(std::begin(kTunes), std::end(kTunes));
  tunes.insert(tunes.end(), std::begin(kJingles), std::end(kJingles));
  for (const Tune& tune : tunes) {
    SoundEngine measure(ResourceBytes(u"MOD", tune.id));
    const double seconds = MeasureLoop(measure).seconds;
    SoundEngine engine(ResourceBytes(u"MOD", tune.id));
    const std::vector<int> music = RenderLoop(engine, seconds);
    const int musicPeak = peakOf(music);
    int worst = 0;
    for (std::size_t start = 0; start + 1 < music.size(); start += kRate / 20) {
      const std::size_t end = std::min(music.size(), start + explosion.size() + tick);
      for (std::size_t t = start; t < end; ++t) {
        const std::size_t k = t - start;
        int value = music[t];
        if (k < explosion.size()) value += explosion[k];
        if (k >= tick && k - tick < explosion.size()) value += explosion[k - tick];
        if (k < volley.size()) value += volley[k];
        worst = std::max(worst, std::abs(value));
      }
    }
    std::printf("%-11s music peak %.1f dBFS, with three effects %.1f dBFS\n", tune.name, Dbfs(musicPeak),
                Dbfs(worst));
    EXPECT_LE(worst, 127) << tune.name << ": the output clips";
  }
}

}  // namespace
}  // namespace korvane
