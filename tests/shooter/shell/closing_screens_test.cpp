// The screens after play and beside the title menu: the high-score table, the name entry
// and when the file is written, the ending and the staff roll, and the options.
#include "shooter/shell/closing_screens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "screen_fixture.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/play_state.h"

namespace korvane {
namespace {

using testing::ScreenTest;
using ClosingScreensTest = ScreenTest;

// Plays the score table, name entry, ending, staff roll, options and help screens with scripted
// input and checks what each leaves behind. A test enters a screen, sets input flags or taps,
// ticks it, then looks at the shared globals, the current screen and the data file. Frames count
// from 0, so leaving on frame n takes n + 1 ticks from entry. Name entry and options change the
// record in memory first, and the file is written only when the screen is left. Tests that look
// for this remove the file beforehand.
std::string Name(const HighScoreEntry& entry) {
  std::string name;
  for (std::int32_t letter : entry.letters) name += static_cast<char>(letter);
  return name;
}

TEST(InsertHighScore, PlacesTheScoreAndDropsTheSeventh) {
  struct Case {
    std::int32_t score;
    int place;
    std::int32_t sixth;    // the table's sixth and seventh scores afterwards
    std::int32_t seventh;
  };
  // Defaults: 200000, 180000, 160000, 140000, 120000, 100000, 80000.
  const Case cases[] = {
      {250000, 0, 120000, 100000},  // top
      {120000, 4, 120000, 100000},  // equal to the fifth: above it
      {90000, 6, 100000, 90000},    // between the sixth and the seventh
      {80000, 6, 100000, 80000},    // equal to the seventh
      {79999, -1, 100000, 80000},   // below the whole table
      {0, -1, 100000, 80000},
  };
  // Each case starts from a fresh default table, since an insertion shifts the entries below it
  // and drops the last one.
  for (const Case& c : cases) {
    DataFileRecord record;
    SetDataFileDefaults(record);
    EXPECT_EQ(InsertHighScore(record, c.score), c.place) << c.score;
    EXPECT_EQ(record.entries[5].score, c.sixth) << c.score;
    EXPECT_EQ(record.entries[6].score, c.seventh) << c.score;
    if (c.place >= 0) {
      EXPECT_EQ(record.entries[c.place].score, c.score);
      EXPECT_EQ(Name(record.entries[c.place]), "AAA");
      if (c.place < 6) {
        // The entry below must be the one that was pushed down. For place 0 that is the old best
        // of 200000; the other case reaching this line is 120000 at place 4, which pushes down its
        // equal.
        EXPECT_EQ(record.entries[c.place + 1].score, c.place == 0 ? 200000 : c.score) << c.score;
      }
    }
  }
}

TEST_F(ClosingScreensTest, NameEntryByScriptWritesTheFileOnlyWhenLeaving) {
  std::filesystem::remove(DataFile());
  gGameProgress.score = 150000;
  Enter(HallOfFameScreen);
  Tick();
  // 150000 lies below the third default of 160000 and above the fourth of 140000, so it takes
  // index 3.
  ASSERT_EQ(gNewPlace, 3);
  EXPECT_EQ(gGameProgress.score, 0) << "the score is handed over to the table";

  // Sets one flag through a member pointer and runs the screen directly, without going through
  // Tick.
  auto press = [](std::uint8_t InputState::*flag) {
    gInputState.*flag = 1;
    RunCurrentScreen();
  };
  press(&InputState::right);
  press(&InputState::right);  // C
  press(&InputState::fire);
  press(&InputState::fire);   // C C
  press(&InputState::bomb);   // back to the second letter
  press(&InputState::left);   // B
  press(&InputState::fire);   // C B
  // The choices run A to Z and then 0 to 9, with indices 0 to 35, and wrap at the ends. From B
  // three steps left reach A, 9 and 8, which leaves the cursor at 34.
  press(&InputState::left);
  press(&InputState::left);
  press(&InputState::left);   // A, then wrapping: 9, 8
  press(&InputState::fire);   // C B 8
  EXPECT_EQ(Name(gDataFile.entries[3]), "CB8");
  // Index 3 means that all three letters are set, so the next fire confirms the name instead of
  // choosing a letter.
  EXPECT_EQ(gLetterIndex, 3);
  press(&InputState::fire);   // confirms
  const int done = gNameDone;
  ASSERT_GT(done, 0);
  press(&InputState::left);
  EXPECT_EQ(gAlphabetCursor, 34) << "no entry once confirmed";

  EXPECT_FALSE(std::filesystem::exists(DataFile())) << "nothing written before leaving";
  while (gCurrentScreen == HallOfFameScreen && gFrameCounter <= done + 60) Tick();
  EXPECT_EQ(gCurrentScreen, TitleMenuScreen);
  ASSERT_TRUE(std::filesystem::exists(DataFile()));
  DataFileRecord stored;
  // Reading into a separate record proves that the name reached the file and not just the one in
  // memory.
  ReadDataFile(stored, kDataFilePath);
  EXPECT_EQ(stored.entries[3].score, 150000);
  EXPECT_EQ(Name(stored.entries[3]), "CB8");
}

TEST_F(ClosingScreensTest, AfterTheNameFireLeavesFromTheSeventeenthTickAloneAfterTheFortyNinth) {
  for (bool withFire : {true, false}) {
    gGameProgress.score = 500000;
    Enter(HallOfFameScreen);
    // Three presses accept the letters as offered and the fourth confirms them.
    for (int i = 0; i < 4; ++i) {
      gInputState.fire = 1;
      Tick();
    }
    const int done = gNameDone;
    ASSERT_GT(done, 0);
    if (withFire) gInputState.fire = 1;
    int leftAt = -1;
    while (gCurrentScreen == HallOfFameScreen && gFrameCounter < done + 100) {
      // The counter is noted before the tick, so after the loop it holds the frame on which the
      // screen was left.
      leftAt = gFrameCounter;
      Tick();
    }
    EXPECT_EQ(leftAt, withFire ? done + 17 : done + 49);
  }
}

TEST_F(ClosingScreensTest, HallOfFameWithoutAnEntryLeavesAtTick64AndWritesNothing) {
  std::filesystem::remove(DataFile());
  Enter(HallOfFameScreen);
  // 65 ticks are frames 0 to 64.
  EXPECT_EQ(TicksUntilLeaving(100), 65);
  EXPECT_EQ(gNewPlace, -1);
  EXPECT_EQ(gCurrentScreen, TitleMenuScreen);
  EXPECT_FALSE(std::filesystem::exists(DataFile()));

  Enter(HallOfFameScreen);
  gInputState.fire = 1;
  // 18 ticks are frames 0 to 17, so the fire set at the start is still there when frame 17 first
  // heeds it.
  EXPECT_EQ(TicksUntilLeaving(100), 18) << "fire counts after tick 16";
}

TEST_F(ClosingScreensTest, OptionsToggleAtOnceAndTheExitRowWritesAndAppliesThem) {
  std::filesystem::remove(DataFile());
  gDataFile.soundQuality = kMediumSound;
  gDataFile.graphicEffect = kHighGraphics;
  Enter(OptionsScreen);
  Tap(100, 100);
  // Eleven ticks run frames 0 to 10, which ignore input. The tap waits through them, and the next
  // tick both moves the cursor to row 1 and changes that row's setting.
  Tick(11);
  EXPECT_EQ(gDataFile.soundQuality, kMediumSound) << "input waits for tick 11";
  Tick();
  EXPECT_EQ(gOptionCursor, 1);
  EXPECT_EQ(gDataFile.soundQuality, kHighSound);
  gInputState.down = 1;
  Tick();
  gInputState.fire = 1;
  Tick();
  EXPECT_EQ(gDataFile.graphicEffect, kMediumGraphics);
  // One step reaches the exit row and the other two must not go beyond it or wrap.
  for (int i = 0; i < 3; ++i) {
    gInputState.down = 1;
    Tick();
  }
  EXPECT_EQ(gOptionCursor, 3) << "the cursor stops at the exit row";
  EXPECT_FALSE(std::filesystem::exists(DataFile()));
  gInputState.fire = 1;
  Tick();
  EXPECT_EQ(gCurrentScreen, TitleMenuScreen);
  // Leaving also puts the settings to work: the mix rate follows the sound quality and the
  // particle count the graphic effect.
  EXPECT_EQ(gMixRate, 22050) << "the new sound quality";
  EXPECT_EQ(gPlayView.particleCount, 100);
  DataFileRecord stored;
  ReadDataFile(stored, kDataFilePath);
  EXPECT_EQ(stored.soundQuality, kHighSound);
  EXPECT_EQ(stored.graphicEffect, kMediumGraphics);
}

TEST_F(ClosingScreensTest, OptionRowsWithSettingsOutOfRangeDrawNoValue) {
  // Only a record changed in memory can hold these; the rows must not index past their
  // texts (AddressSanitizer watches).
  for (std::int32_t value : {-1, 3, 1000}) {
    gDataFile.difficulty = gDataFile.soundQuality = gDataFile.graphicEffect = value;
    for (int row = 0; row < 4; ++row) DrawOptionRow(row);
  }
  gDataFile.difficulty = -1;
  Enter(OptionsScreen);
  gInputState.fire = 1;
  // The twelfth tick is the first that heeds input, and its fire takes the difficulty from -1 to
  // 0.
  Tick(12);
  EXPECT_EQ(gDataFile.difficulty, 0) << "a change brings the setting back into range";
}

TEST_F(ClosingScreensTest, StaffRollTilesGrowInEvenStepsAndItCannotBeLeftBeforeTick501) {
  // The size is a global that outlives the screen, so it is reset to give a known start. It grows
  // by 2 a tick: 79 ticks make 158, and the 80th starts again at 2 without showing 0 or 160.
  gTileSize = 0;
  Enter(StaffRollScreen);
  Tick();
  EXPECT_EQ(gTileSize, 2);
  Tick();
  EXPECT_EQ(gTileSize, 4);
  Tick(77);
  EXPECT_EQ(gTileSize, 158);
  Tick();
  EXPECT_EQ(gTileSize, 2);
  gInputState.fire = 1;
  // Frames 0 to 79 have run, so leaving on frame 501 takes 501 - 80 + 1 = 422 more ticks although
  // fire is already set.
  EXPECT_EQ(TicksUntilLeaving(1000), 501 - 80 + 1);
  EXPECT_EQ(gCurrentScreen, HallOfFameScreen);
}

TEST_F(ClosingScreensTest, EndingLeavesForTheStaffRollAfterTick650) {
  Enter(EndingScreen);
  Tick(300);
  EXPECT_EQ(gTextCounter, 240) << "counted to its limit";
  // The 300 ticks before were frames 0 to 299, so this one is frame 300, where the counter
  // restarts.
  Tick();
  EXPECT_EQ(gTextCounter, 0) << "frame 300: the second text starts empty";
  gInputState.fire = 1;
  // The next frame is 301 and the screen leaves on 651, which makes 351 ticks. The fire does not
  // shorten it.
  EXPECT_EQ(TicksUntilLeaving(1000), 651 - 301 + 1);
  EXPECT_EQ(gCurrentScreen, StaffRollScreen);
}

TEST_F(ClosingScreensTest, CreditsAndHelpReturnToTheTitleAfterTick20) {
  for (ScreenFunction screen : {CreditsScreen, HelpScreen}) {
    Enter(screen);
    Tap(120, 160);
    // 22 ticks are frames 0 to 21, so the tap made on entry first counts on frame 21.
    EXPECT_EQ(TicksUntilLeaving(100), 22);
    EXPECT_EQ(gCurrentScreen, TitleMenuScreen);
  }
}

}  // namespace
}  // namespace korvane
