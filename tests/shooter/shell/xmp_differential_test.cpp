// Our sequencer against libxmp, an established player, tick by tick on modules that keep
// to what both play alike: the song position, and each sounding channel's period (with
// arpeggio, slides, portamento and vibrato applied) and volume.
//
// Differences this player has by design, and which the modules here therefore avoid:
// slide up stops at period 54 and slide down has no ceiling (others: 113 and 856); the
// tone portamento target takes the finetune of the cell's instrument; vibrato and tremolo
// settings are forgotten at each new note and share one wave position; 5xy/6xy/Axy slide
// by x - y; a jump and a break in one row are decided by the last; 900 has no memory;
// E5y changes the instrument for later notes; EC0 does nothing; F00 is speed 1; an
// instrument without a note restarts its sample; panning is ignored; on a row's first
// tick the pitch is the channel's own again (classic players keep the last vibrato step
// until the next tick), while the last tremolo step holds until the volume is set again.
// The other player also computes note periods exactly rather than from the classic
// table, so periods may differ by one unit. Periods are compared
// rather than pitches (this player's clock is NTSC), and ticks by count, not by time.
#include <gtest/gtest.h>
#include <xmp.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "module_builder.h"
#include "sequencer_trace.h"

namespace korvane {
namespace {

using testing::FlatInstrument;
using testing::ModuleBuilder;
using testing::NotePeriod;
using testing::TestCell;
using testing::TestInstrument;

struct TickView {
  int order = 0, row = 0;
  std::vector<int> period;  // per channel; 0 for a channel that does not sound
  std::vector<int> volume;
  std::vector<std::string> cells;  // ours only: what the row's cells hold, for messages
  // Ours only: channels not to compare on this tick, a row's first tick after a row of
  // vibrato or tremolo (this player's pitch and volume are back at the channel's own on
  // that tick; classic players keep the last wobble until the next tick).
  std::vector<bool> skip;
};

std::string Show(const TickView& v) {
  std::string text = "order " + std::to_string(v.order) + " row " + std::to_string(v.row) + ":";
  for (std::size_t c = 0; c < v.period.size(); ++c) {
    text += " [" + std::to_string(v.period[c]) + " v" + std::to_string(v.volume[c]);
    if (c < v.cells.size()) text += " " + v.cells[c];
    text += "]";
  }
  return text;
}

std::vector<TickView> OurTicks(const std::vector<std::uint8_t>& bytes, int ticks) {
  auto engine = std::make_unique<SoundEngine>(bytes);
  engine->PrepareToPlay(11025);
  std::vector<TickView> views;
  const int channels = engine->module().channelCount;
  std::vector<int> lastRowEffect(std::size_t(channels), 0), rowEffect(std::size_t(channels), 0);
  for (int t = 0; t < ticks; ++t) {
    const bool rowTick = engine->sequencer().tick == 0;
    engine->StepSequencer();
    TickView view;
    view.order = engine->sequencer().playedOrder;
    view.row = engine->sequencer().playedRow;
    for (int c = 0; c < engine->module().channelCount; ++c) {
      const testing::TickState s = testing::Observe(*engine, c);
      const bool sounds = engine->channel(c).instrument >= 1;
      view.period.push_back(sounds ? s.pitch : 0);
      view.volume.push_back(sounds ? s.mixVolume : 0);
      const ModuleNote& cell =
          engine->module().patterns[engine->module().orderTable[std::size_t(view.order)]]
              .notes[std::size_t(view.row * engine->module().channelCount + c)];
      if (rowTick) {
        lastRowEffect[std::size_t(c)] = rowEffect[std::size_t(c)];
        rowEffect[std::size_t(c)] = cell.effect;
      }
      const int last = lastRowEffect[std::size_t(c)];
      view.skip.push_back(rowTick && (last == 0x4 || last == 0x6 || last == 0x7) && cell.note < 0 &&
                          cell.instrument == 0);
      char text[32];
      std::snprintf(text, sizeof text, "%d/%d %X%02X", cell.note, cell.instrument, cell.effect, cell.parameter);
      view.cells.push_back(text);
    }
    views.push_back(std::move(view));
  }
  return views;
}

std::vector<TickView> XmpTicks(const std::vector<std::uint8_t>& bytes, int ticks, const std::vector<TickView>& ours) {
  xmp_context context = xmp_create_context();
  std::vector<TickView> views;
  if (xmp_load_module_from_memory(context, bytes.data(), long(bytes.size())) != 0) {
    xmp_free_context(context);
    ADD_FAILURE() << "libxmp does not load the module";
    return views;
  }
  xmp_start_player(context, 11025, XMP_FORMAT_MONO);
  xmp_set_player(context, XMP_PLAYER_INTERP, XMP_INTERP_NEAREST);
  for (int t = 0; t < ticks; ++t) {
    xmp_play_frame(context);
    xmp_frame_info info;
    xmp_get_frame_info(context, &info);
    TickView view;
    view.order = info.pos;
    view.row = info.row;
    view.cells.push_back("frame " + std::to_string(info.frame));
    for (std::size_t c = 0; c < ours[std::size_t(t)].period.size(); ++c) {
      const bool sounds = ours[std::size_t(t)].period[c] != 0 || ours[std::size_t(t)].volume[c] != 0;
      view.period.push_back(sounds ? int(std::lround(info.channel_info[c].period / 4096.0)) : 0);
      view.volume.push_back(sounds ? info.channel_info[c].volume : 0);
    }
    views.push_back(std::move(view));
  }
  xmp_end_player(context);
  xmp_release_module(context);
  xmp_free_context(context);
  return views;
}

// Compares tick by tick; finetuned instruments may differ by one period unit, since the
// other player uses the classic hand-tuned tables.
void ExpectSameTicks(const std::vector<std::uint8_t>& bytes, int ticks, int periodTolerance, const std::string& what) {
  const std::vector<TickView> ours = OurTicks(bytes, ticks);
  const std::vector<TickView> theirs = XmpTicks(bytes, ticks, ours);
  ASSERT_EQ(theirs.size(), ours.size()) << what;
  for (std::size_t t = 0; t < ours.size(); ++t) {
    bool same = ours[t].order == theirs[t].order && ours[t].row == theirs[t].row;
    for (std::size_t c = 0; c < ours[t].period.size() && same; ++c) {
      same = ours[t].skip[c] || (std::abs(ours[t].period[c] - theirs[t].period[c]) <= periodTolerance &&
                                 ours[t].volume[c] == theirs[t].volume[c]);
    }
    if (!same) {
      ADD_FAILURE() << what << ", tick " << t << "\n  ours:   " << Show(ours[t]) << "\n  libxmp: " << Show(theirs[t]);
      return;
    }
  }
}

TestCell Cell(int semitone, int instrument, int effect = 0, int parameter = 0) {
  return TestCell{semitone >= 0 ? NotePeriod(semitone) : 0, instrument, effect, parameter};
}

TEST(AgainstLibxmp, EachEffectOnItsOwn) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, TestCell>> rows;  // channel 0
  };
  const Case cases[] = {
      {"arpeggio", {{0, Cell(12, 1, 0x0, 0x37)}, {1, Cell(-1, 0, 0x0, 0x37)}, {2, Cell(5, 1, 0x0, 0x4C)}}},
      {"slides", {{0, Cell(12, 1, 0x1, 0x03)}, {1, Cell(-1, 0, 0x1, 0x02)}, {2, Cell(20, 1, 0x2, 0x05)}}},
      {"tone portamento", {{0, Cell(12, 1)}, {1, Cell(19, 1, 0x3, 0x08)}, {2, Cell(-1, 0, 0x3, 0)}, {3, Cell(-1, 0, 0x3, 0)},
                           {4, Cell(5, 1, 0x3, 0x10)}, {5, Cell(-1, 0, 0x5, 0x20)}}},
      {"vibrato", {{0, Cell(12, 1, 0x4, 0x48)}, {1, Cell(-1, 0, 0x4, 0)}, {2, Cell(-1, 0, 0x6, 0x03)},
                   {3, Cell(14, 1, 0x4, 0xA3)}, {4, Cell(-1, 0, 0x4, 0)}, {5, Cell(-1, 0, 0x4, 0)}}},
      {"tremolo", {{0, Cell(12, 2, 0x7, 0x8F)}, {1, Cell(-1, 0, 0x7, 0)}, {2, Cell(-1, 0, 0x7, 0)},
                   {3, Cell(12, 1, 0x7, 0x34)}, {4, Cell(-1, 0, 0x7, 0)}, {5, Cell(7, 1)}}},
      {"volumes", {{0, Cell(12, 1, 0xC, 0x30)}, {1, Cell(-1, 0, 0xA, 0x04)}, {2, Cell(-1, 0, 0xA, 0x30)},
                   {3, Cell(-1, 0, 0xE, 0xA5)}, {4, Cell(-1, 0, 0xE, 0xB9)}, {5, Cell(-1, 0, 0xE, 0xC2)},
                   {6, Cell(12, 1, 0xC, 0x40)}}},
      {"fine slides and offset", {{0, Cell(12, 1, 0xE, 0x13)}, {1, Cell(-1, 0, 0xE, 0x25)}, {2, Cell(12, 1, 0x9, 0x03)}}},
      {"speed, tempo, break and jump",
       {{0, Cell(12, 1, 0xF, 0x03)}, {2, Cell(14, 1, 0xF, 0x90)}, {4, Cell(-1, 0, 0xD, 0x10)}}},
  };
  for (const Case& c : cases) {
    ModuleBuilder builder;
    builder.Instrument(1, FlatInstrument(40, 4000, true, 48)).Instrument(2, FlatInstrument(40, 4000, true, 10));
    builder.Order({0, 1});
    for (const auto& [row, cell] : c.rows) builder.Cell(0, row, 0, cell);
    builder.Cell(1, 20, 1, Cell(-1, 0, 0xB, 0x00));
    ExpectSameTicks(builder.Build(), 600, 1, c.what);
  }
}

// Random songs inside the compatible subset: each channel plays blocks of four rows, a
// note and what follows it, with one kind of effect a block.
std::vector<std::uint8_t> RandomSong(std::uint32_t seed, int channels) {
  std::mt19937 random(seed);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const char* tags[] = {"M.K.", "M.K.", "6CHN", "8CHN", "8CHN"};
  ModuleBuilder builder(channels == 4 ? tags[0] : channels == 6 ? tags[2] : tags[3], channels);
  TestInstrument tuned = FlatInstrument(30, 6000, true, 50);
  tuned.finetune = pick(-8, 7);
  builder.Instrument(1, FlatInstrument(50, 6000, true, 64))
      .Instrument(2, FlatInstrument(30, 6000, true, 30))
      .Instrument(3, tuned)
      .Instrument(4, FlatInstrument(20, 60000, false, 40));
  builder.Order({0, 1, 0, 2});
  for (int pattern = 0; pattern < 3; ++pattern) {
    for (int channel = 0; channel < channels; ++channel) {
      int note = pick(4, 24);
      int instrument = pick(1, 3);
      for (int block = 0; block < 16; ++block) {
        const int row = block * 4;
        const int kind = pick(0, 11);
        const int last = note;
        note = pick(4, 24);
        // A glide keeps the sounding instrument, and its rows without one aim at
        // finetune 0 here: glides use the instruments in tune.
        if (kind != 3) instrument = pick(1, 4);
        if (kind == 3 && instrument == 3) instrument = 1;
        TestCell first = Cell(note, instrument);
        TestCell more;  // the other three rows
        switch (kind) {
          case 1: first.effect = more.effect = 0x0; first.parameter = more.parameter = pick(1, 7) << 4 | pick(1, 7); break;
          case 2: first.effect = more.effect = 0x1; first.parameter = more.parameter = pick(1, 3); break;
          case 3:  // glide from the last note on the same instrument
            builder.Cell(pattern, row, channel, Cell(last, instrument));
            first = TestCell{0, 0, 0, 0};
            builder.Cell(pattern, row + 1, channel, Cell(note, instrument, 0x3, pick(2, 24)));
            builder.Cell(pattern, row + 2, channel, TestCell{0, 0, 0x3, 0});
            builder.Cell(pattern, row + 3, channel, TestCell{0, 0, 0x5, pick(1, 4) << 4});
            continue;
          case 4: first.effect = 0x4; first.parameter = pick(1, 15) << 4 | pick(1, 15); more = {0, 0, 0x4, 0}; break;
          case 5: first.effect = 0x7; first.parameter = pick(1, 15) << 4 | pick(1, 15); more = {0, 0, 0x7, 0}; break;
          case 6: first.effect = more.effect = 0xA; first.parameter = more.parameter = pick(0, 1) ? pick(1, 6) : pick(1, 6) << 4; break;
          case 7: first.effect = 0xC; first.parameter = pick(0, 64); more = {0, 0, 0xE, pick(0, 1) ? 0xA0 | pick(1, 8) : 0xB0 | pick(1, 8)}; break;
          case 8: first.effect = 0xE; first.parameter = 0xC0 | pick(1, 5); break;
          case 9: first.effect = 0xE; first.parameter = (pick(1, 2) << 4) | pick(1, 6); break;
          case 10: if (instrument != 4) { first.effect = 0x9; first.parameter = pick(1, 10); } break;
          case 11: first.effect = 0x2; first.parameter = pick(1, 3); more = {0, 0, 0x2, first.parameter}; break;
          default: break;
        }
        builder.Cell(pattern, row, channel, first);
        for (int r = 1; r < 4; ++r) {
          if (more.effect != 0 || more.parameter != 0) builder.Cell(pattern, row + r, channel, more);
        }
      }
    }
  }
  // Speed and tempo now and then, and one break, each in a block of its own on the last
  // channel.
  const auto global = [&](int pattern, int row, int effect, int parameter) {
    builder.Cell(pattern, row, channels - 1, Cell(10, 1, effect, parameter));
    for (int r = 1; r < 4; ++r) builder.Cell(pattern, row + r, channels - 1, TestCell{});
  };
  global(0, 0, 0xF, pick(2, 8));
  global(1, 32, 0xF, pick(60, 200));
  const int breakTo = 4 * pick(0, 15);  // a block's first row, written in decimal digits
  global(2, 40, 0xD, (breakTo / 10) << 4 | breakTo % 10);
  return builder.Build();
}

TEST(AgainstLibxmp, RandomSongsInTheCompatibleSubset) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    const int channels = seed % 3 == 0 ? 8 : seed % 3 == 1 ? 4 : 6;
    ExpectSameTicks(RandomSong(seed, channels), 1500, 1, "seed " + std::to_string(seed));
  }
}

}  // namespace
}  // namespace korvane
