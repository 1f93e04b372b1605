// The best-score screen with its name entry, and the SAVE GAME and LOAD GAME dialogs, run
// in the whole game.
#include <filesystem>
#include <fstream>

#include "game_session.h"
#include "handheld/window.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"
#include "linkpuzzle/pieces.h"
#include "linkpuzzle/play_state.h"
#include "linkpuzzle/save_data.h"
#include "linkpuzzle/screens.h"

namespace conduo::testing {
namespace {

// Enters the best-score screen with a finished game, once the title has measured the rate.
void FinishGame(GameSession& game, std::int32_t kind, std::int32_t finalGameScore, std::int32_t finalGameLinks) {
  ASSERT_TRUE(game.RunUntil([] { return gameState == StateTitle && ticksPerSecond != 0; }, 10000));
  // The results are in place before ChangeState, so the screen finds them when it is entered and
  // can decide whether a name is to be typed.
  finalScore = finalGameScore;
  finalLinks = finalGameLinks;
  tableKind = kind;
  ChangeState(StateBestScores);
  ASSERT_TRUE(game.RunUntilState(StateBestScores, 100));
  game.RunFor(20);
}

// Presses the keys in list order, then lets the game run a little longer so that the last one can
// take effect before the caller checks.
void Type(GameSession& game, std::initializer_list<int> keys) {
  for (int key : keys) game.Press(key);
  game.RunFor(20);
}

// Starts from the defaults, because the reader leaves a field as it was when the file does not
// supply it.
SaveData ReadBack() {
  SaveData data;
  ResetSaveData(data);
  ReadSaveFile(data, kSaveFileName);
  return data;
}

TEST(NameEntryTest, OneNameTypedOnceGoesToBothTablesAndIsSaved) {
  GameSession game;
  FinishGame(game, MissionTables, 95000, 85);
  ASSERT_EQ(bestScoresMode, BestScoresNameEntry);
  // Rows count from 0. 95000 falls between the default scores 100000 and 90000, so it takes row 1;
  // 85 falls between the default links 90 and 80, so it takes row 2.
  EXPECT_EQ(newScoreRow, 1);
  EXPECT_EQ(newLinkRow, 2);
  // A, B, back over B, then C D E F and G, which replaces the fifth.
  Type(game, {'A', 'B', VK_BACK, 'C', 'D', 'E', 'F', 'G', VK_RETURN});
  ASSERT_TRUE(game.RunUntil([] { return gameState == StateTitle; }, 2000));
  SaveData saved = ReadBack();
  // The name grows as A, AB, A, ACDEF. With five letters it is full, so G overwrites the F and
  // gives ACDEG.
  EXPECT_EQ(NameOf(saved.missionScores[1].name), u"ACDEG");
  EXPECT_EQ(saved.missionScores[1].score, 95000);
  EXPECT_EQ(NameOf(saved.missionLinks[2].name), u"ACDEG");
  EXPECT_EQ(saved.missionLinks[2].links, 85);
  EXPECT_EQ(saved.missionScores[4].score, 70000) << "the old last row fell out";
}

TEST(NameEntryTest, EnterAloneNamesTheRowGamerAndBackspaceAtTheStartIsHarmless) {
  GameSession game;
  FinishGame(game, ChallengeTables, 1, 46);
  ASSERT_EQ(bestScoresMode, BestScoresNameEntry);
  // A score of 1 is below the last challenge row of 30000, while 46 links fall between 50 and 45
  // and take row 1.
  EXPECT_EQ(newScoreRow, kNoRow);
  EXPECT_EQ(newLinkRow, 1) << "only the link table took the game: the name is typed there";
  Type(game, {VK_BACK, VK_RETURN});
  ASSERT_TRUE(game.RunUntil([] { return gameState == StateTitle; }, 2000));
  EXPECT_EQ(NameOf(ReadBack().challengeLinks[1].name), u"GAMER");
}

TEST(NameEntryTest, AGameThatEntersNoTableOnlyShowsThem) {
  GameSession game;
  // Zero is below the last rows of both mission tables, 60000 points and 60 links, so there is no
  // row to name.
  FinishGame(game, MissionTables, 0, 0);
  EXPECT_EQ(bestScoresMode, BestScoresViewing);
  game.Tap(120, 150);  // within the first second: the screen is locked
  game.RunFor(1200);
  EXPECT_EQ(gameState, StateBestScores);
  // The run of 1200 outlasts the lock, so this key gets through. With no name to type, a letter
  // simply leaves the screen.
  game.Press('X');
  ASSERT_TRUE(game.RunUntilState(StateTitle, 100));
  EXPECT_EQ(ReadBack().missionScores[0].score, 100000);
}

// SAVE GAME, offered after the third level of a mission, then the game loaded again.
TEST(SlotDialogTest, SaveAfterTheThirdLevelAndLoadRestartsAtTheFourthWithScoreZero) {
  // Declared outside both sessions, so the folder outlives the first one and the second finds the
  // file it saved.
  handheld::testing::TempDir data;
  {
    GameSession game(data.path());
    ASSERT_TRUE(game.RunUntil([] { return gameState == StateTitle && ticksPerSecond != 0; }, 10000));
    // The values agree with each other: mission 2 is flagged as the only one played, and three
    // levels done lie within a first mission. Score and links are not zero, so that the zeros
    // after loading show they start again.
    currentMission = chosenMission = 2;
    missionPlayed = {0, 0, 1, 0};
    levelCounter = 3;
    score = 12345;
    linksTotal = 60;
    ChangeState(StateSaveGame);
    ASSERT_TRUE(game.RunUntilState(StateSaveGame, 100));
    game.RunFor(350);
    game.Press(VK_DOWN);  // slot B
    game.Press(VK_RETURN);
    ASSERT_TRUE(game.RunUntilState(StatePlayMission, 1000));
    EXPECT_EQ(levelCounter, 4) << "play goes on with the fourth level";
    EXPECT_EQ(score, 12345);
  }
  {
    GameSession game(data.path());
    ASSERT_TRUE(game.RunUntilState(StateTitle, 5000));
    game.RunFor(600);
    game.Tap(100, 15 * 3 + 208);  // LOAD GAME: selected, then chosen
    game.Tap(100, 15 * 3 + 208);
    ASSERT_TRUE(game.RunUntilState(StateLoadGame, 5000));
    game.RunFor(20);
    game.Tap(100, 120);  // GAME B
    game.Tap(70, 190);   // LOAD
    ASSERT_TRUE(game.RunUntilState(StatePlayMission, 1000));
    EXPECT_EQ(currentMission, 2);
    EXPECT_EQ(levelCounter, 4);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(linksTotal, 0);
    // Ten levels to a mission: mission 2 begins at index 20, and its fourth level is 3 further on,
    // which gives 23.
    EXPECT_EQ(need, NeedLinks[23]);
    EXPECT_EQ(missionPlayed, (std::array<std::int32_t, 4>{0, 0, 1, 0}));
  }
}

// The three texts are a slot never used, one with values out of range and one with a negative
// number. Each is put in slot A of an otherwise valid file.
TEST(SlotDialogTest, AnEmptyOrDamagedSlotStartsTheFirstLevelOfTheFirstMission) {
  for (const char* slotText : {"0,0,0,0,0,0,0,0,", "1,1,1,9,7,55,-3,99,", "0,0,0,1,3,-20,0,0,"}) {
    SCOPED_TRACE(slotText);
    handheld::testing::TempDir data;
    SaveData file;
    ResetSaveData(file);
    std::u16string text = FormatSaveText(file);
    // The slots end the text, so cutting 64 characters removes exactly those four. The next lines
    // put back eight fields for slot A and zeros for the other three, which keeps the number of
    // fields right.
    text.resize(text.size() - 16 * 4);  // the four slots: eight "0," each
    std::string slot(slotText);
    text += std::u16string(slot.begin(), slot.end()) + u"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
    {
      // The inner scope closes the stream, so the whole text is on disk before the session starts.
      // Each character goes out low byte first, as UTF-16 without a byte order mark.
      std::ofstream out(data.path() / "conduo.sav", std::ios::binary);
      for (char16_t c : text) out << static_cast<char>(c & 0xFF) << static_cast<char>(c >> 8);
    }
    GameSession game(data.path());
    ASSERT_TRUE(game.RunUntil([] { return gameState == StateTitle && ticksPerSecond != 0; }, 10000));
    ChangeState(StateLoadGame);
    ASSERT_TRUE(game.RunUntilState(StateLoadGame, 100));
    game.RunFor(20);
    // Enter without an arrow key takes slot A, which is selected when the dialog opens.
    game.Press(VK_RETURN);  // slot A
    ASSERT_TRUE(game.RunUntilState(StatePlayMission, 1000));
    EXPECT_EQ(currentMission, 0);
    EXPECT_EQ(levelCounter, 1);
    EXPECT_EQ(missionPlayed, (std::array<std::int32_t, 4>{1, 0, 0, 0}));
  }
}

TEST(SlotDialogTest, ExitLeavesWithoutLoading) {
  GameSession game;
  ASSERT_TRUE(game.RunUntil([] { return gameState == StateTitle && ticksPerSecond != 0; }, 10000));
  ChangeState(StateLoadGame);
  ASSERT_TRUE(game.RunUntilState(StateLoadGame, 100));
  game.RunFor(20);
  game.Tap(160, 190);  // EXIT
  ASSERT_TRUE(game.RunUntilState(StateTitle, 1000));
  EXPECT_EQ(loadedGame, 0);
}

}  // namespace
}  // namespace conduo::testing
