// The pro player dialog: creating, loading and deleting players for the seats, with the
// messages that refuse what cannot be done.
#include "front_fixture.h"

namespace teevale2::testing {
namespace {

class PlayerDialogTest : public FrontTest {
 protected:
  // The setup screen in pro mode: the dialog is open for seat 1.
  void StartInProMode() {
    Start();
    Tap("title_b1.txr");
    Tap("gsetup_mode_normal.txr");
    Tap("game_mode_pop_3on.txr");
    ASSERT_EQ(setup().dialog.seat, 0);
  }
  void Create(const std::u16string& name, int nextCharacter = 0) {
    Tap("player_create_on.txr");
    Type(name);
    for (int i = 0; i < nextCharacter; ++i) Tap("player_next_on.txr");
    Tap("player_ok_on.txr");
  }
  // A tap on list row r (0-3).
  void Row(int r) { Tap(160, 212 + 18 * r + 8); }
  void MakeProfiles(std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) data().CreateProfile(name, 2);
  }
};

TEST_F(PlayerDialogTest, CreatesAPlayerWithAGolferAndClosesForTheSeat) {
  StartInProMode();
  Tap("player_ok_on.txr");
  EXPECT_EQ(Message(), u"Create or load Player");
  Answer(true);
  Tap("player_create_on.txr");
  EXPECT_EQ(setup().typingTarget, 0);
  Tap("player_ok_on.txr");
  EXPECT_EQ(Message(), u"Input player's name");
  Answer(true);
  Type(u"Ann");
  Tap("player_next_on.txr");
  Tap("player_next_on.txr");
  Tap("player_prev_on.txr");
  EXPECT_EQ(data().seats[0].character, 1);
  Tap("player_prev_on.txr");
  Tap("player_prev_on.txr");  // 0 steps back round to 2
  EXPECT_EQ(setup().dialog.character, 2);
  EXPECT_EQ(setup().typingTarget, 0);  // the character buttons leave typing on
  Tap("player_ok_on.txr");
  EXPECT_EQ(Message(), u"");
  EXPECT_FALSE(setup().dialog.IsOpen());
  EXPECT_EQ(setup().typingTarget, -1);
  EXPECT_EQ(data().seats[0].profile, 0);
  EXPECT_EQ(data().seats[0].character, 2);
  EXPECT_EQ(std::u16string(data().profiles[0].name), u"Ann");
  EXPECT_EQ(data().profiles[0].character, 2);
  EXPECT_EQ(std::filesystem::file_size(DataFile("demo.sav")), 7296u);
  // The seat's CPU switch is refused in pro mode.
  Tap("gsetup_1p_cpu_on.txr");
  EXPECT_EQ(Message(), u"It is not available at professional mode");
  EXPECT_EQ(data().seats[0].cpu, 0);
}

TEST_F(PlayerDialogTest, RefusesANameTakenAndAFullList) {
  StartInProMode();
  MakeProfiles({u"Ann", u"Bo"});
  Create(u"Ann");
  EXPECT_EQ(Message(), u"ID already exists");
  Answer(true);
  MakeProfiles({u"C", u"D", u"E", u"F", u"G", u"H"});
  Type(u"\b\b\bIvy");
  Tap("player_ok_on.txr");
  EXPECT_EQ(Message(), u"Playerlist full");
  EXPECT_TRUE(setup().dialog.IsOpen());
}

TEST_F(PlayerDialogTest, LoadsAPlayerNotHeldByAnotherSeat) {
  StartInProMode();
  MakeProfiles({u"Ann", u"Bo", u"Cy"});
  Tap("player_load_on.txr");
  EXPECT_EQ(setup().dialog.loadOpen, 1);
  EXPECT_EQ(setup().dialog.loadSelected, 0);
  Row(1);
  EXPECT_EQ(SeatName(0), u"Bo");
  EXPECT_EQ(data().seats[0].profile, 1);
  EXPECT_EQ(data().seats[0].character, 2);
  Tap("player_ok_on.txr");
  EXPECT_FALSE(setup().dialog.IsOpen());
  // Seat 2 joins: Bo is held, so loading starts from Ann, and Bo's row is refused.
  Tap("gsetup_2p_on.txr");
  EXPECT_EQ(setup().dialog.seat, 1);
  Tap("player_load_on.txr");
  EXPECT_EQ(setup().dialog.loadSelected, 0);
  Row(1);
  EXPECT_EQ(Message(), u"Player is already in use");
  Answer(true);
  // Rows of free entries keep the selection made before.
  Row(3);
  EXPECT_EQ(Message(), u"Player is already in use");
  Answer(true);
  Row(2);
  EXPECT_EQ(SeatName(1), u"Cy");
  // Typing a name in place of a list opens the create panel.
  Type(u"x");
  EXPECT_EQ(setup().typingTarget, -1);  // loading ended the typing, so nothing is typed
  Tap("player_create_on.txr");
  Tap("player_load_on.txr");
  EXPECT_EQ(setup().dialog.createOpen, 0);
}

TEST_F(PlayerDialogTest, SaysSoWhenNoPlayerIsFreeToLoadOrDelete) {
  StartInProMode();
  Tap("player_load_on.txr");
  EXPECT_EQ(Message(), u"No player to load");
  Answer(true);
  Tap("player_del_on.txr");
  EXPECT_EQ(Message(), u"No player to delete");
}

TEST_F(PlayerDialogTest, ListsScrollWithinTheEightPlayers) {
  StartInProMode();
  MakeProfiles({u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H"});
  data().seats[0].name[0] = u'A';
  Tap("player_load_on.txr");
  for (int i = 0; i < 6; ++i) Tap("player_next_on.txr");
  EXPECT_EQ(setup().dialog.loadFirst, 4);
  Row(3);
  EXPECT_EQ(SeatName(0), u"H");
  for (int i = 0; i < 6; ++i) Tap("player_prev_on.txr");
  EXPECT_EQ(setup().dialog.loadFirst, 0);
  EXPECT_EQ(setup().dialog.character, 0);  // scrolling leaves the golfer alone
}

TEST_F(PlayerDialogTest, DeletesAPlayerAfterAskingAndTheSeatThatHeldItMustChooseAgain) {
  StartInProMode();
  MakeProfiles({u"Ann", u"Bo"});
  Tap("player_load_on.txr");
  Row(0);
  ASSERT_EQ(SeatName(0), u"Ann");
  Tap("player_del_on.txr");
  EXPECT_EQ(setup().dialog.deleteOpen, 1);
  EXPECT_EQ(setup().dialog.loadOpen, 0);
  Row(1);
  EXPECT_EQ(Message(), u"Delete player");
  Answer(false);
  EXPECT_EQ(data().profiles[1].used, 1);
  Row(0);
  Answer(true);
  EXPECT_EQ(data().profiles[0].used, 0);
  // The seat no longer names a player it does not have.
  EXPECT_EQ(SeatName(0), u"");
  Tap("player_ok_on.txr");
  EXPECT_EQ(Message(), u"Create or load Player");
}

TEST_F(PlayerDialogTest, APlayerHeldByAnotherSeatCannotBeDeleted) {
  StartInProMode();
  MakeProfiles({u"Ann", u"Bo"});
  Tap("player_load_on.txr");
  Row(0);
  Tap("player_ok_on.txr");
  Tap("gsetup_2p_on.txr");
  Tap("player_del_on.txr");
  EXPECT_EQ(setup().dialog.deleteSelected, 1);
  EXPECT_EQ(setup().dialog.deleteFirst, 1);  // the list starts at the player found
  Tap("player_prev_on.txr");
  Row(0);
  EXPECT_EQ(Message(), u"Player is in use");
  EXPECT_EQ(data().profiles[0].used, 1);
}

TEST_F(PlayerDialogTest, ProPlayClearsTheSeatsCategoryCounts) {
  StartInProMode();
  GameSetupScreen& screen = setup();
  screen.startRound = [](GolfApp&) { return true; };
  MakeProfiles({u"Ann"});
  data().profiles[0].categoryCounts[3] = 5;
  data().profiles[0].categoryTotals[3] = 9;
  Tap("player_load_on.txr");
  Row(0);
  Tap("player_ok_on.txr");
  Tap("gsetup_playk_on.txr");
  EXPECT_EQ(data().profiles[0].categoryCounts[3], 0);
  EXPECT_EQ(data().profiles[0].categoryTotals[3], 9);
}

}  // namespace
}  // namespace teevale2::testing
