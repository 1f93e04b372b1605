#include "toolkit/audio/composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string_view>

#include "toolkit/audio/instrument_kit.h"
#include "toolkit/audio/module_periods.h"
#include "toolkit/audio/module_writer.h"
#include "toolkit/audio/pitch.h"
#include "xmp_check.h"

namespace toolkit::audio {
namespace {

Cell At(const Module& m, int pattern, int row, int channel) { return m.patterns[std::size_t(pattern)].at(row, channel); }

std::pair<int, int> Fx(const Cell& c) { return {c.effect, c.param}; }

TEST(Composer, LaysNotesRestsHoldsAndEffectsIntoRows) {
  const Module m = Compose(R"(
    title "Cells"
    speed 4
    instrument bass bass
    instrument lead lead volume=40   # comments may follow
    instrument kick kick
    pattern a rows=16
      1: @bass C2/4 G1 ~/2 -/2 -/4
      2: @lead C4/2:v40:vib43 E4/4:vib43:fade2
      2: G4/2:glide8 ~/2 -/6
      3: (kick/2 -/2)*4
    order a
  )");
  testing::WriteAndPlay(m);
  EXPECT_EQ(m.title, "Cells");
  ASSERT_EQ(m.samples.size(), 3u);
  EXPECT_EQ(m.samples[1].name, "lead");
  EXPECT_EQ(m.samples[1].volume, 40);

  // Bass: C2 is the bass's root, so it plays at C-2 (note 12); the length carries on.
  EXPECT_EQ(At(m, 0, 0, 0), (Cell{12, 1}));
  EXPECT_EQ(At(m, 0, 4, 0), (Cell{7, 1}));
  EXPECT_EQ(At(m, 0, 8, 0), Cell{});              // the hold leaves the note ringing
  EXPECT_EQ(At(m, 0, 10, 0), (Cell{-1, 0, kSetVolume, 0}));  // the rest silences it once
  EXPECT_EQ(At(m, 0, 12, 0), Cell{});

  // Lead: volume on the first row, vibrato after it; vibrato with a fade becomes 6xy
  // after its first row; a glide repeats its speed, also through the hold.
  EXPECT_EQ(At(m, 0, 0, 1), (Cell{12, 2, kSetVolume, 40}));
  EXPECT_EQ(Fx(At(m, 0, 1, 1)), std::pair(int(kVibrato), 0x43));
  EXPECT_EQ(At(m, 0, 2, 1), (Cell{16, 2, kVibrato, 0x43}));
  EXPECT_EQ(Fx(At(m, 0, 5, 1)), std::pair(int(kVibratoSlide), 0x02));
  EXPECT_EQ(At(m, 0, 6, 1), (Cell{19, 2, kTonePortamento, 8}));
  EXPECT_EQ(Fx(At(m, 0, 9, 1)), std::pair(int(kTonePortamento), 8));
  EXPECT_EQ(At(m, 0, 10, 1), (Cell{-1, 0, kSetVolume, 0}));

  // Drums in a repeated group; the song's speed and the short pattern's break go into a
  // free channel.
  for (int row = 0; row < 16; row += 4) {
    EXPECT_EQ(At(m, 0, row, 2), (Cell{12, 3})) << row;
    EXPECT_EQ(At(m, 0, row + 2, 2), (Cell{-1, 0, kSetVolume, 0})) << row;
  }
  EXPECT_EQ(At(m, 0, 0, 3), (Cell{-1, 0, kSetSpeed, 4}));
  EXPECT_EQ(At(m, 0, 15, 3), (Cell{-1, 0, kPatternBreak, 0}));
}

TEST(Composer, LoopsBackToTheMarkFromACopyOfTheLastPattern) {
  const Module m = Compose(R"(
    speed 5
    tempo 140
    instrument hat hat
    pattern a
      1: (hat/8)*8
    pattern b rows=32 speed=3
      1: (hat/4)*8
    order a b | a b
  )");
  // b also plays before the loop point, so the jump back goes into a copy of it.
  EXPECT_EQ(m.order, (std::vector<int>{0, 1, 0, 2}));
  EXPECT_EQ(At(m, 1, 31, 3), (Cell{-1, 0, kPatternBreak, 0}));
  EXPECT_EQ(At(m, 2, 31, 3), (Cell{-1, 0, kPositionJump, 2}));
  // The song's speed and tempo are set where it starts and where it resumes (both in a);
  // b sets its own speed.
  EXPECT_EQ(At(m, 0, 0, 3), (Cell{-1, 0, kSetSpeed, 5}));
  EXPECT_EQ(At(m, 0, 0, 2), (Cell{-1, 0, kSetSpeed, 140}));
  EXPECT_EQ(At(m, 1, 0, 3), (Cell{-1, 0, kSetSpeed, 3}));
  EXPECT_EQ(At(m, 1, 0, 2), Cell{});
  const PlaybackSummary song = FollowSong(m);
  EXPECT_EQ(song.loopPosition, 2);
  EXPECT_EQ(song.rows, 64 + 32 + 64 + 32);
  testing::WriteAndPlay(m);
}

TEST(Composer, UsesTheProgramsOwnInstruments) {
  Instrument boom = MakeKitInstrument("tom", {{"tone", "70"}});
  const Module m = Compose(R"(
    instrument boom volume=20
    pattern a
      1: boom/32 boom:v10
    order a
  )", {{"boom", boom}});
  EXPECT_EQ(m.samples[0].volume, 20);
  EXPECT_EQ(m.samples[0].data, ToSigned8(boom.sample));
  EXPECT_EQ(At(m, 0, 32, 0), (Cell{12, 1, kSetVolume, 10}));
  testing::WriteAndPlay(m);
  EXPECT_THROW(Compose("instrument boom volume=loud\npattern a\norder a\n", {{"boom", boom}}), CompositionError);
}

TEST(Composer, ReportsFaultsWithTheirLine) {
  const std::string head = "instrument bass bass\ninstrument lead lead\npattern a\n";  // lines 1 to 3
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"fanfare 3\n", "line 1: 'fanfare' is not a statement"},
      {"1: C4\n", "line 1: a voice line outside any pattern"},
      {"channels 5\n", "line 1: a module has 4, 6 or 8 channels"},
      {"pattern a\n  1: -/64\npattern b\n5: -/64\n", "line 4: the channel must be a number from 1 to 4"},
      {head + "1: @bass C2/60\norder a\n", "line 4: channel 1 of pattern 'a' fills 60 of its 64 rows"},
      {head + "1: @bass C2/60 C2/8\norder a\n", "line 4: channel 1 runs past the 64 rows of pattern 'a'"},
      {head + "1: @tuba C2/64\norder a\n", "line 4: no instrument 'tuba'"},
      {head + "1: C2/64\norder a\n", "line 4: a pitch before any @instrument"},
      {head + "1: @bass C5/64\norder a\n", "line 4: C5 is outside the range of 'bass', C1 to B3"},
      {head + "1: @lead C4/64:wah2\norder a\n", "line 4: no note effect 'wah2'"},
      {head + "1: @lead C4/64:vib4\norder a\n", "two hex digits"},
      {head + "1: @lead C4/64:vib40\norder a\n", "needs both a speed and a depth"},
      {head + "1: @lead C4/64:glide3:v20\norder a\n", "a glide takes the note's first row"},
      {head + "1: @lead C4/64:trem43:fade2\norder a\n", "fade combines only with vib or glide"},
      {head + "1: @lead C4/1:v40:vib43:fade2 -/63\norder a\n", "line 4: the note is too short"},
      {head + "1: -/64:v20\norder a\n", "rests and holds take no effects"},
      {head + "1: @lead C4:v40/64\norder a\n", "the length goes before the effects"},
      {head + "1: (@bass C2/8\norder a\n", "'(' without ')*N'"},
      {head + "1: -/64\norder a b\n", "line 5: no pattern 'b'"},
      {head + "1: -/64\n", "no order line"},
      {head + "1: -/64\norder a |\n", "the '|' loop mark needs a pattern after it"},
      {"instrument bass bass cutof=300\npattern a\norder a\n", "line 1: bass: no setting 'cutof'"},
      {"instrument bass bass cutoff=9000\npattern a\norder a\n", "line 1: bass: cutoff=9000 is not a number from 50 to 4000"},
      {"instrument kazoo\npattern a\norder a\n", "line 1: no instrument kind 'kazoo'"},
      {"instrument bass bass\ninstrument bass lead\n", "line 2: instrument 'bass' is already declared"},
      // The player's rules, with the pattern's name.
      {head + "1: @lead C4/64:glide4\norder a\n", "a glide needs a note sounding before it (patterns: 0 = a)"},
      {"speed 3\n" + head + "1: @lead C4/64:v1\n2: @lead C4/64:v1\n3: @lead C4/64:v1\n4: @lead C4/64:v1\norder a\n",
       "pattern 'a' row 0: every channel has an effect there"},
  };
  for (const Case& c : cases) {
    try {
      Compose(c.text);
      ADD_FAILURE() << "accepted:\n" << c.text;
    } catch (const CompositionError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << "got: " << e.what();
    }
  }
}

// The strongest frequency of a looped sample near the expected one, from a plain DFT.
double LoopPitch(const Instrument& in, double expected) {
  const auto& s = in.sample.samples;
  double best = 0, bestPower = -1;
  for (double f = expected * 0.94; f <= expected * 1.06; f += expected * 0.0005) {
    double re = 0, im = 0;
    for (std::size_t i = 0; i < 16 * in.loopLength; ++i) {
      const double v = s[in.loopStart + i % in.loopLength];
      const double phase = 2 * std::numbers::pi * f * double(i) / in.sample.rate;
      re += v * std::cos(phase);
      im += v * std::sin(phase);
    }
    if (re * re + im * im > bestPower) bestPower = re * re + im * im, best = f;
  }
  return best;
}

TEST(InstrumentKit, EveryKindLoopsCleanlyOrRingsOutAtItsRate) {
  for (const std::string_view kind : KitKinds()) {
    SCOPED_TRACE(kind);
    const Instrument in = MakeKitInstrument(kind);
    const auto& s = in.sample.samples;
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(in.sample.rate, std::lround(PlaybackRate(in.rootNote)));
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // Normalised: the 8-bit steps are used to the full. A drum is normalised before its
    // first millisecond eases in from silence, where a noisy hit may have peaked.
    constexpr std::string_view kDrums[] = {"kick", "snare", "hat", "openhat", "tom", "clap"};
    const bool drum = std::find(std::begin(kDrums), std::end(kDrums), kind) != std::end(kDrums);
    if (drum) {
      EXPECT_LE(peak, 0.97f);
      EXPECT_GE(peak, 0.6f);
      EXPECT_LT(std::fabs(s.front()), 0.05f) << "a hit starts from silence, not with a click";
    } else {
      EXPECT_NEAR(peak, 0.97, 0.01);
    }
    if (in.loopLength == 0) {
      // One-shots fade out instead of stopping with a click.
      const auto tail = s.size() - s.size() / 50;
      for (std::size_t i = tail; i < s.size(); ++i) ASSERT_LT(std::fabs(s[i]), 0.05) << i;
      continue;
    }
    EXPECT_EQ(in.loopStart % 2, 0u);
    EXPECT_EQ(in.loopLength % 2, 0u);
    EXPECT_EQ(in.loopStart + in.loopLength, s.size());
    // The step from the loop's end back to its start is no bigger than the steps inside it.
    float largest = 0;
    for (std::size_t i = in.loopStart + 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s[in.loopStart] - s.back()), largest * 1.05f);
    // In tune at the root: the written root pitch at the rate the root note plays.
    const double expected = PitchFrequency(in.rootPitch) * in.sample.rate / PlaybackRate(in.rootNote);
    EXPECT_NEAR(LoopPitch(in, expected) / expected, 1.0, 0.008);
  }
  EXPECT_THROW(MakeKitInstrument("lead", {{"wave", "pulse"}}), std::invalid_argument);
}

TEST(InstrumentKit, ToneLoopsHoldWholeCyclesInTune) {
  struct Case {
    double frequency, rate;
    std::size_t minLength;
  };
  for (const Case& c : {Case{261.63, 8363.42, 512}, Case{65.41, 8363.42, 512}, Case{440.0, 8363.42, 4096},
                        Case{3000.0, 16726.0, 32}, Case{29.0, 8363.42, 100}}) {
    const ToneLoop loop = ChooseToneLoop(c.frequency, c.rate, c.minLength);
    EXPECT_EQ(loop.length % 2, 0u);
    EXPECT_GE(loop.length, c.minLength);
    const double cents = 1200 * std::log2(loop.cycles * c.rate / double(loop.length) / c.frequency);
    EXPECT_LT(std::fabs(cents), 0.5) << c.frequency;
  }
}

}  // namespace
}  // namespace toolkit::audio
