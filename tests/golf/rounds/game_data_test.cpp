// The records kept after shots and rounds, the player list and the turn order.
#include <filesystem>

#include "rounds_fixture.h"

namespace teevale2::testing {
namespace {

using GameDataTest = RoundsTest;

// Reduces a table to its values in rank order, so a test can compare the whole ranking, and any
// shift in it, with one expectation.
std::vector<int> Values(const RecordTable& table) {
  std::vector<int> values;
  for (const CourseRecordEntry& entry : table.entries) values.push_back(entry.value);
  return values;
}

TEST(RecordTableTest, NewValuesGoInTheirPlace) {
  // The drives flag sets the direction: drives rank longest first, scores lowest first. A full
  // table drops its last entry, so 285 pushes out 260, while a value that only equals the last one
  // changes nothing.
  struct Case {
    bool drives;
    std::vector<int> before;
    int value;
    std::vector<int> after;
  };
  const Case cases[] = {
      {true, {0, 0, 0, 0, 0}, 230, {230, 0, 0, 0, 0}},
      {true, {260, 240, 0, 0, 0}, 240, {260, 240, 240, 0, 0}},  // an equal drive goes below
      {true, {300, 290, 280, 270, 260}, 260, {300, 290, 280, 270, 260}},
      {true, {300, 290, 280, 270, 260}, 285, {300, 290, 285, 280, 270}},
      {false, {70, 75, 0, 0, 0}, 80, {70, 75, 80, 0, 0}},  // empty counts as worst
      {false, {70, 75, 0, 0, 0}, 72, {70, 72, 75, 0, 0}},
      {false, {70, 75, 0, 0, 0}, 70, {70, 70, 75, 0, 0}},
      {false, {60, 61, 62, 63, 64}, 64, {60, 61, 62, 63, 64}},
  };
  for (const Case& c : cases) {
    RecordTable table;
    // Each entry is cleared before its value is set, so that name and character hold defined
    // contents when InsertRecord moves entries down.
    for (int i = 0; i < kRecordEntries; ++i) table.entries[i] = ClearedRecordEntry(), table.entries[i].value = c.before[i];
    InsertRecord(table, c.drives, c.value, 2, u"Dee");
    EXPECT_EQ(Values(table), c.after) << c.value;
  }
}

TEST_F(GameDataTest, DrivesOfAtLeast210YardsAreRecordedAndWritten) {
  GameData& data = Build();
  data.currentSeat = 1;
  // Build has already created both files, so they are deleted here. If they exist later,
  // RecordDrive wrote them: 209 yards must leave them absent and 210 must bring them back.
  std::filesystem::remove(File("demo.sav"));
  std::filesystem::remove(File("demo.lst"));
  data.RecordDrive(209);
  EXPECT_FALSE(std::filesystem::exists(File("demo.lst")));
  data.RecordDrive(210);
  EXPECT_TRUE(std::filesystem::exists(File("demo.sav")));
  const CourseRecordEntry& entry = choices_->slots[0].tables[kNormalDrives].entries[0];
  EXPECT_EQ(entry.value, 210);
  EXPECT_EQ(Name(entry.name), u"player2");
  // Building again reads the records from disk into a new RoundChoices, so the 210 below must come
  // from the file. It also destroys the object that entry refers to, which is why the full path is
  // written out again.
  Build();
  EXPECT_EQ(choices_->slots[0].tables[kNormalDrives].entries[0].value, 210);
}

TEST_F(GameDataTest, ProRoundsKeepTheProfilesBestsAndTheProTables) {
  GameData& data = Build();
  int bo = data.CreateProfile(u"Bo", 2);
  choices_->gameMode = kModePro;
  choices_->currentSlot = 0;
  data.currentSeat = 0;
  // Ties the seat to the profile, so each result updates both the profile's best and the pro
  // table. The drives 250 and 230 leave the best at 250, and the scores 80, 77 and 79 leave it at
  // 77, while the tables keep all of them in order.
  data.seats[0].profile = bo;
  CopyName(data.seats[0].name, kSeatNameRoom, u"Bo");
  data.RecordDrive(250);
  data.RecordDrive(230);
  data.RecordScore(80);
  data.RecordScore(77);
  data.RecordScore(79);
  EXPECT_EQ(data.profiles[bo].bestDrive[0], 250);
  EXPECT_EQ(data.profiles[bo].bestScore[0], 77);
  EXPECT_EQ(Values(choices_->slots[0].tables[kProDrives]), (std::vector<int>{250, 230, 0, 0, 0}));
  EXPECT_EQ(Values(choices_->slots[0].tables[kProScores]), (std::vector<int>{77, 79, 80, 0, 0}));
  // The test passes 2 only to CreateProfile and never sets it on the seat, so the record's
  // character is expected to come from the profile.
  EXPECT_EQ(choices_->slots[0].tables[kProScores].entries[0].character, 2);
  EXPECT_EQ(Values(choices_->slots[0].tables[kNormalDrives]), (std::vector<int>{0, 0, 0, 0, 0}));
  // The GameData behind data is destroyed by this call; only again may be used from here on.
  GameData& again = Build();
  EXPECT_EQ(again.profiles[bo].bestScore[0], 77);
  EXPECT_EQ(Values(choices_->slots[0].tables[kProScores]), (std::vector<int>{77, 79, 80, 0, 0}));
}

TEST_F(GameDataTest, PlayerListCreatesFindsAndDeletes) {
  GameData& data = Build();
  // Profiles take the lowest free number, so filling the list returns 0, 1, 2 and so on. Equal
  // names are allowed, and FindProfile then gives the first match. A full list returns -1, as does
  // a name that differs only in case.
  for (int n = 0; n < kProfileCount; ++n) EXPECT_EQ(data.CreateProfile(n == 3 ? u"Eve" : u"Al", 1), n);
  EXPECT_EQ(data.CreateProfile(u"Zed", 0), -1);
  EXPECT_EQ(data.FindProfile(u"Eve"), 3);
  EXPECT_EQ(data.FindProfile(u"eve"), -1);
  EXPECT_EQ(data.FindProfile(u"Al"), 0);

  // A saved pro round of Eve goes with her; a normal round under the same name stays.
  data.seats[0].active = data.seats[0].playing = 1;
  data.seats[0].profile = 3;
  choices_->gameMode = kModePro;
  data.StoreRound(0);
  // The same seat, still tied to profile 3, is stored a second time. Only the mode differs between
  // the two slots, so the mode decides which of them DeleteProfile clears.
  choices_->gameMode = kModeNormal;
  data.StoreRound(1);
  data.DeleteProfile(3);
  EXPECT_EQ(data.profiles[3].used, 0);
  EXPECT_EQ(data.savedRounds[0].used, 0);
  EXPECT_EQ(data.savedRounds[1].used, 1);
  GameData& again = Build();
  EXPECT_EQ(again.profiles[3].used, 0);
  EXPECT_FALSE(again.CanRestore(0));
  EXPECT_TRUE(again.CanRestore(1));
  // The freed number 3 is handed out again, although later profiles are still in use.
  EXPECT_EQ(again.CreateProfile(u"Flo", 0), 3);
}

TEST_F(GameDataTest, TheFarthestSeatFromThePinPlaysNextAndTiesGoToTheLowerSeat) {
  GameData& data = Build();
  MotionState tee, pin;
  tee.position = {0, 1, 0};
  pin.position = {0, 0, 100};
  data.seats[1].active = data.seats[2].active = data.seats[3].active = 1;
  data.seats[3].cpu = 1;
  data.seats[3].aimIndex = 4;
  // Puts the active seats on the tee and resets the aim index, here from 4 to 0. Seat 0 is not
  // active and so does not become a playing seat. The other three now tie, and the lowest of them,
  // 1, wins.
  data.PlaceAllOnTee(tee);
  EXPECT_EQ(data.seats[3].aimIndex, 0);
  EXPECT_EQ(data.seats[0].playing, 0);
  EXPECT_EQ(data.FarthestFromPin(pin), 1);
  // Sixty units sideways and 100 ahead make about 117, against about 100 for the others, so seat 2
  // is next.
  data.seats[2].ball[0] = 60;  // off to the side: farther
  EXPECT_EQ(data.NextPlayer(pin), 0);
  EXPECT_EQ(data.currentSeat, 2);
  data.seats[1].playing = data.seats[2].playing = data.seats[3].playing = 0;
  // NextPlayer returns 0 after choosing a seat and 1 when nobody is left to play. In the second
  // case currentSeat becomes -1, and callers must expect a null CurrentSeat.
  EXPECT_EQ(data.NextPlayer(pin), 1);
  EXPECT_EQ(data.currentSeat, -1);
  EXPECT_EQ(data.CurrentSeat(), nullptr);
  data.StoreTurn();  // no seat: nothing happens
}

// Strokes come first, then par. A hole in one is category 0 whatever the par; otherwise these
// cases follow strokes minus par plus 4, so 2 on a par 5 gives 1 and 7 on a par 4 gives 7.
TEST(ScoreCategoryTest, HolesInOneAndStrokesAgainstPar) {
  EXPECT_EQ(GameData::ScoreCategory(1, 3), 0);
  EXPECT_EQ(GameData::ScoreCategory(2, 5), 1);
  EXPECT_EQ(GameData::ScoreCategory(4, 4), 4);
  EXPECT_EQ(GameData::ScoreCategory(7, 4), 7);
}

}  // namespace
}  // namespace teevale2::testing
