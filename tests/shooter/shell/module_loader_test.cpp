// Loading modules: layouts by tag, instrument headers and loops, the order table, cells,
// sample bytes, and what short or corrupt data turns into.
#include <gtest/gtest.h>

#include <string>

#include "module_builder.h"
#include "shooter/shell/module_loader.h"

namespace korvane {
namespace {

using testing::ModuleBuilder;
using testing::NotePeriod;
using testing::TestCell;
using testing::TestInstrument;

// The builder writes 31 headers and a tag for each case, so the unknown tags check that the tag
// alone sends the loader back to 15 instruments and four channels.
TEST(ModuleLoader, LayoutTags) {
  struct Case {
    std::string tag;
    int instruments;
    int channels;
  };
  const Case cases[] = {
      {"M.K.", 31, 4}, {"FLT4", 31, 4}, {"6CHN", 31, 6}, {"8CHN", 31, 8}, {"FLT8", 31, 8},
      // Tags of other players' layouts are not known here: read as 15 instruments.
      {"M!K!", 15, 4}, {"4CHN", 15, 4}, {"2CHN", 15, 4}, {"10CH", 15, 4}, {"CD81", 15, 4}, {"OKTA", 15, 4},
  };
  for (const Case& c : cases) {
    const auto bytes = ModuleBuilder(c.tag, c.channels).Build();
    const ModuleData module = ParseModule(bytes);
    // Instruments are numbered from 1, so the list holds one more entry, at index 0.
    EXPECT_EQ(int(module.instruments.size()), c.instruments + 1) << c.tag;
    EXPECT_EQ(module.channelCount, c.channels) << c.tag;
  }
  // A module too short to hold a tag has 15 instruments.
  const ModuleData tiny = ParseModule(std::vector<std::uint8_t>(1083, 0));
  // The tag ends at byte 1084, so 1083 bytes fall one short of it.
  EXPECT_EQ(tiny.instruments.size(), 16u);
  EXPECT_EQ(tiny.channelCount, 4);
}

TEST(ModuleLoader, FifteenInstrumentModulePlaysFromItsFirstPattern) {
  const auto bytes = ModuleBuilder("")
                         .Instrument(3, TestInstrument{.data = {10, 20, 30, 40}, .volume = 40})
                         .Order({1, 0})
                         .Cell(1, 0, 2, TestCell{NotePeriod(12), 3, 0xC, 0x20})
                         .Build();
  const ModuleData module = ParseModule(bytes);
  ASSERT_EQ(module.patterns.size(), 2u);
  EXPECT_EQ(module.songLength, 2);
  EXPECT_EQ(module.orderTable[0], 1);
  // Notes lie row by row, so row 0, channel 2 is index 2.
  const ModuleNote& note = module.patterns[1].notes[2];
  EXPECT_EQ(note.instrument, 3);
  // The period comes back as its table index: 8 + 8 * 12 = 104.
  EXPECT_EQ(note.note, 104);
  EXPECT_EQ(note.effect, 0xC);
  EXPECT_EQ(note.parameter, 0x20);
  // One byte is added after the sample, here repeating its last one.
  EXPECT_EQ(module.instruments[3].samples, (std::vector<std::int8_t>{10, 20, 30, 40, 40}));
}

// Volume is capped at 64 and a loop is cut to fit its sample. In 100 bytes, start 60 with length
// 80 ends at 100, which leaves 40; start 200 is pulled back to 100, which leaves 0. The one-word
// length stored for an unlooped sample reads back as 2 and does not count as a loop, while a
// length of 4 does.
TEST(ModuleLoader, InstrumentHeaders) {
  struct Case {
    const char* what;
    TestInstrument stored;
    int finetune, volume, loopStart, loopLength, loopEnd;
    bool loops;
  };
  const std::vector<std::int8_t> bytes100(100, 1);
  const Case cases[] = {
      {"plain one-shot", {.data = bytes100, .volume = 50}, 0, 50, 0, 2, 2, false},
      {"finetune -1, volume over 64", {.data = bytes100, .volume = 80, .finetune = -1}, -1, 64, 0, 2, 2, false},
      {"finetune -8", {.data = bytes100, .finetune = -8}, -8, 64, 0, 2, 2, false},
      {"loop inside", {.data = bytes100, .loopStart = 20, .loopLength = 40}, 0, 64, 20, 40, 60, true},
      {"loop end past the sample", {.data = bytes100, .loopStart = 60, .loopLength = 80}, 0, 64, 60, 40, 100, true},
      {"loop start past the sample", {.data = bytes100, .loopStart = 200, .loopLength = 20}, 0, 64, 100, 0, 100,
       false},
      {"loop on an empty sample", {.data = {}, .loopStart = 0, .loopLength = 40}, 0, 64, 0, 0, 0, false},
      {"four-byte loop at the start", {.data = bytes100, .loopStart = 0, .loopLength = 4}, 0, 64, 0, 4, 4, true},
  };
  for (const Case& c : cases) {
    const ModuleData module = ParseModule(ModuleBuilder().Instrument(1, c.stored).Build());
    const ModuleInstrument& instrument = module.instruments[1];
    SCOPED_TRACE(c.what);
    EXPECT_EQ(instrument.length, int(c.stored.data.size()));
    EXPECT_EQ(instrument.finetune, c.finetune);
    EXPECT_EQ(instrument.volume, c.volume);
    EXPECT_EQ(instrument.loopStart, c.loopStart);
    EXPECT_EQ(instrument.loopLength, c.loopLength);
    EXPECT_EQ(instrument.loopEnd, c.loopEnd);
    EXPECT_EQ(instrument.Loops(), c.loops);
    // An empty sample gets no added byte.
    EXPECT_EQ(instrument.samples.size(), c.stored.data.empty() ? 0u : c.stored.data.size() + 1);
  }
}

// The loop covers bytes 2 to 5, so byte 6, just past its end, is replaced by the 3 found at the
// loop start. The 8 added after the data repeats the last byte, as it does without a loop.
TEST(ModuleLoader, LoopEndByteRepeatsTheLoopStart) {
  TestInstrument looped{.data = {1, 2, 3, 4, 5, 6, 7, 8}, .loopStart = 2, .loopLength = 4};
  const ModuleData module = ParseModule(ModuleBuilder().Instrument(1, looped).Build());
  EXPECT_EQ(module.instruments[1].samples, (std::vector<std::int8_t>{1, 2, 3, 4, 5, 6, 3, 8, 8}));
}

TEST(ModuleLoader, OrderTableAndSongLength) {
  // Every one of the 128 entries counts for the number of patterns, played or not.
  ModuleData module = ParseModule(ModuleBuilder().Order({0, 1, 5}, 2).Build());
  EXPECT_EQ(module.songLength, 2);
  EXPECT_EQ(module.patterns.size(), 6u);
  // A stored length of 0 is raised to 1, and 200 is cut to 128, the size of the table.
  module = ParseModule(ModuleBuilder().Order({0}, 0).Build());
  EXPECT_EQ(module.songLength, 1);
  module = ParseModule(ModuleBuilder().Order({0}, 200).Build());
  EXPECT_EQ(module.songLength, 128);
}

// Instrument 15 is the last one in a module without a tag, so 16 and 31 read back as 0, while the
// effect in the same cell survives. Indexes are row * 4 + channel: 4 is row 1, channel 0, and 9 is
// row 2, channel 1.
TEST(ModuleLoader, CellInstrumentsBeyondTheModuleChangeNothing) {
  auto bytes = ModuleBuilder("")
                   .Cell(0, 0, 0, TestCell{NotePeriod(0), 15})
                   .Cell(0, 1, 0, TestCell{NotePeriod(0), 16})
                   .Cell(0, 2, 1, TestCell{NotePeriod(0), 31, 0xA, 1})
                   .Build();
  ModuleData module = ParseModule(bytes);
  EXPECT_EQ(module.patterns[0].notes[0].instrument, 15);
  EXPECT_EQ(module.patterns[0].notes[4].instrument, 0);
  EXPECT_EQ(module.patterns[0].notes[9].instrument, 0);
  EXPECT_EQ(module.patterns[0].notes[9].effect, 0xA);

  // Instrument bits of a 31-instrument module reach 255 in a corrupt cell.
  bytes = ModuleBuilder().Build();
  // Byte 1084 starts the first cell, right after the tag. The upper halves of its first and third
  // bytes join into 0xFF.
  bytes[1084] = 0xF0;
  bytes[1086] = 0xF0;
  EXPECT_EQ(ParseModule(bytes).patterns[0].notes[0].instrument, 0);
}

TEST(ModuleLoader, ShortDataGivesEmptyPatternsAndSilentSamples) {
  const auto whole = ModuleBuilder()
                         .Instrument(1, TestInstrument{.data = std::vector<std::int8_t>(64, 9)})
                         .Order({0, 1})
                         .Cell(1, 63, 3, TestCell{NotePeriod(5), 1, 0xF, 3})
                         .Build();
  // Cut inside the second pattern: its last cells and all sample bytes are gone.
  const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 1084 + 1024 + 512);
  const ModuleData module = ParseModule(cut);
  ASSERT_EQ(module.patterns.size(), 2u);
  // The cut keeps 512 of the pattern's 1024 bytes, which is rows 0 to 31, so row 63 is lost.
  const ModuleNote& lost = module.patterns[1].notes[63 * 4 + 3];
  EXPECT_EQ(lost.instrument, 0);
  EXPECT_EQ(lost.note, -1);
  EXPECT_EQ(lost.effect, 0);
  // The header survived with its length of 64, so the sample keeps its full size plus the added
  // byte, all zero.
  EXPECT_EQ(module.instruments[1].samples, std::vector<std::int8_t>(65, 0));

  // Cut inside the last sample: the bytes that are there are kept.
  const std::vector<std::uint8_t> tail(whole.begin(), whole.end() - 10);
  const ModuleData kept = ParseModule(tail);
  // Sample data ends the file, so dropping 10 bytes leaves 54 of 64. The rest is 0, and so is the
  // added byte.
  std::vector<std::int8_t> expected(54, 9);
  expected.resize(65, 0);
  EXPECT_EQ(kept.instruments[1].samples, expected);

  // Nothing at all: one empty pattern, no instrument with bytes.
  const ModuleData empty = ParseModule({});
  // An order table with nothing in it still calls for pattern 0.
  EXPECT_EQ(empty.patterns.size(), 1u);
  EXPECT_EQ(empty.songLength, 1);
}

// Lengths are stored as counts of two-byte words, so 0x1234 comes back as 0x2468 bytes.
TEST(ModuleLoader, ReadLengthWordIsBigEndianWordsAsBytes) {
  const std::uint8_t bytes[] = {0x12, 0x34, 0xFF};
  ModuleReader reader(bytes);
  EXPECT_EQ(ReadLengthWord(reader), 0x1234 * 2);
  EXPECT_EQ(ReadLengthWord(reader), 0xFF00 * 2);  // the missing byte reads as 0
  // The position counts the bytes asked for, not those found: two words move it to 4 although the
  // data holds 3.
  EXPECT_EQ(reader.position(), 4u);
}

}  // namespace
}  // namespace korvane
