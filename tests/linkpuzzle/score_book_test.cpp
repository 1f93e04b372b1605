// The score book: the save file's text, reading damaged files, the best-score tables
// and the saved games' slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "linkpuzzle/play_state.h"
#include "linkpuzzle/save_data.h"
#include "support/headless_device.h"

namespace conduo::testing {
namespace {

// Widens character by character, which is right for ASCII text only.
std::u16string Widen(std::string_view text) { return {text.begin(), text.end()}; }

SaveData Defaults() {
  SaveData data;
  ResetSaveData(data);
  return data;
}

// The order of the fields in the file: mission scores, mission links, challenge scores, challenge
// links, then four slots of eight numbers. A score row is name, score and links; a link row has no
// score. Every field ends with a comma, the last one too.
constexpr std::string_view kDefaultText =
    "GAMER,100000,100,GAMER,90000,90,GAMER,80000,80,GAMER,70000,70,GAMER,60000,60,"
    "GAMER,100,GAMER,90,GAMER,80,GAMER,70,GAMER,60,"
    "GAMER,50000,50,GAMER,45000,45,GAMER,40000,40,GAMER,35000,35,GAMER,30000,30,"
    "GAMER,50,GAMER,45,GAMER,40,GAMER,35,GAMER,30,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";

// Reaches the save file as raw bytes, apart from the functions under test, which open the same
// file in the device's data folder by kSaveFileName.
class ScoreBookFileTest : public handheld::testing::HeadlessDeviceTest {
 protected:
  std::filesystem::path SaveFile() { return handheld_.dataDir() / "conduo.sav"; }
  // Gives an empty string when the file does not exist. Binary mode keeps the bytes from being
  // translated.
  std::string FileBytes() {
    std::ifstream file(SaveFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  void WriteBytes(const std::string& bytes) {
    std::ofstream file(SaveFile(), std::ios::binary | std::ios::trunc);
    file << bytes;
  }
  // Puts a zero byte after each character, so "G" becomes 47 00 in hex: little-endian UTF-16
  // without a byte order mark. Only ASCII text comes out right.
  static std::string Utf16(std::string_view text) {
    std::string bytes;
    for (char c : text) {
      bytes += c;
      bytes += '\0';
    }
    return bytes;
  }
};

TEST_F(ScoreBookFileTest, FirstStartWritesTheDefaultsAs614BytesOfUtf16) {
  SaveData data;
  CreateSaveFileIfMissing(data, kSaveFileName);
  EXPECT_EQ(FileBytes(), Utf16(kDefaultText));
  // The text has 307 characters: 243 for the four tables and 64 for the slots, at two bytes each.
  EXPECT_EQ(FileBytes().size(), 614u);

  // An existing file is left alone.
  WriteBytes(Utf16("KEEP,"));
  // "KEEP," is far from a complete save, yet it stays: that the file exists is enough, whatever it
  // holds.
  CreateSaveFileIfMissing(data, kSaveFileName);
  EXPECT_EQ(FileBytes(), Utf16("KEEP,"));
}

TEST_F(ScoreBookFileTest, WrittenDataReadsBackTheSame) {
  SaveData written = Defaults();
  SetName(written.missionScores[1].name, u"ANNA");
  written.missionScores[1].score = 1234567;
  written.challengeLinks[4].links = 77;
  written.slots[2] = {{1, 1, 0, 0}, 1, 16, 0, 0};
  ASSERT_TRUE(WriteSaveFile(written, kSaveFileName));

  SaveData read;
  ASSERT_TRUE(ReadSaveFile(read, kSaveFileName));
  // Comparing the formatted texts covers all the fields of the file at once; the checks after it
  // show that single values came back in their own fields.
  EXPECT_EQ(FormatSaveText(read), FormatSaveText(written));
  EXPECT_EQ(NameOf(read.missionScores[1].name), u"ANNA");
  EXPECT_EQ(read.slots[2].levelCounter, 16);
}

TEST_F(ScoreBookFileTest, AShorterTextReplacesTheWholeFile) {
  // The old file is 24 bytes longer than the new text. If writing did not cut the file, that tail
  // would remain after the defaults.
  WriteBytes(Utf16(std::string(kDefaultText) + "OLD,TAIL,99,"));
  SaveData data = Defaults();
  ASSERT_TRUE(WriteSaveFile(data, kSaveFileName));
  EXPECT_EQ(FileBytes(), Utf16(kDefaultText));
}

TEST_F(ScoreBookFileTest, LongValidFileIsReadToItsEnd) {
  // Eight-letter names and long numbers make the file longer than 500 characters.
  SaveData written = Defaults();
  for (ScoreTable* table : {&written.missionScores, &written.missionLinks, &written.challengeScores,
                            &written.challengeLinks}) {
    for (ScoreEntry& entry : *table) {
      SetName(entry.name, u"LONGNAME");
      entry.score = 1999999999;
      entry.links = 99999;
    }
  }
  for (SaveSlot& slot : written.slots) slot = {{1, 1, 1, 1}, 3, 36, 1234567, 4321};
  // Ten score rows of 26 characters, ten link rows of 15 and four slots of 26 make 514. The score
  // set in a link row adds nothing, since link rows are written without one.
  ASSERT_GT(FormatSaveText(written).size(), 500u);
  ASSERT_TRUE(WriteSaveFile(written, kSaveFileName));
  SaveData read = Defaults();
  ReadSaveFile(read, kSaveFileName);
  // The last slot ends the text, so its values are right only if reading went past 500 characters.
  EXPECT_EQ(read.slots[3].levelCounter, 36);
  EXPECT_EQ(read.slots[3].linksTotal, 4321);
}

TEST_F(ScoreBookFileTest, DamagedFilesKeepTheDefaultsForWhatCannotBeRead) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string oversized(100000, 'x');
  // The garbage has zero bytes inside, so its length is given; a plain literal would end at the
  // first of them. The oversized text has no comma anywhere and is thus one endless field.
  const Case cases[] = {
      {"empty", ""},
      {"odd byte only", "G"},
      {"binary garbage", std::string("\xff\xfe\x00\xd8\x41\x00\x2c\x00\x7f", 9)},
      {"oversized", oversized},
      {"truncated after two rows", Utf16("BOB,5,6,EVE,7")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(c.bytes);
    SaveData data = Defaults();
    // The result is not checked, because these cases are about what is left in the data, not about
    // whether reading reports success.
    ReadSaveFile(data, kSaveFileName);
    // Whatever was read, the tables still have five rows of bounded names and the slots
    // that were not reached keep their values.
    for (const ScoreEntry& entry : data.missionScores) EXPECT_LE(NameOf(entry.name).size(), 8u);
    EXPECT_EQ(data.challengeScores[0].score, 50000);
    EXPECT_EQ(data.slots[3].levelCounter, 0);
  }
  SaveData data = Defaults();
  WriteBytes(Utf16("BOB,5,6,EVE,7"));
  ReadSaveFile(data, kSaveFileName);
  EXPECT_EQ(NameOf(data.missionScores[0].name), u"BOB");
  // The 7 is the last field and has no comma after it, but it still counts.
  EXPECT_EQ(data.missionScores[1].score, 7);
  EXPECT_EQ(data.missionScores[1].links, 90);  // not reached
}

TEST(ScoreBookTextTest, NamesAreCutToEightAndBadNumbersKeepTheirField) {
  SaveData data = Defaults();
  // Fields are taken in order: the long name, "abc" for the score, "-5" for the links, then "X"
  // and "12junk" for the second row. "abc" uses up the score's place without changing it, while
  // "12junk" gives its leading digits, 12. The text ends there, so the second row's links stay 90.
  ParseSaveText(u"AVERYLONGNAMEINDEED,abc,,,-5,X,12junk,", data);
  EXPECT_EQ(NameOf(data.missionScores[0].name), u"AVERYLON");
  EXPECT_EQ(data.missionScores[0].score, 100000);  // "abc" is no number
  // Empty fields are skipped: "-5" is the links of the first row.
  EXPECT_EQ(data.missionScores[0].links, -5);
  EXPECT_EQ(NameOf(data.missionScores[1].name), u"X");
  EXPECT_EQ(data.missionScores[1].score, 12);
  EXPECT_EQ(data.missionScores[1].links, 90);

  // Each parse begins again at the first row. Numbers too large for 32 bits stop at the nearest
  // limit instead of wrapping round.
  ParseSaveText(u"A,99999999999999,-99999999999999,", data);
  EXPECT_EQ(data.missionScores[0].score, INT32_MAX);
  EXPECT_EQ(data.missionScores[0].links, INT32_MIN);
}

TEST(ScoreBookTextTest, DefaultTextIsTheDocumentedOne) { EXPECT_EQ(FormatSaveText(Defaults()), Widen(kDefaultText)); }

// A finished game's score and links, with the row expected in each table of the pair. Rows count
// from 0, and kNoRow means that the table does not take the game.
struct InsertCase {
  const char* what;
  std::int32_t kind;
  std::int32_t score;
  std::int32_t links;
  std::int32_t scoreRow;
  std::int32_t linkRow;
};

TEST(BestScoreTableTest, AGameTakesTheRowsItEqualsOrBeats) {
  // The two tables are ranked apart. With 65000 points and 10 links, the score passes only the
  // last row, 60000, and takes row 4, while the links are below 60 and take none.
  const InsertCase cases[] = {
      {"between first and second score, between second and third links", MissionTables, 95000, 85, 1, 2},
      {"a tie goes above", MissionTables, 90000, 90, 1, 1},
      {"beats every row", MissionTables, 200000, 200, 0, 0},
      {"only the last row", MissionTables, 60000, 60, 4, 4},
      {"score only", MissionTables, 65000, 10, 4, kNoRow},
      {"links only", MissionTables, 100, 75, kNoRow, 3},
      {"neither", MissionTables, 10, 10, kNoRow, kNoRow},
      {"challenge tables", ChallengeTables, 47000, 46, 1, 1},
      {"no such tables", 100, 999999, 999, kNoRow, kNoRow},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData data = Defaults();
    const SaveData before = data;
    std::int32_t scoreRow = -1;
    std::int32_t linkRow = -1;
    InsertBestScore(data, c.score, c.links, scoreRow, linkRow, c.kind);
    EXPECT_EQ(scoreRow, c.scoreRow);
    EXPECT_EQ(linkRow, c.linkRow);
    const ScoreTable& scores = c.kind == ChallengeTables ? data.challengeScores : data.missionScores;
    const ScoreTable& oldScores = c.kind == ChallengeTables ? before.challengeScores : before.missionScores;
    if (scoreRow != kNoRow) {
      EXPECT_EQ(scores[static_cast<std::size_t>(scoreRow)].score, c.score);
      EXPECT_EQ(scores[static_cast<std::size_t>(scoreRow)].links, c.links);
      // A new row starts out as GAMER, the name it keeps unless another is typed.
      EXPECT_EQ(NameOf(scores[static_cast<std::size_t>(scoreRow)].name), u"GAMER");
      // The rows below moved down one; the old last row is gone.
      for (int row = scoreRow + 1; row < kTableRows; ++row) {
        EXPECT_EQ(scores[static_cast<std::size_t>(row)].score, oldScores[static_cast<std::size_t>(row - 1)].score);
      }
    }
    // The other pair of tables and the slots are untouched.
    if (c.kind == MissionTables) {
      // Both texts get the old mission tables, so the expected change there cancels out and only a
      // change in the challenge tables or the slots can make them differ.
      EXPECT_EQ(FormatSaveText({before.missionScores, before.missionLinks, data.challengeScores,
                                data.challengeLinks, data.slots}),
                FormatSaveText({before.missionScores, before.missionLinks, before.challengeScores,
                                before.challengeLinks, before.slots}));
    }
  }
}

TEST(SaveSlotTest, OnlyAConsistentSlotCanBeResumed) {
  struct Case {
    const char* what;
    SaveSlot slot;
    bool resumable;
  };
  // A slot holds the played flags, the mission and the level counter first. The counter runs
  // through all missions, ten levels each, so 39 is level 9 of the fourth mission played and needs
  // four flags. Missions can be played in any order, so that fourth one may be mission 0. Two
  // flags with counter 3 disagree, since 3 is still within the first mission.
  const Case cases[] = {
      {"after level 3 of the first mission", {{0, 0, 1, 0}, 2, 3, 0, 0}, true},
      {"after level 9 of the fourth mission", {{1, 1, 1, 1}, 0, 39, 0, 0}, true},
      {"never saved", {}, false},
      {"mission out of range", {{0, 0, 1, 0}, 4, 3, 0, 0}, false},
      {"negative mission", {{0, 0, 1, 0}, -1, 3, 0, 0}, false},
      {"negative level counter", {{1, 0, 0, 0}, 0, -7, 0, 0}, false},
      {"level counter past the forty levels", {{1, 1, 1, 1}, 0, 40, 0, 0}, false},
      {"huge level counter", {{1, 1, 1, 1}, 0, 100000, 0, 0}, false},
      {"flag other than 0 or 1", {{2, 0, 0, 0}, 0, 3, 0, 0}, false},
      {"its mission not played", {{1, 0, 0, 0}, 2, 3, 0, 0}, false},
      {"more missions played than reached", {{1, 1, 0, 0}, 0, 3, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsResumableSlot(c.slot), c.resumable);
  }
  EXPECT_TRUE(IsEmptySlot(SaveSlot{}));
}

}  // namespace
}  // namespace conduo::testing
