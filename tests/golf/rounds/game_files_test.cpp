// The three files: their layouts when first created, round trips, and damaged files read
// without harm and without losing the records that could be read.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/system/file_system.h"
#include "rounds_fixture.h"

namespace teevale2::testing {
namespace {

// Reads little-endian 16-bit characters up to a zero character or the end of the bytes. The test
// on i + 1 keeps a cut-off last byte from being read, and an offset past the end gives an empty
// string.
std::u16string At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::u16string text;
  for (std::size_t i = offset; i + 1 < bytes.size() && (bytes[i] | bytes[i + 1]) != 0; i += 2) {
    text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
  }
  return text;
}

// Copies the four bytes instead of casting the pointer, which avoids alignment trouble. There is
// no bounds check, so the caller must know that the file is long enough.
std::int32_t IntAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

using GameFilesTest = RoundsTest;

TEST_F(GameFilesTest, FirstStartCreatesTheThreeFilesWithClearedRecords) {
  Build();
  auto saved = Bytes("golfdm.sav");
  auto profiles = Bytes("demo.sav");
  auto records = Bytes("demo.lst");
  // The sizes are asserted, not just expected, because IntAt below reads without a bounds check.
  // They come from 5 saved rounds of 936 bytes, 8 profiles of 912, and 24 course slots of 1440,
  // each slot being 4 tables of 5 entries of 72 bytes.
  ASSERT_EQ(saved.size(), 4680u);
  ASSERT_EQ(profiles.size(), 7296u);
  ASSERT_EQ(records.size(), 34560u);
  // The last seat of the last round: 3744 for four rounds, 88 before the seats, 636 for three
  // seats of 212 bytes, and 40 to the name, which makes 4508.
  EXPECT_EQ(At(saved, 936 * 4 + 88 + 212 * 3 + 40), u"player4");
  EXPECT_EQ(At(saved, 936 * 2 + 88 + 40), u"player1");
  EXPECT_EQ(IntAt(saved, 936 * 4), 0);
  EXPECT_EQ(At(profiles, 912 * 7 + 4), u"-NONE-");
  EXPECT_EQ(IntAt(profiles, 912 * 7), 0);
  // The last entry of the last table of the last slot starts at 33120 + 1080 + 288 = 34488, with
  // its name 8 bytes in. Finding cleared text there shows that the file was filled to its end.
  EXPECT_EQ(At(records, 1440 * 23 + 360 * 3 + 72 * 4 + 8), u"NONE");
  EXPECT_EQ(IntAt(records, 1440 * 23 + 360 * 3 + 72 * 4), 0);
}

TEST_F(GameFilesTest, AStoredRoundComesBackByteForByteAndRestoresTheRound) {
  GameData& data = Build();
  data.seats[0].active = data.seats[0].playing = 1;
  data.seats[2].active = 1;
  data.seats[2].cpu = 1;
  data.seats[2].character = 2;
  data.seats[2].clubGroup = 1;
  data.seats[2].club = 7;
  data.seats[2].strokes[4] = 6;
  data.seats[2].ball[2] = -12.5f;
  CopyName(data.seats[2].name, kSeatNameRoom, u"Ivy");
  choices_->currentSlot = 0;
  choices_->holeSkip[17] = 1;
  // GameData works on the fixture's hole_ itself, so a value set after Build is still the one
  // StoreRound saves.
  hole_ = 5;
  data.StoreRound(3);
  auto first = Bytes("golfdm.sav");
  EXPECT_EQ(IntAt(first, 936 * 3), 1);
  EXPECT_EQ(IntAt(first, 936 * 3 + 8), 5);
  EXPECT_EQ(At(first, 936 * 3 + 88 + 212 * 2 + 40), u"Ivy");
  // Round 3 starts at 2808. Adding 88, two seats of 212, 104 to the strokes and four integers
  // gives 3440, the place of strokes[4].
  EXPECT_EQ(IntAt(first, 936 * 3 + 88 + 212 * 2 + 104 + 4 * 4), 6);

  GameData& again = Build();
  EXPECT_EQ(std::memcmp(&again.savedRounds[3], &data_->savedRounds[3], sizeof(SavedRound)), 0);
  // Reset so that the 5 expected below can only come from RestoreRound.
  hole_ = 0;
  again.RestoreRound(3);
  EXPECT_EQ(hole_, 5);
  EXPECT_EQ(choices_->holeSkip[17], 1);
  EXPECT_EQ(Name(again.seats[2].name), u"Ivy");
  EXPECT_EQ(again.seats[2].ball[2], -12.5f);
  // Saving the restored round must give the same file again, so a field that RestoreRound dropped
  // or altered would show up as a difference.
  again.StoreRound(3);
  EXPECT_EQ(Bytes("golfdm.sav"), first);
}

// A save the disk refuses, at any step, leaves the file as it was and the game as it is.
TEST_F(GameFilesTest, AFailedSaveKeepsTheOldFileWhole) {
  GameData& data = Build();
  data.seats[0].active = data.seats[0].playing = 1;
  data.StoreRound(0);
  // Slot 0 already holds a real round, so the comparison shows that a failed save of slot 2 does
  // not harm its neighbours on disk either.
  auto before = Bytes("golfdm.sav");
  for (handheld::FileStep step : {handheld::FileStep::Create, handheld::FileStep::Write, handheld::FileStep::Commit}) {
    handheld_.device().files().faults().Inject(step, ENOSPC);
    hole_ = 7;
    data.StoreRound(2);
    // An error of 0 lifts the fault, so the next pass fails at its own step only and the save
    // after the loop can succeed.
    handheld_.device().files().faults().Inject(step, 0);
    EXPECT_EQ(Bytes("golfdm.sav"), before);
    // The slot in memory is filled even though the disk refused it. The game can go on with that
    // round, and a later StoreRound writes it.
    EXPECT_EQ(data.savedRounds[2].used, 1);
    EXPECT_EQ(data.savedRounds[2].hole, 7);
  }
  data.StoreRound(2);
  // Build reads from disk, so this shows that the last save arrived and that the earlier failures
  // do not block it.
  EXPECT_TRUE(Build().CanRestore(2));
}

// A saved round with one bad value reads as an empty slot; the others stay, and the file
// is not rewritten for it.
TEST_F(GameFilesTest, ASavedRoundWithABadValueReadsAsEmpty) {
  // The spoilers capture nothing, so they convert to plain function pointers. The club case sets
  // two fields because index 1 is valid in other groups and wrong only together with group 3.
  struct Case {
    const char* what;
    void (*spoil)(SavedRound&);
  };
  const Case cases[] = {
      {"course slot", [](SavedRound& r) { r.courseSlot = 24; }},
      {"hole", [](SavedRound& r) { r.hole = -1; }},
      {"mode", [](SavedRound& r) { r.gameMode = 3; }},
      {"skip flag", [](SavedRound& r) { r.holeSkip[2] = 7; }},
      {"character", [](SavedRound& r) { r.players[1].character = 3; }},
      {"profile", [](SavedRound& r) { r.players[0].profile = 8; }},
      {"pro round with a free profile", [](SavedRound& r) { r.gameMode = kModePro; }},
      {"club group", [](SavedRound& r) { r.players[0].clubGroup = 4; }},
      {"club", [](SavedRound& r) { r.players[0].clubGroup = 3, r.players[0].club = 1; }},
      {"aim point", [](SavedRound& r) { r.players[0].aimIndex = -1; }},
      {"strokes", [](SavedRound& r) { r.players[1].strokes[3] = std::numeric_limits<std::int32_t>::max(); }},
      {"ball", [](SavedRound& r) { r.players[0].ball[1] = std::numeric_limits<float>::quiet_NaN(); }},
      {"ball", [](SavedRound& r) { r.players[1].ball[7] = std::numeric_limits<float>::infinity(); }},
      {"nobody to play", [](SavedRound& r) { r.players[0].playing = 0; }},
      {"used flag", [](SavedRound& r) { r.used = 2; }},
  };
  GameData& data = Build();
  data.seats[0].active = data.seats[0].playing = 1;
  data.seats[1].active = 1;
  data.StoreRound(0);
  data.StoreRound(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The array is written as it lies in memory, because the file has the same layout as
    // SavedRound.
    SavedRound file[kSavedRoundCount];
    std::memcpy(file, data_->savedRounds, sizeof file);
    c.spoil(file[4]);
    Put("golfdm.sav", file, sizeof file);
    GameData& read = Build();
    EXPECT_TRUE(read.CanRestore(0));
    EXPECT_FALSE(read.CanRestore(4));
    EXPECT_EQ(read.savedRounds[4].used, 0);
    // A marker value: RestoreRound on an empty slot must return without touching the hole.
    hole_ = 9;
    read.RestoreRound(4);
    EXPECT_EQ(hole_, 9);
    EXPECT_EQ(std::memcmp(Bytes("golfdm.sav").data(), file, sizeof file), 0);
  }
}

TEST_F(GameFilesTest, UnterminatedNamesAndBadCharactersAreBoundedOnRead) {
  Build();
  PlayerProfile profiles[kProfileCount];
  for (PlayerProfile& p : profiles) p = ClearedProfile();
  profiles[1].used = 1;
  profiles[1].character = 99;
  // Fills the whole array and leaves no terminator. The reader must end the name itself, so 31
  // letters of the 32 survive.
  for (WCHAR& c : profiles[1].name) c = u'A';
  profiles[2].used = 5;  // neither free nor used: taken as free
  Put("demo.sav", profiles, sizeof profiles);
  // 480 entries are 24 slots times 4 tables times 5 places. Entry 0 is therefore the first place
  // in the first table of slot 0, which is read back below as kProDrives.
  std::vector<CourseRecordEntry> records(480, ClearedRecordEntry());
  records[0].value = 250;
  // A bad character costs only itself: it becomes 0 and the value 250 stays. A negative value, as
  // in the next entry, makes the whole entry read as cleared.
  records[0].character = -3;
  for (WCHAR& c : records[0].name) c = u'B';
  records[1].value = -5;
  Put("demo.lst", records.data(), records.size() * sizeof(CourseRecordEntry));
  GameData& data = Build();
  EXPECT_EQ(Name(data.profiles[1].name), std::u16string(31, u'A'));
  EXPECT_EQ(data.profiles[1].character, 0);
  EXPECT_EQ(data.profiles[2].used, 0);
  EXPECT_EQ(Name(data.profiles[2].name), u"-NONE-");
  const RecordTable& table = choices_->slots[0].tables[kProDrives];
  EXPECT_EQ(table.entries[0].value, 250);
  EXPECT_EQ(table.entries[0].character, 0);
  EXPECT_EQ(Name(table.entries[0].name), std::u16string(31, u'B'));
  EXPECT_EQ(table.entries[1].value, 0);
  EXPECT_EQ(Name(table.entries[1].name), u"NONE");
}

// Short files keep every whole record they hold and leave the rest cleared; long files
// give their first records; neither is rewritten at start-up.
TEST_F(GameFilesTest, ShortAndOversizedFilesKeepTheRecordsThatCouldBeRead) {
  GameData& data = Build();
  data.CreateProfile(u"Ann", 1);
  data.CreateProfile(u"Bo", 2);
  data.CreateProfile(u"Cy", 0);
  choices_->currentSlot = 0;
  data.currentSeat = 0;
  data.RecordDrive(260);
  auto profiles = Bytes("demo.sav");
  auto records = Bytes("demo.lst");

  // The sizes are an empty file, one byte short of a record, two whole records with part of a
  // third, and one longer than the full list.
  for (std::size_t size : {std::size_t{0}, std::size_t{911}, std::size_t{912 * 2 + 500}, std::size_t{7296 + 4000}}) {
    SCOPED_TRACE(size);
    std::vector<std::uint8_t> file = profiles;
    // Cuts the file or pads it with 0xEE, so that bytes past the real data would be noticed if
    // they were taken for records.
    file.resize(size, 0xEE);
    Put("demo.sav", file.data(), file.size());
    std::vector<std::uint8_t> table = records;
    // Leaves exactly one whole entry plus a remainder: 911 gives 72 + 47 = 119 bytes. The 260-yard
    // drive is in table 2, which begins at byte 720, so it must read as 0 for each size.
    table.resize(size == 0 ? 0 : 72 + size % 72, 0xEE);
    Put("demo.lst", table.data(), table.size());
    GameData& read = Build();
    int whole = static_cast<int>(std::min<std::size_t>(size / 912, kProfileCount));
    for (int n = 0; n < kProfileCount; ++n) {
      // Only the first three profiles were created, so the others read as unused even when their
      // records are whole.
      bool kept = n < whole && n < 3;
      EXPECT_EQ(read.profiles[n].used, kept ? 1 : 0) << n;
    }
    if (whole >= 1) {
      EXPECT_EQ(Name(read.profiles[0].name), u"Ann");
    }
    EXPECT_EQ(choices_->slots[0].tables[kNormalDrives].entries[0].value, 0);  // table 2 lies past the end
    EXPECT_EQ(Bytes("demo.sav"), file);
    EXPECT_EQ(Bytes("demo.lst"), table);
  }
}

TEST_F(GameFilesTest, GarbageFilesNeverCrashAndNeverLeaveAnUnsafeRound) {
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 40; ++round) {
    std::vector<std::uint8_t> bytes(next() % 40000);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(next() >> 16);
    // Random bytes rarely form a valid used flag. Every fourth round sets the first integer to 1,
    // so that slot 0 claims to be used and its other fields have to be judged. The size check
    // keeps the writes inside the vector.
    if (round % 4 == 0 && bytes.size() > 8) bytes[0] = 1, bytes[1] = bytes[2] = bytes[3] = 0;
    Put("golfdm.sav", bytes.data(), bytes.size());
    Put("demo.sav", bytes.data(), bytes.size() / 2);
    Put("demo.lst", bytes.data(), bytes.size());
    GameData& data = Build();
    for (int n = 0; n < kSavedRoundCount; ++n) {
      // Whatever the reader still marks as used must be restorable; no slot may pass the reading
      // and then be refused.
      if (data.savedRounds[n].used != 0) {
        EXPECT_TRUE(data.CanRestore(n));
      }
    }
    for (const PlayerProfile& p : data.profiles) {
      EXPECT_TRUE(p.used == 0 || p.used == 1);
      EXPECT_GE(p.character, 0);
      EXPECT_LT(p.character, kCharacterCount);
      // The last character must be zero, since Name and similar readers run to the terminator.
      EXPECT_EQ(p.name[kLongNameRoom - 1], 0);
    }
  }
}

}  // namespace
}  // namespace teevale2::testing
