/*
 * Checks the module file byte by byte, the periods the two players read, the modules that writing
 * refuses, and the route a song takes through its patterns. Tests start from the small valid song
 * that Small builds, except the period test, which makes its own module. WriteAndPlay hands back
 * the file's bytes for the layout checks, while WriteModule is called directly where a ModuleError
 * is expected. FollowSong measures the module itself and needs no bytes. Cells count notes from 0
 * (C-1) to 35 (B-3), with -1 for no note, and instruments from 1, with 0 for none.
 */
#include "toolkit/audio/module_writer.h"

#include <gtest/gtest.h>

#include <functional>

#include "toolkit/audio/module_periods.h"
#include "xmp_check.h"

namespace toolkit::audio {
namespace {

// A square wave with a 32-byte cycle: bytes 0 to 15 are -64, bytes 16 to 31 are 64. Loop points
// are in bytes, and a loop length of 0 makes a one-shot.
ModuleSample Tone(const std::string& name, std::size_t bytes, std::size_t loopStart = 0, std::size_t loopLength = 0) {
  ModuleSample s;
  s.name = name;
  for (std::size_t i = 0; i < bytes; ++i) s.data.push_back(std::int8_t((i / 16) % 2 ? 64 : -64));
  s.loopStart = loopStart;
  s.loopLength = loopLength;
  return s;
}

// Replaces the whole cell, so a note already there is lost along with its effect. The pattern is
// indexed directly and has to be added first.
void Put(Module& m, int pattern, int row, int channel, Cell cell) { m.patterns[std::size_t(pattern)].at(row, channel) = cell; }

// Two patterns played 0, 1, 0; a looping sample and an odd-length one-shot.
Module Small(int channels = 4) {
  Module m;
  m.title = "small";
  m.channels = channels;
  m.samples = {Tone("lead", 1000, 200, 800), Tone("hit", 301)};
  m.samples[0].finetune = -1;
  m.samples[0].volume = 48;
  m.AddPattern();
  m.AddPattern();
  m.order = {0, 1, 0};
  Put(m, 0, 0, 0, {12, 1});
  Put(m, 0, 16, 1, {0, 2, kSetVolume, 32});
  Put(m, 1, 0, 0, {35, 1, kVibrato, 0x43});
  Put(m, 1, 1, 0, {-1, 0, kVibrato, 0x43});
  // The last channel is 3, 5 or 7 depending on the layout, so the wider modules have a cell at
  // their far edge too. The arpeggio reaches note 24 + 7 = 31, still below B-3.
  Put(m, 1, 32, channels - 1, {24, 2, kArpeggio, 0x47});
  return m;
}

TEST(ModuleWriter, LayoutBytes) {
  const Module m = Small();
  const std::vector<std::uint8_t> file = testing::WriteAndPlay(m);
  ASSERT_EQ(file.size(), 1084u + 2 * 1024 + 1000 + 302);  // two patterns: the highest order entry + 1

  EXPECT_EQ(std::string(file.begin(), file.begin() + 5), "small");
  EXPECT_EQ(file[5], 0);
  // Sample headers: 22-byte name, then big-endian word counts.
  const auto header = [&](int sample) { return file.begin() + 20 + 30 * (sample - 1); };
  EXPECT_EQ(std::string(header(1), header(1) + 4), "lead");
  // 1000 bytes are 500 words (0x01F4), finetune -1 becomes the nibble 0x0F, the loop start of 200
  // bytes is 100 words and its length of 800 bytes is 400 words (0x0190).
  EXPECT_EQ(std::vector<std::uint8_t>(header(1) + 22, header(1) + 30),
            (std::vector<std::uint8_t>{0x01, 0xF4, 0x0F, 48, 0x00, 100, 0x01, 0x90}));
  // 301 bytes are 151 words; no loop is loop length 1.
  EXPECT_EQ(std::vector<std::uint8_t>(header(2) + 22, header(2) + 30),
            (std::vector<std::uint8_t>{0x00, 151, 0x00, 64, 0x00, 0x00, 0x00, 0x01}));
  // Unused sample slots still take 30 bytes each, which puts the order count at 20 + 31 * 30 =
  // 950.
  EXPECT_EQ(std::vector<std::uint8_t>(header(31) + 22, header(31) + 30),
            (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 1}));

  EXPECT_EQ(file[950], 3);
  EXPECT_EQ(file[951], 0x7F);
  // The song has three positions; the fourth byte is already unused and stays zero.
  EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 952, file.begin() + 956), (std::vector<std::uint8_t>{0, 1, 0, 0}));
  EXPECT_EQ(std::string(file.begin() + 1080, file.begin() + 1084), "M.K.");

  // Cells: instrument high bits and period high bits, period low, instrument low and effect, parameter.
  const auto cell = [&](int pattern, int row, int channel) {
    // A pattern of 1024 bytes is 64 rows of four 4-byte cells, so this offset holds for the
    // four-channel layout alone. Row 16, channel 1 of pattern 0 lies at 1084 + 65 * 4 = 1344.
    const auto at = file.begin() + 1084 + pattern * 1024 + (row * 4 + channel) * 4;
    return std::vector<std::uint8_t>(at, at + 4);
  };
  const unsigned c2 = unsigned(NotePeriod(12));
  // Instrument 1 without an effect packs into 0x10. In the next check instrument 2 with effect 0xC
  // gives 0x2C, and period 856 is 0x0358.
  EXPECT_EQ(cell(0, 0, 0), (std::vector<std::uint8_t>{std::uint8_t(c2 >> 8), std::uint8_t(c2 & 0xFF), 0x10, 0}));
  EXPECT_EQ(cell(0, 16, 1), (std::vector<std::uint8_t>{0x03, 0x58, 0x2C, 32}));  // C-1 = 856
  EXPECT_EQ(cell(1, 0, 0), (std::vector<std::uint8_t>{0x00, 113, 0x14, 0x43}));   // B-3 = 113

  // Sample data follows the patterns, the odd one padded.
  EXPECT_EQ(file[1084 + 2048], std::uint8_t(-64));
  EXPECT_EQ(file.back(), 0);
}

TEST(ModuleWriter, TagAndPatternSizeFollowTheChannelCount) {
  for (const auto& [channels, tag] : {std::pair{4, "M.K."}, {6, "6CHN"}, {8, "8CHN"}}) {
    const std::vector<std::uint8_t> file = testing::WriteAndPlay(Small(channels));
    EXPECT_EQ(std::string(file.begin() + 1080, file.begin() + 1084), tag);
    // 1302 is both samples, 1000 + 302 with the padding byte. With six channels a pattern is 64 *
    // 4 * 6 = 1536 bytes.
    EXPECT_EQ(file.size(), 1084u + 2 * 64 * 4 * unsigned(channels) + 1302);
  }
}

TEST(ModulePeriods, EveryNoteLoadsToItsOwnEntryInBothPlayers) {
  // The table has eight steps to a semitone and begins one semitone below C-1, so C-1 is index 8
  // and D-1 index 24. B-3 is at 288 and the table ends seven steps later; indexes outside it give
  // the nearest end.
  EXPECT_EQ(PlayerPeriod(0), 907);
  EXPECT_EQ(PlayerPeriod(8), 856);
  EXPECT_EQ(PlayerPeriod(24), 762);
  EXPECT_EQ(PlayerPeriod(295), 108);
  EXPECT_EQ(PlayerPeriod(-3), 907);
  EXPECT_EQ(PlayerPeriod(400), 108);

  Module m;
  m.samples = {Tone("t", 64, 0, 64)};
  m.AddPattern();
  m.order = {0};
  for (int note = 0; note < kNoteCount; ++note) {
    // The loader maps the written period to the note's entry, whose period differs from
    // the written one by a unit at most.
    EXPECT_EQ(LoadedPeriodIndex(NotePeriod(note)), 8 + 8 * note) << note;
    EXPECT_LE(std::abs(PlayerPeriod(8 + 8 * note) - NotePeriod(note)), 1) << note;
    // One note to a row: the 36 notes fit the 64-row pattern and play in rising order, which the
    // libxmp comparison relies on.
    Put(m, 0, note, 0, {note, 1});
  }
  // libxmp reads the same periods as 36 semitones in a row.
  const testing::XmpRun run = testing::PlayInXmp(testing::WriteAndPlay(m));
  // Stops the test here if notes are missing, before the loop would read past the end of the list.
  ASSERT_GE(run.firstNotes.size(), std::size_t(kNoteCount));
  for (int note = 0; note < kNoteCount; ++note) EXPECT_EQ(run.firstNotes[std::size_t(note)], run.firstNotes[0] + note);
}

TEST(ModuleWriter, RefusesWhatThePlayerCannotLoadOrPlaysDifferently) {
  struct Case {
    const char* fault;
    std::function<void(Module&)> change;
  };
  // A fault is a piece of the expected message, paired with one change to the valid song. The
  // cells mostly go into rows that Small leaves empty, so the rest of the song stays valid. In the
  // last case speed 3, set in pattern 1, is still in force when the song returns to its start,
  // which first played at another speed.
  const Case cases[] = {
      {"4, 6 or 8", [](Module& m) { m.channels = 5; }},
      {"title", [](Module& m) { m.title = "twenty-one characters"; }},
      {"at most 31", [](Module& m) { m.samples.resize(32, m.samples[1]); }},
      {"longer than 131070", [](Module& m) { m.samples[1].data.resize(131071); }},
      {"volume outside", [](Module& m) { m.samples[1].volume = 65; }},
      {"finetune outside", [](Module& m) { m.samples[1].finetune = 8; }},
      {"even", [](Module& m) { m.samples[0].loopStart = 201; }},
      {"at least 4 bytes", [](Module& m) { m.samples[0].loopLength = 2; }},
      {"past the sample's end", [](Module& m) { m.samples[0].loopLength = 802; }},
      {"loop start without", [](Module& m) { m.samples[1].loopStart = 2; }},
      {"1 to 128 entries", [](Module& m) { m.order.clear(); }},
      {"does not exist", [](Module& m) { m.order.push_back(2); }},
      {"not in the order list", [](Module& m) { m.AddPattern(); }},
      {"at most 64 patterns", [](Module& m) {
         while (m.patterns.size() < 65) m.AddPattern();
         // The file's pattern count follows from the highest order entry, so naming pattern 64
         // makes it 65.
         m.order = {64};
       }},
      {"go together", [](Module& m) { Put(m, 0, 2, 0, {12, 0}); }},
      {"go together", [](Module& m) { Put(m, 0, 2, 0, {-1, 1}); }},
      {"no sample data", [](Module& m) {
         m.samples.push_back({});
         // Instruments count from 1, so 3 is the empty sample just added.
         Put(m, 0, 2, 0, {12, 3});
       }},
      {"outside C-1 .. B-3", [](Module& m) { Put(m, 0, 2, 0, {36, 1}); }},
      {"panning", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kPanning, 0x40}); }},
      {"both up and down", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kVolumeSlide, 0x11}); }},
      {"'the last offset'", [](Module& m) { Put(m, 0, 2, 0, {12, 1, kSampleOffset, 0}); }},
      {"needs a note", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kSampleOffset, 1}); }},
      {"past the sample's end", [](Module& m) { Put(m, 0, 2, 0, {12, 2, kSampleOffset, 2}); }},
      {"past the end of the order", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kPositionJump, 3}); }},
      {"volume above 64", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kSetVolume, 65}); }},
      {"pattern break", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kPatternBreak, 0x64}); }},
      {"pattern break", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kPatternBreak, 0x0A}); }},
      {"E5y", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kExtended, 0x51}); }},
      {"E6y", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kExtended, 0x62}); }},
      {"EC0", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kExtended, 0xC0}); }},
      {"F00", [](Module& m) { Put(m, 0, 2, 0, {-1, 0, kSetSpeed, 0}); }},
      {"more than one jump", [](Module& m) {
         Put(m, 0, 2, 0, {-1, 0, kPositionJump, 1});
         // The two jumps sit in different channels: the limit applies to the row, not to the cell.
         Put(m, 0, 2, 1, {-1, 0, kPatternBreak, 0});
       }},
      {"needs a note sounding", [](Module& m) { Put(m, 0, 2, 2, {-1, 0, kTonePortamento, 4}); }},
      {"keep the sounding instrument", [](Module& m) { Put(m, 0, 4, 0, {14, 2, kTonePortamento, 4}); }},
      {"without a speed", [](Module& m) { Put(m, 0, 4, 0, {14, 1, kTonePortamento, 0}); }},
      {"loses the finetune", [](Module& m) { Put(m, 0, 4, 0, {-1, 0, kTonePortamento, 4}); }},
      {"vibrato leans", [](Module& m) {
         Put(m, 0, 2, 0, {-1, 0, kVibrato, 0x43});
         // A parameter of 0 takes speed and depth from the vibrato before it.
         Put(m, 0, 3, 0, {14, 1, kVibrato, 0x00});
       }},
      {"vibrato leans", [](Module& m) {  // a later song pass remembers the second pattern's vibrato
         Put(m, 0, 0, 0, {12, 1, kVibratoSlide, 0x01});
       }},
      {"tremolo leans", [](Module& m) {
         Put(m, 0, 2, 0, {-1, 0, kTremolo, 0x43});
         // One zero digit is enough: the speed 4 is given, but the depth comes from the row
         // before.
         Put(m, 0, 3, 0, {14, 1, kTremolo, 0x40});
       }},
      {"share one wave", [](Module& m) {
         Put(m, 0, 2, 0, {-1, 0, kVibrato, 0x43});
         Put(m, 0, 3, 0, {-1, 0, kTremolo, 0x43});
       }},
      {"arpeggio above B-3", [](Module& m) { Put(m, 0, 2, 1, {34, 2, kArpeggio, 0x37}); }},
      {"pitch slide beyond", [](Module& m) { Put(m, 0, 2, 1, {35, 2, kSlideUp, 1}); }},
      {"pitch slide beyond", [](Module& m) { Put(m, 0, 2, 1, {0, 2, kExtended, 0x21}); }},
      {"does not loop cleanly", [](Module& m) { Put(m, 1, 10, 1, {-1, 0, kSetSpeed, 3}); }},
  };
  // Without this check, a fault in Small itself could be what gets the changed modules refused.
  testing::WriteAndPlay(Small());  // as it stands, it is accepted
  for (const Case& c : cases) {
    Module m = Small();
    c.change(m);
    try {
      WriteModule(m);
      ADD_FAILURE() << "accepted a module with: " << c.fault;
    } catch (const ModuleError& e) {
      // Matching the message shows that the module was refused for the intended fault and not for
      // a side effect of the change.
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << "refused for: " << e.what();
    }
  }
}

TEST(FollowSong, MeasuresThePathWithItsJumpsSpeedsAndLoopPoint) {
  Module m = Small();
  // Order 0, 1, 0: the first pattern breaks after row 31 into row 16 of the next
  // position; the second jumps on from row 20. The second time round, the break leads
  // from the last position to row 16 of the first, where the song loops.
  Put(m, 0, 0, 3, {-1, 0, kSetSpeed, 3});
  // The same effect sets the speed with 3 and the tempo with 150. At 2.5 / 150 seconds a tick, 69
  // rows of 3 ticks are 207 ticks, or 3.45 seconds.
  Put(m, 0, 0, 2, {-1, 0, kSetSpeed, 150});
  // The parameter is read as decimal digits, so 0x16 is row 16, not 22.
  Put(m, 0, 31, 0, {-1, 0, kPatternBreak, 0x16});
  // The target is a position in the order, not a pattern: position 2 plays pattern 0.
  Put(m, 1, 20, 1, {-1, 0, kPositionJump, 2});
  const PlaybackSummary song = FollowSong(m);
  // Rows 0 to 31, then rows 16 to 20 of the second pattern, then rows 0 to 31 again.
  EXPECT_EQ(song.rows, 32 + 5 + 32);
  EXPECT_EQ(song.ticks, 3 * song.rows);
  EXPECT_NEAR(song.seconds, song.ticks * 2.5 / 150, 1e-9);
  EXPECT_EQ(song.positions, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(song.loopPosition, 0);
  EXPECT_EQ(song.loopRow, 16);
  testing::WriteAndPlay(m);
}

TEST(FollowSong, AJumpBackMakesAnIntro) {
  Module m = Small();
  m.order = {0, 1};
  // The jump on the last row leads back to its own position, so position 0 is heard once; without
  // it the song would loop from the start.
  Put(m, 1, 63, 1, {-1, 0, kPositionJump, 1});
  const PlaybackSummary song = FollowSong(m);
  EXPECT_EQ(song.rows, 128);
  EXPECT_EQ(song.loopPosition, 1);
  EXPECT_EQ(song.loopRow, 0);
  testing::WriteAndPlay(m);
}

}  // namespace
}  // namespace toolkit::audio
