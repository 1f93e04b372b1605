// The sequencer tick by tick on small modules: each effect, the retrigger rules, jumps,
// speed, and what runs wild in hostile modules.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "module_builder.h"
#include "sequencer_trace.h"

namespace korvane {
namespace {

using testing::FlatInstrument;
using testing::ModuleBuilder;
using testing::NotePeriod;
using testing::RunTicks;
using testing::TestCell;
using testing::TestInstrument;
using testing::TickState;

// Semitones counted up from the note of period 856, twelve to an octave, each octave halving the
// period: C2 is 428, D2 381, C3 214 and B3 113, the numbers the expected traces start from.
constexpr int C2 = 12, D2 = 14, C3 = 24, B3 = 35;

// Instruments of every test module: 1 loops at volume 40, 2 has finetune +3 and volume
// 20, 3 has volume 10.
ModuleBuilder Module() {
  // Finetune +3 gives the same note another period than instrument 1 does, so a test can tell
  // whose tuning a slide aims at. The different volumes likewise show whether a cell's instrument
  // was loaded.
  TestInstrument fineTuned = FlatInstrument(20, 2000, true, 20);
  fineTuned.finetune = 3;
  return ModuleBuilder()
      .Instrument(1, FlatInstrument(20, 2000, true, 40))
      .Instrument(2, fineTuned)
      .Instrument(3, FlatInstrument(20, 2000, true, 10))
      .Order({0, 1, 2});
}

// Instrument 0 means that the cell names none. Effect 0 with parameter 0 is no effect, while a
// nonzero parameter makes it the arpeggio.
TestCell Note(int semitone, int instrument, int effect = 0, int parameter = 0) {
  return TestCell{NotePeriod(semitone), instrument, effect, parameter};
}
// Period 0 marks a cell without a note, so the channel keeps its note while the effect works on
// it.
TestCell Effect(int effect, int parameter) { return TestCell{0, 0, effect, parameter}; }

// The rate of 11025 gives the 220 samples a tick that TempoChangesAtTheNextBuffer counts with.
std::unique_ptr<SoundEngine> Load(const ModuleBuilder& builder) {
  auto engine = std::make_unique<SoundEngine>(builder.Build());
  engine->PrepareToPlay(11025);
  return engine;
}

using Rows = std::vector<std::pair<int, TestCell>>;

std::vector<TickState> TraceChannel0(const Rows& rows, int ticks) {
  ModuleBuilder builder = Module();
  for (const auto& [row, cell] : rows) builder.Cell(0, row, 0, cell);
  // The temporary engine lives until this whole expression ends, by which time RunTicks has copied
  // its states into the returned trace.
  return RunTicks(*Load(builder), ticks);
}

// What to compare decides the field: arpeggio and vibrato move only the pitch heard, not the
// stored period, and tremolo and note cut move only the mix volume, not the channel's volume. A
// case on the wrong one of a pair would see no change.
enum class Field { kPeriod, kPitch, kVolume, kMixVolume, kPosition };

int Pick(const TickState& state, Field field) {
  switch (field) {
    case Field::kPeriod: return state.period;
    case Field::kPitch: return state.pitch;
    case Field::kVolume: return state.volume;
    case Field::kMixVolume: return state.mixVolume;
    case Field::kPosition: return state.position;
  }
  // Reached only by a value outside the enumerators; it gives the function a result on that path
  // too.
  return 0;
}

struct EffectCase {
  const char* what;
  Rows rows;
  Field field;
  std::vector<int> expected;  // one value a tick, speed 6
};

// The first tick of a row reads the cell and the later ones run the continuous effects, so a
// sliding row has five steps, not six. Tone portamento at 0x20 holds 428 for one tick, then goes
// from 396 down to 268; the next row repeats 268, goes on to 236 and stops at its aim, 214, where
// a full step would give 204. Fine slides act on the first tick alone: 428 - 3 = 425 for the whole
// row.
TEST(Sequencer, EffectsTickByTick) {
  // The period table has eight finetune steps to a semitone, and C2 with finetune 0 sits at 8 + 8
  // x 12 = 104. Finetune 3 makes it 107, the index written out in the case that sets the finetune
  // by effect.
  const int fineC2 = tracker::PeriodAt(8 + 8 * C2 + 3);
  // Vibrato 0x48 has speed 4 and depth 8: it peaks at 428 + 15 = 443 and restarts from the plain
  // 428 on a row's first tick, while its place in the wave carries over to the next row. Tremolo
  // 0x8F moves 8 steps a tick, so its negative half begins in the second row, where volume 10 is
  // held at 0.
  const EffectCase cases[] = {
      {"arpeggio: note, +x, +y semitones in turn",
       {{0, Note(C2, 1, 0x0, 0x47)}}, Field::kPitch, {428, 339, 285, 428, 339, 285}},
      {"arpeggio leaves the stored period", {{0, Note(C2, 1, 0x0, 0x47)}}, Field::kPeriod,
       {428, 428, 428, 428, 428, 428}},
      {"slide up stops at period 54", {{0, Note(B3, 1, 0x1, 0x20)}}, Field::kPeriod, {113, 81, 54, 54, 54, 54}},
      {"slide down has no ceiling", {{0, Note(0, 1, 0x2, 0x40)}}, Field::kPeriod,
       {856, 920, 984, 1048, 1112, 1176}},
      {"tone portamento, then on with its speed remembered",
       {{0, Note(C2, 1)}, {1, Note(C3, 0, 0x3, 0x20)}, {2, Effect(0x3, 0)}}, Field::kPeriod,
       {428, 428, 428, 428, 428, 428, 428, 396, 364, 332, 300, 268, 268, 236, 214, 214, 214, 214}},
      {"tone portamento aims at the cell instrument's finetune",
       {{0, Note(C2, 1)}, {1, Note(C2, 2, 0x3, 0x04)}}, Field::kPeriod,
       {428, 428, 428, 428, 428, 428, 428, 424, 420, fineC2, fineC2, fineC2}},
      {"tone portamento on a channel that never had a pitch stays silent",
       {{0, Note(C2, 1, 0x3, 0x00)}}, Field::kPitch, {0, 0, 0, 0, 0, 0}},
      {"vibrato: half sine, depth >> 7, negative half after 32 steps",
       {{0, Note(C2, 1, 0x4, 0x48)}, {1, Effect(0x4, 0)}}, Field::kPitch,
       {428, 428, 434, 439, 442, 443, 428, 442, 439, 434, 428, 422}},
      {"a new note forgets the vibrato", {{0, Note(C2, 1, 0x4, 0x48)}, {1, Note(D2, 1, 0x4, 0)}}, Field::kPitch,
       {428, 428, 434, 439, 442, 443, 381, 381, 381, 381, 381, 381}},
      {"portamento with a volume slide of x - y",
       {{0, Note(C2, 1)}, {1, Note(C3, 0, 0x3, 0x20)}, {2, Effect(0x5, 0x21)}}, Field::kVolume,
       {40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 41, 42, 43, 44, 45}},
      {"vibrato with a volume slide", {{0, Note(C2, 1, 0x4, 0x48)}, {1, Effect(0x6, 0x03)}}, Field::kVolume,
       {40, 40, 40, 40, 40, 40, 40, 37, 34, 31, 28, 25}},
      {"tremolo of depth 15 on volume 10 swings from 0 to 64",
       {{0, Note(C2, 3, 0x7, 0x8F)}, {1, Effect(0x7, 0)}}, Field::kMixVolume,
       {10, 10, 52, 64, 52, 10, 10, 0, 0, 0, 10, 52}},
      {"tremolo leaves the volume", {{0, Note(C2, 3, 0x7, 0x8F)}}, Field::kVolume, {10, 10, 10, 10, 10, 10}},
      {"sample offset", {{0, Note(C2, 1, 0x9, 0x10)}}, Field::kPosition, {4096, 4096, 4096, 4096, 4096, 4096}},
      {"volume slide down", {{0, Note(C2, 1, 0xA, 0x0F)}}, Field::kVolume, {40, 25, 10, 0, 0, 0}},
      {"volume slide up", {{0, Note(C2, 1, 0xA, 0xF0)}}, Field::kVolume, {40, 55, 64, 64, 64, 64}},
      {"volume slide with both nibbles", {{0, Note(C2, 1, 0xA, 0x23)}}, Field::kVolume, {40, 39, 38, 37, 36, 35}},
      {"set volume is limited to 64", {{0, Note(C2, 1, 0xC, 80)}, {1, Effect(0xC, 0x20)}}, Field::kVolume,
       {64, 64, 64, 64, 64, 64, 32, 32, 32, 32, 32, 32}},
      {"fine slides on the row", {{0, Note(C2, 1, 0xE, 0x13)}, {1, Effect(0xE, 0x2F)}}, Field::kPeriod,
       {425, 425, 425, 425, 425, 425, 440, 440, 440, 440, 440, 440}},
      {"finetune set for the instrument's later notes", {{0, Note(C2, 1, 0xE, 0x53)}, {1, Note(C2, 1)}},
       Field::kPeriod, {428, 428, 428, 428, 428, 428, tracker::PeriodAt(107), tracker::PeriodAt(107), tracker::PeriodAt(107),
                        tracker::PeriodAt(107), tracker::PeriodAt(107), tracker::PeriodAt(107)}},
      {"fine volume slides", {{0, Note(C2, 1, 0xE, 0xA5)}, {1, Effect(0xE, 0xB9)}}, Field::kVolume,
       {45, 45, 45, 45, 45, 45, 36, 36, 36, 36, 36, 36}},
      {"note cut at tick 3", {{0, Note(C2, 1, 0xE, 0xC3)}}, Field::kMixVolume, {40, 40, 40, 0, 0, 0}},
      {"note cut at tick 0 does nothing", {{0, Note(C2, 1, 0xE, 0xC0)}}, Field::kMixVolume,
       {40, 40, 40, 40, 40, 40}},
      {"unsupported extended effects are ignored", {{0, Note(C2, 1, 0xE, 0x92)}, {1, Effect(0xE, 0xD3)}},
       Field::kVolume, {40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40}},
  };
  for (const EffectCase& c : cases) {
    // The number of expected values sets how long a case runs: 6 values play row 0, 12 play rows 0
    // and 1, and 18 reach row 2.
    const std::vector<TickState> trace = TraceChannel0(c.rows, int(c.expected.size()));
    std::vector<int> got;
    for (const TickState& state : trace) got.push_back(Pick(state, c.field));
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// Row 0 puts the sample 512 bytes in, row 1 turns the volume to 16; row 2 holds the cell
// under test.
TEST(Sequencer, WhatRestartsTheSample) {
  // Each outcome shows in its own number: position 0 is a restart and 512 none, volume 40 is the
  // instrument's and 16 the one left by row 1, period 381 is the new note and 428 the old one.
  struct Case {
    const char* what;
    TestCell cell;
    int position, volume, period;
  };
  // Under tone portamento the named instrument still reloads its volume, 16 to 40, though the
  // sample runs on. The period is still 428 because the slide only begins on the row's second
  // tick.
  const Case cases[] = {
      {"instrument alone: volume and start again at the old pitch", TestCell{0, 1}, 0, 40, 428},
      {"note alone without an effect restarts", Note(D2, 0), 0, 16, 381},
      {"note alone with an effect does not restart", Note(D2, 0, 0xA, 0x01), 512, 16, 381},
      {"note and instrument restart", Note(D2, 1), 0, 40, 381},
      {"tone portamento neither restarts nor changes the period", Note(D2, 1, 0x3, 0x10), 512, 40, 428},
      {"portamento with volume slide the same", Note(D2, 1, 0x5, 0x01), 512, 40, 428},
      {"sample offset after the restart", Note(D2, 1, 0x9, 0x04), 1024, 40, 381},
  };
  for (const Case& c : cases) {
    ModuleBuilder builder = Module();
    builder.Cell(0, 0, 0, Note(C2, 1, 0x9, 0x02)).Cell(0, 1, 0, Effect(0xC, 16)).Cell(0, 2, 0, c.cell);
    // Two rows of six ticks come first, so the 13th tick is the first of row 2, before continuous
    // effects can blur the result. Nothing is mixed, so the position moves only when the sequencer
    // sets it.
    const TickState state = RunTicks(*Load(builder), 13).back();
    EXPECT_EQ(state.position, c.position) << c.what;
    EXPECT_EQ(state.volume, c.volume) << c.what;
    EXPECT_EQ(state.period, c.period) << c.what;
  }
}

struct Position {
  int order, row;
  bool operator==(const Position&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and prints a failing position as (1,12)
// instead of raw bytes.
void PrintTo(const Position& p, std::ostream* out) { *out << "(" << p.order << "," << p.row << ")"; }

// The song position of each row played, one row a tick.
std::vector<Position> RowsPlayed(ModuleBuilder builder, int rows) {
  // Speed 1 makes each tick a row, from row 0 on. It sits in channel 3 to leave channels 0 and 1
  // to the cases, and goes into the by-value copy, so the caller's builder is unchanged.
  builder.Cell(0, 0, 3, Effect(0xF, 1));
  std::vector<Position> played;
  for (const TickState& state : RunTicks(*Load(builder), rows)) played.push_back({state.order, state.row});
  return played;
}

TEST(Sequencer, JumpsAndBreaks) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::pair<int, int>, TestCell>> cells;  // (row, channel) -> cell, pattern 0
    int songLength;
    std::vector<Position> expected;
  };
  // The parameter of a break is read as two decimal digits: 0x12 is row 12, and 0x64 is 64, one
  // past the last row. Channels are handled in order, so with two effects in a row the one in the
  // higher channel wins: a break after a jump to 2 leads to the position after the current one,
  // (1,5).
  const Case cases[] = {
      {"break to row 10x + y of the next position", {{{1, 0}, Effect(0xD, 0x12)}}, 3, {{0, 0}, {0, 1}, {1, 12}}},
      {"break past row 63 goes to row 0", {{{0, 0}, Effect(0xD, 0x64)}}, 3, {{0, 0}, {1, 0}, {1, 1}}},
      {"jump", {{{0, 0}, Effect(0xB, 0x02)}}, 3, {{0, 0}, {2, 0}, {2, 1}}},
      {"jump past the song goes to its start", {{{1, 0}, Effect(0xB, 0x05)}}, 3, {{0, 0}, {0, 1}, {0, 0}}},
      {"jump then break in one row: the break decides both", {{{0, 0}, Effect(0xB, 0x02)}, {{0, 1}, Effect(0xD, 0x05)}},
       3, {{0, 0}, {1, 5}}},
      {"break then jump in one row: the jump decides both", {{{0, 0}, Effect(0xD, 0x05)}, {{0, 1}, Effect(0xB, 0x02)}},
       3, {{0, 0}, {2, 0}}},
  };
  for (const Case& c : cases) {
    ModuleBuilder builder = Module().Order({0, 1, 2}, c.songLength);
    for (const auto& [at, cell] : c.cells) builder.Cell(0, at.first, at.second, cell);
    EXPECT_EQ(RowsPlayed(builder, int(c.expected.size())), c.expected) << c.what;
  }
}

TEST(Sequencer, BreakOnTheLastRowMovesOnePositionAndSongsWrap) {
  // With only two positions, moving on twice, once for the break and once for the end of the
  // pattern, would wrap to (0,0) instead of reaching (1,0).
  ModuleBuilder builder = Module().Order({0, 1}, 2);
  builder.Cell(0, 63, 0, Effect(0xD, 0x00));
  // Both patterns in full and one row more: indexes 0 to 63 are position 0, 64 to 127 position 1,
  // and 128 is the wrap.
  const std::vector<Position> played = RowsPlayed(builder, 64 + 64 + 1);
  EXPECT_EQ(played[63], (Position{0, 63}));
  EXPECT_EQ(played[64], (Position{1, 0}));
  EXPECT_EQ(played[127], (Position{1, 63}));
  EXPECT_EQ(played[128], (Position{0, 0}));
}

TEST(Sequencer, JumpLeavesTheVolume) {
  const std::vector<TickState> trace =
      TraceChannel0({{0, Note(C2, 1, 0xC, 30)}, {1, Effect(0xB, 0)}}, 12);
  // The 12th tick is the last of row 1, so the jump has been read but not yet taken; the volume 30
  // from row 0 must still stand.
  EXPECT_EQ(trace.back().volume, 30);
  EXPECT_EQ(trace.back().order, 0);
  EXPECT_EQ(trace.back().row, 1);
}

TEST(Sequencer, Speed) {
  const auto rowsOf = [](const std::vector<TickState>& trace) {
    std::vector<int> rows;
    for (const TickState& s : trace) rows.push_back(s.row);
    return rows;
  };
  // A new speed already counts for the row that sets it: row 0 lasts three ticks, not the usual
  // six.
  EXPECT_EQ(rowsOf(TraceChannel0({{0, Effect(0xF, 3)}}, 9)), (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
  // Speed 0 makes every tick a row, as speed 1 would.
  EXPECT_EQ(rowsOf(TraceChannel0({{0, Effect(0xF, 0)}}, 4)), (std::vector<int>{0, 1, 2, 3}));

  // A parameter of 32 is taken as a tempo, so the speed keeps its starting value of 6.
  const auto engine = Load(Module().Cell(0, 0, 0, Effect(0xF, 32)));
  engine->StepSequencer();
  EXPECT_EQ(engine->sequencer().tempo, 32);
  EXPECT_EQ(engine->sequencer().speed, 6);
}

TEST(Sequencer, TempoChangesAtTheNextBuffer) {
  // One row a tick; row 0 sets tempo 250 (110 samples a tick instead of 220).
  const auto engine = Load(Module().Cell(0, 0, 0, Effect(0xF, 1)).Cell(0, 0, 1, Effect(0xF, 250)));
  // One byte is one sample, and 1378 is no multiple of 220: the buffer ends 58 samples into its
  // seventh tick.
  std::vector<std::uint8_t> buffer(1378);
  engine->RenderBuffer(buffer);
  // Ticks at samples 0, 220, ..., 1320.
  EXPECT_EQ(engine->sequencer().playedRow, 6);
  // The other 1216 samples hold ticks at 162, 272, ..., 1372, twelve in all, which brings row 6 to
  // row 18.
  engine->RenderBuffer(buffer);
  // 162 samples finish the seventh tick, then one every 110.
  EXPECT_EQ(engine->sequencer().playedRow, 18);
}

TEST(Sequencer, FineSlidesBelowPeriodOneKeepTheLastPitch) {
  Rows rows = {{0, Note(B3, 1)}};
  // Each row takes 15 off once, on its first tick, and unlike the continuous slide does not stop
  // at 54: 113 - 7 x 15 = 8 at row 7, then -7 at row 8. No frequency can stand for that, so the
  // pitch stays at 8.
  for (int row = 1; row <= 8; ++row) rows.push_back({row, Effect(0xE, 0x1F)});
  const std::vector<TickState> trace = TraceChannel0(rows, 9 * 6);
  EXPECT_EQ(trace[7 * 6].period, 8);
  EXPECT_EQ(trace.back().period, -7);
  EXPECT_EQ(trace.back().pitch, 8);
}

}  // namespace
}  // namespace korvane
