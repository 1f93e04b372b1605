// The high-score file and scene: the file's bytes, what a damaged file can and cannot do,
// the qualification and the stable sort, the name entry typed key by key, and the way in
// from a lost game and out to the title menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/high_score_file.h"
#include "gallery/shell/high_score_sheet.h"
#include "gallery/shell/scene_dispatch.h"
#include "handheld/window.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace sheet = high_score_sheet;

// Drives the high-score table from bytes on disk to glyphs on the window and back. Tests seed or
// remove Tmbl.dat, enter the scene through LoseWith or ChangeScene, type through window messages,
// then check gFront.highScores, the file and the picture. The file has to be in place before the
// scene is entered, because entry is when it is read. Slots 0 to 9 of the table are the rows
// shown; slot 10 holds the pending record.
class HighScoresTest : public GalleryTest {
 protected:
  // Passing false leaves the game unstarted, so a test can work on the data directory or a bare
  // table first and call StartGame itself.
  HighScoresTest() : GalleryTest(false) {}

  // A file that cannot be opened yields an empty vector, which then fails the size or content
  // checks.
  std::vector<std::uint8_t> FileBytes() const {
    std::ifstream in(dataDir() / "Tmbl.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Opening for output truncates any earlier file, and the temporary stream closes at the end of
  // the statement, so the bytes are written before the next scene change.
  void SeedFile(const std::vector<std::uint8_t>& bytes) {
    std::ofstream(dataDir() / "Tmbl.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A lost game with `score` points: the game-over screen, then a tap to the high scores.
  void LoseWith(int score) {
    // The score must be set before the scenes change, since the high-score scene takes it from g
    // and zeroes it. The tap below gets through only while g.inputLocked is 0.
    g.score = score;
    ChangeScene(SceneCode::GameOver);
    Tap(120, 150);
  }
  // Runs the window's timers for `ms` of virtual time.
  void Pump(int ms) {
    // The clock moves in steps of 10 ms and the queue is drained after each, so timers are handled
    // near their due time and not in one lump at the end.
    for (int t = 0; t < ms; t += 10) {
      Wait(10);
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE) DispatchMessageW(&msg);
    }
  }
  void Char(char c) { SendMessageW(g.mainWindow, WM_CHAR, static_cast<WPARAM>(c), 0); }
  void Key(WPARAM key) { SendMessageW(g.mainWindow, WM_KEYDOWN, key, 0); }
  // Return ends the entry, so this both types and commits the name.
  void Type(const std::string& keys) {
    for (char c : keys) Char(c);
    Key(VK_RETURN);
  }
  const HighScoreRecord& Row(int r) const { return gFront.highScores[static_cast<std::size_t>(r)]; }
  std::string Name(int r) const { return Row(r).name.data(); }
  // Letter glyph `letter` shown at (x, y).
  bool ShowsLetter(char letter, int x, int y) const {
    // The alphabet is split over two sheet rows, so a letter past the first row has its index
    // reduced by kLettersInRowOne to find its column.
    const int i = letter - 'A';
    const bool first = i < sheet::kLettersInRowOne;
    return ShowsScene({sheet::kLetterW * (first ? i : i - sheet::kLettersInRowOne),
                       first ? sheet::kLettersRowOneY : sheet::kLettersRowTwoY, sheet::kLetterW, sheet::kLetterH},
                      x, y);
  }
  bool ShowsDigit(int d, int x, int y) const {
    return ShowsScene({sheet::kDigitsX + sheet::kDigitW * d, sheet::kDigitsY, sheet::kDigitW, sheet::kDigitH}, x, y);
  }
};

TEST_F(HighScoresTest, AFirstVisitCreatesTheDefaultFile) {
  StartGame();
  ChangeScene(SceneCode::HighScores);
  const std::vector<std::uint8_t> bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 220u);
  for (int r = 0; r < 10; ++r) {
    SCOPED_TRACE(r);
    // A record is 20 bytes: a little-endian score in 0 to 3, the level at 4 and two-byte letters
    // from 8. Row 0 has 1000 = 0x3E8, stored as E8 03 00 00, and 'A' at 8, 10 and 12.
    const std::uint8_t* at = bytes.data() + 20 * r;
    const int score = 1000 - 100 * r;
    const char letter = static_cast<char>('A' + r);
    const std::vector<std::uint8_t> want{static_cast<std::uint8_t>(score & 0xFF),
                                         static_cast<std::uint8_t>(score >> 8), 0, 0, 'N', 0, 0, 0,
                                         static_cast<std::uint8_t>(letter), 0, static_cast<std::uint8_t>(letter), 0,
                                         static_cast<std::uint8_t>(letter), 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(at, at + 20), want);
  }
  EXPECT_EQ(gFront.nameEntryActive, 0);
  // Row 0: 1000 right-aligned on x 113, level N, name AAA.
  EXPECT_TRUE(ShowsDigit(1, 113 - 39, 76));
  // Score places are 13 pixels apart leftwards from the units at 113, which puts the thousands
  // digit at 113 - 39 = 74.
  EXPECT_TRUE(ShowsDigit(0, 113, 76));
  EXPECT_TRUE(ShowsLetter('N', 146, 76));
  EXPECT_TRUE(ShowsLetter('A', 180 + 26, 76));
  // Rows are 20 pixels apart, so row 9, named JJJ, is 180 below row 0.
  EXPECT_TRUE(ShowsLetter('J', 180, 76 + 180));
}

TEST_F(HighScoresTest, ATieWithTheTenthRowAsksForANameAndSortsBelowIt) {
  struct Case {
    int score;
    bool asks;
    int row;  // where the new record ends up (10: the pending record, not shown)
  };
  // The default tenth row holds 100. A score of 100 ties, asks for a name, but sorts below it into
  // slot 10; 101 takes row 9 and pushes the old 100 out.
  for (const Case c : {Case{100, true, 10}, Case{101, true, 9}, Case{99, false, 10}, Case{5000, true, 0}}) {
    SCOPED_TRACE(c.score);
    // The case before may have saved its own table; without the removal the tenth score would no
    // longer be 100.
    std::filesystem::remove(dataDir() / "Tmbl.dat");
    if (g.mainWindow == nullptr) StartGame();
    LoseWith(c.score);
    ASSERT_EQ(g.scene, SceneCode::HighScores);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(gFront.nameEntryActive, c.asks ? 1 : 0);
    if (!c.asks) continue;
    Type("xyz");
    EXPECT_EQ(Row(c.row).score, c.score);
    EXPECT_EQ(Name(c.row), "XYZ");
    EXPECT_EQ(Row(c.row).level, 'N');
    // Encoding covers the pending slot as well: 11 records of 20 bytes make the 220-byte file.
    const HighScoreImage written = EncodeHighScores(gFront.highScores);
    EXPECT_EQ(FileBytes(), std::vector<std::uint8_t>(written.begin(), written.end()));
  }
}

TEST_F(HighScoresTest, EqualScoresKeepTheirOrder) {
  HighScoreTable table{};
  FillDefaultHighScores(table);
  table[5].score = 500;
  table[6].score = 500;
  // The defaults fall by 100 a row, so DDD already has 700 and FFF 500. Sorted, the order runs DDD
  // 700, NEW 700, EEE 600, FFF 500, GGG 500; an unstable sort could swap either pair.
  table[10] = {700, 'H', {'N', 'E', 'W'}};
  SortHighScores(table);
  EXPECT_EQ(std::string(table[3].name.data()), "DDD");
  EXPECT_EQ(std::string(table[4].name.data()), "NEW");  // below the old 700, above 600
  EXPECT_EQ(std::string(table[6].name.data()), "FFF");
  EXPECT_EQ(std::string(table[7].name.data()), "GGG");
}

TEST_F(HighScoresTest, TheNameIsTypedLetterByLetter) {
  StartGame();
  LoseWith(5000);
  ASSERT_EQ(gFront.nameEntryActive, 1);
  EXPECT_TRUE(backend().TextInput());  // the input panel is up
  Key(VK_BACK);                         // nothing to take back
  // The digit is ignored and takes no cell, so C is the third letter. Entry cells are 14 pixels
  // apart, which gives 131 + 2 * 14.
  for (char c : std::string("ab1c")) Char(c);
  EXPECT_TRUE(ShowsLetter('C', 131 + 28, 163));
  Char('d');
  Char('e');  // a fifth letter is dropped
  EXPECT_EQ(gFront.nameLength, 4);
  Key(VK_BACK);
  // Taking back the D must restore the strip's own picture in the fourth cell, at 131 + 3 * 14.
  EXPECT_TRUE(ShowsScene({sheet::kInputNameStrip.x + 98 + 42, sheet::kInputNameStrip.y + 1, 13, 16}, 131 + 42, 163));
  Tap(120, 150);  // a tap during the entry does nothing
  EXPECT_EQ(g.scene, SceneCode::HighScores);
  Key(VK_RETURN);
  EXPECT_FALSE(backend().TextInput());
  EXPECT_EQ(Name(0), "ABC");
  EXPECT_EQ(Row(0).score, 5000);
  EXPECT_TRUE(ShowsLetter('C', 180 + 26, 76));
}

TEST_F(HighScoresTest, AnEmptyNameShowsScoreAndLevelOnly) {
  StartGame();
  g.level = 3;
  LoseWith(1234567);
  Key(VK_RETURN);
  EXPECT_EQ(Name(0), "");
  EXPECT_EQ(Row(0).level, 'H');
  // k counts places from the units: k = 0 expects 7 at x 113, k = 6 expects 1 at 113 - 78 = 35.
  for (int k = 0; k < 7; ++k) EXPECT_TRUE(ShowsDigit(7 - k, 113 - 13 * k, 76)) << k;  // x 35 .. 125
  EXPECT_TRUE(ShowsLetter('H', 146, 76));
  // 52 pixels are four letter cells of 13, the longest name a row can show.
  EXPECT_TRUE(ShowsBackground(180, 76, 52, 16));
}

TEST_F(HighScoresTest, TheCursorBlinksUnderTheNextLetter) {
  StartGame();
  LoseWith(5000);
  Char('q');
  Pump(300);
  // One letter is typed, so the cursor belongs under the second cell, at 131 + 14.
  EXPECT_TRUE(ShowsScene(sheet::kCursor, 131 + 14, 179));
  Pump(300);
  EXPECT_FALSE(ShowsScene(sheet::kCursor, 131 + 14, 179));
}

TEST_F(HighScoresTest, GameOverLeadsHereAndATapAfterTheLockToTheTitleMenu) {
  StartGame();
  LoseWith(0);
  ASSERT_EQ(g.scene, SceneCode::HighScores);
  // Set only after LoseWith, whose own tap a lock would have held off. Zero points open no name
  // entry, so the lock is what stops the next tap.
  g.inputLocked = 1;  // as a locking scene leaves it
  Tap(120, 150);
  EXPECT_EQ(g.scene, SceneCode::HighScores);
  Pump(1000);
  EXPECT_EQ(g.inputLocked, 0);
  Tap(120, 150);
  EXPECT_NE(g.scene, SceneCode::HighScores);
}

TEST_F(HighScoresTest, DamagedFilesNeverNameAMissingGlyph) {
  std::vector<std::uint8_t> garbage(220);
  // 37 is odd, so the 220 values are all different modulo 256: 201, 238, 19 and so on. Scores,
  // levels and letters thus all get unusual bytes.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 201);
  const std::vector<std::vector<std::uint8_t>> files{
      {}, {1, 2, 3}, std::vector<std::uint8_t>(45, 0xFF), garbage, std::vector<std::uint8_t>(5000, 'Z')};
  StartGame();
  for (const auto& file : files) {
    SCOPED_TRACE(file.size());
    SeedFile(file);
    // Clears what the last file left in memory, so that its rows cannot pass for this one's.
    gFront.highScores = {};
    LoseWith(0);
    ASSERT_EQ(g.scene, SceneCode::HighScores);
    for (const HighScoreRecord& row : gFront.highScores) {
      // A pending record the file did not reach stays as memory held it (here: empty).
      EXPECT_TRUE(row.level == '\0' || row.level == 'E' || row.level == 'N' || row.level == 'H');
      for (char c : row.name) EXPECT_TRUE(c == '\0' || (c >= 'A' && c <= 'Z'));
      // Name() reads the array as a C string and relies on this closing zero.
      EXPECT_EQ(row.name[4], '\0');
    }
    g.inputLocked = 0;
    // The tenth score in the file decides whether an entry opened. It must be closed first, as a
    // tap during the entry does nothing.
    if (gFront.nameEntryActive != 0) Key(VK_RETURN);
    Pump(1000);
    Tap(120, 150);
  }
}

TEST_F(HighScoresTest, RowsAShortFileDoesNotHoldAreTheDefaultsSoNoPointsAskForNoName) {
  const HighScoreImage image = EncodeHighScores(HighScoreTable{{{4242, 'E', {'Z', 'O', 'E'}}, {3000, 'H', {'B', 'O'}}}});
  StartGame();
  // Nothing, one whole record and a cut one, two whole records.
  for (const std::size_t bytes : {std::size_t{0}, std::size_t{30}, std::size_t{40}}) {
    SCOPED_TRACE(bytes);
    SeedFile(std::vector<std::uint8_t>(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(bytes)));
    gFront.highScores = {};
    g.score = 0;  // High Score chosen from the title with no game played
    ChangeScene(SceneCode::HighScores);
    EXPECT_EQ(gFront.nameEntryActive, 0);
    // Whole records only: 30 / 20 = 1, so the cut second record counts as absent and row 1 must
    // show its default of 900.
    const std::size_t held = bytes / 20;
    for (std::size_t r = 0; r < 10; ++r) {
      SCOPED_TRACE(r);
      // The low two bytes are enough for these scores: 4242 = 0x1092 is 0x92 | 0x10 << 8, where
      // the shift binds first.
      const int score = r < held ? image[r * 20] | image[r * 20 + 1] << 8 : 1000 - 100 * static_cast<int>(r);
      EXPECT_EQ(Row(static_cast<int>(r)).score, score);
      if (r >= held) {
        EXPECT_EQ(Name(static_cast<int>(r)), std::string(3, static_cast<char>('A' + r)));
      }
    }
    if (held > 0) {
      EXPECT_EQ(Name(0), "ZOE");
    }
  }
}

TEST_F(HighScoresTest, AShortFileLeavesTheRestOfTheTable) {
  HighScoreTable table{};
  FillDefaultHighScores(table);
  HighScoreTable read = table;
  const HighScoreImage image = EncodeHighScores(HighScoreTable{{{4242, 'E', {'Z', 'O', 'E'}}}});
  // The half record in these 30 bytes has score 0, so row 1 would lose its 900 if it were applied.
  DecodeHighScores(std::span<const std::uint8_t>(image.data(), 30), read);  // one record and a half
  EXPECT_EQ(read[0].score, 4242);
  EXPECT_EQ(std::string(read[0].name.data()), "ZOE");
  EXPECT_EQ(read[0].level, 'E');
  EXPECT_EQ(read[1].score, table[1].score);
  EXPECT_EQ(std::string(read[1].name.data()), "BBB");
}

}  // namespace
}  // namespace tumbalo::testing
