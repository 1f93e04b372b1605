// The game setup screen: seats, names and the prize typed, the mode popup and practice
// kinds, the skins game, and what play sets up before the round starts.
#include "front_fixture.h"
#include "golf/engine/round_inputs.h"

namespace teevale2::testing {
namespace {

// Reaches the setup screen through the title's button, as a player would, and reads the results
// from the screen, the seats, the round choices and gInputs.
class GameSetupTest : public FrontTest {
 protected:
  // A failed ASSERT here leaves only this helper; the calling test still goes on.
  void StartOnSetup() {
    Start();
    Tap("title_b1.txr");
    ASSERT_EQ(Current(), kGameSetupScreen);
  }
  // The picture serves only to find the mode button's place, so this also works while another mode
  // is chosen.
  void ChooseMode(const char* item) {
    Tap("gsetup_mode_normal.txr");
    Tap(item);
  }
  // Play hands over to the round through this hook; it records that it ran.
  static bool RecordStart(GolfApp& app) {
    app.ShowScreen(kTitleScreen);
    ++starts;
    return true;
  }
  // Shared by all tests in the process, so a test that counts starts sets it to 0 first.
  static inline int starts = 0;
};

TEST_F(GameSetupTest, EnteringSetsUpOneSeatTheFirstHoleAndTheNormalMode) {
  StartOnSetup();
  // Leaves a third seat, pro mode and an extra hole behind, which the second entry has to undo.
  data().seats[2].active = 1;
  choices().gameMode = kModePro;
  choices().holeSkip[4] = 0;
  Tap("gsetup_back_on.txr");
  ASSERT_EQ(Current(), kTitleScreen);
  Tap("title_b1.txr");
  EXPECT_EQ(data().seats[0].active, 1);
  EXPECT_EQ(data().seats[2].active, 0);
  EXPECT_EQ(SeatName(0), u"player1");
  EXPECT_EQ(setup().gameMode, kModeNormal);
  // A skip value of 0 means the hole is played, so only the first is left in.
  for (int i = 0; i < kHoleCount; ++i) EXPECT_EQ(choices().holeSkip[i], i == 0 ? 0 : 1) << i;
}

TEST_F(GameSetupTest, NamesAreTypedUpToEightCharacters) {
  StartOnSetup();
  Tap("gsetup_1p_on.txr");
  EXPECT_EQ(setup().typingTarget, 0);
  // Tapping the seat empties its name, so typing does not add to "player1".
  EXPECT_EQ(SeatName(0), u"");
  Type(u"Alexandra");
  // "Alexandra" has nine letters; the ninth is dropped.
  EXPECT_EQ(SeatName(0), u"Alexandr");
  Type(u"\b\b ");  // backspace twice; a space and other codes below 33 are ignored
  EXPECT_EQ(SeatName(0), u"Alexan");
  Type(u"\r");
  EXPECT_EQ(setup().typingTarget, -1);
  Type(u"x");  // nothing is typed into now
  EXPECT_EQ(SeatName(0), u"Alexan");
}

TEST_F(GameSetupTest, TheInputPanelShowsExactlyWhileSomethingIsTyped) {
  StartOnSetup();
  auto panelCalls = [&] {
    int n = 0;
    // Finding the text at position 0 is a prefix test, and the comparison adds 1 for each matching
    // line.
    for (const std::string& line : Logged("shell")) n += line.rfind("SipShowIM", 0) == 0;
    return n;
  };
  // Calls logged while reaching the screen are left out by comparing with this count.
  const int before = panelCalls();
  Tap("gsetup_1p_on.txr");
  EXPECT_EQ(panelCalls(), before + 1);
  EXPECT_EQ(gdiFallback, 1);
  Type(u"ab");  // redrawn twice, the target unchanged: no further call
  EXPECT_EQ(panelCalls(), before + 1);
  Type(u"\r");
  EXPECT_EQ(panelCalls(), before + 2);
  EXPECT_EQ(gdiFallback, 0);
}

TEST_F(GameSetupTest, SeatsTwoToFourComeAndGoAndTheComputerPlaysThemOnRequest) {
  StartOnSetup();
  Tap("gsetup_3p_on.txr");
  EXPECT_EQ(data().seats[2].active, 1);
  EXPECT_EQ(setup().typingTarget, 2);
  // Handing the seat to the computer also ends the typing of its name.
  Tap("gsetup_3p_cpu_on.txr");
  EXPECT_EQ(data().seats[2].cpu, 1);
  EXPECT_EQ(setup().typingTarget, -1);
  Tap("gsetup_4p_cpu_on.txr");  // an inactive seat's switch does nothing
  EXPECT_EQ(data().seats[3].cpu, 0);
  Tap("gsetup_3p_on.txr");
  EXPECT_EQ(data().seats[2].active, 0);
  Tap("gsetup_1p_on.txr");  // seat 1 always plays
  EXPECT_EQ(data().seats[0].active, 1);
}

TEST_F(GameSetupTest, SkinsAreOfferedToTwoOrMoreHumanSeatsWithAPrizeOfFourDigits) {
  StartOnSetup();
  Tap("gsetup_skins_on.txr");  // one seat: not offered
  EXPECT_EQ(data().skinsOn, 0);
  Tap("gsetup_2p_on.txr");
  Tap("gsetup_2p_cpu_on.txr");
  Tap("gsetup_skins_on.txr");  // a computer seat: not offered
  EXPECT_EQ(data().skinsOn, 0);
  // Back to a human seat, which makes two and lets skins be switched on below.
  Tap("gsetup_2p_cpu_on.txr");
  Tap("gsetup_skins_prize.txr");  // the prize only with skins on
  EXPECT_EQ(setup().typingTarget, -1);
  Tap("gsetup_skins_on.txr");
  EXPECT_EQ(data().skinsOn, 1);
  Tap("gsetup_skins_prize.txr");
  EXPECT_EQ(setup().typingTarget, GameSetupScreen::kTypingPrize);
  Type(u"1a2345");
  // The letter is ignored and the fifth digit refused: 1, 2, 3, 4 remain.
  EXPECT_EQ(std::u16string(setup().prize), u"1234");
  EXPECT_EQ(SetupSkinsPrize(), 1234);
  // Left empty, the prize becomes 0 on the next button.
  Tap("gsetup_skins_prize.txr");
  EXPECT_EQ(std::u16string(setup().prize), u"");
  // This one tap does two things: it settles the empty prize as 0 and switches skins off.
  Tap("gsetup_skins_on.txr");
  EXPECT_EQ(std::u16string(setup().prize), u"0");
  EXPECT_EQ(data().skinsOn, 0);
}

TEST_F(GameSetupTest, TheModePopupTakesEveryTapWhileOpen) {
  StartOnSetup();
  Tap("gsetup_mode_normal.txr");
  EXPECT_EQ(setup().modePopupOpen, 1);
  // The back button would lead to the title, so staying here shows that the popup took the tap.
  Tap("gsetup_back_on.txr");
  EXPECT_EQ(Current(), kGameSetupScreen);
  Tap("game_mode_pop_1on.txr");
  EXPECT_EQ(setup().modePopupOpen, 0);
  EXPECT_EQ(setup().gameMode, kModePractice);
  Tap("gsetup_mode_practice_sub_put_on.txr");
  EXPECT_EQ(setup().practiceKind, 1);
  Tap("gsetup_mode_practice_sub_drv_on.txr");
  EXPECT_EQ(setup().practiceKind, 0);
  // Gives the change to normal mode a second seat to remove.
  Tap("gsetup_2p_on.txr");
  ChooseMode("game_mode_pop_2on.txr");  // normal: back to seat 1 alone, named again
  EXPECT_EQ(setup().gameMode, kModeNormal);
  EXPECT_EQ(data().seats[1].active, 0);
  EXPECT_EQ(SeatName(0), u"player1");
  ChooseMode("game_mode_pop_3on.txr");
  EXPECT_EQ(setup().gameMode, kModePro);
  // Choosing pro opens the player dialog for the first seat, whose name is emptied until a player
  // is chosen.
  EXPECT_EQ(setup().dialog.seat, 0);
  EXPECT_EQ(SeatName(0), u"");
}

TEST_F(GameSetupTest, PlaySetsUpTheRoundAndHandsItToTheRoundScreen) {
  StartOnSetup();
  starts = 0;
  Tap("gsetup_playk_on.txr");
  EXPECT_EQ(Message(), u"It is not available");  // no round screen to hand it to
  Answer(true);
  setup().startRound = RecordStart;
  Tap("gsetup_2p_on.txr");
  Tap("gsetup_playk_on.txr");
  // The second seat has just joined with an empty name, so play is refused and the hook does not
  // run.
  EXPECT_EQ(Message(), u"Input player's name");
  EXPECT_EQ(starts, 0);
  Answer(true);
  Tap("gsetup_2p_cpu_on.txr");
  data().seats[1].name[0] = u'C';
  choices().holeSkip[0] = 1;
  // With the first hole skipped and index 6 played, the round must start at 6, the first hole
  // whose skip value is 0.
  choices().holeSkip[6] = 0;
  Tap("gsetup_playk_on.txr");
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(app().holeIndex, 6);
  // The second seat is the computer's but the first is still human.
  EXPECT_EQ(app().allSeatsCpu, 0);
  EXPECT_EQ(gInputs.gameMode, kModeNormal);
  EXPECT_EQ(gInputs.course.par, choices().slots[0].par);
}

TEST_F(GameSetupTest, PracticePlaysEveryHoleOfTheFirstCourseFromItsPracticeHole) {
  // Driving practice (kind 0) starts at hole index 3, putting practice (kind 1) at index 0.
  for (auto [item, kind, hole] : {std::tuple{"gsetup_mode_practice_sub_drv_on.txr", 0, 3},
                                  std::tuple{"gsetup_mode_practice_sub_put_on.txr", 1, 0}}) {
    StartOnSetup();
    setup().startRound = RecordStart;
    ChooseMode("game_mode_pop_1on.txr");
    Tap(item);
    // A slot other than the first, so that the check below proves play resets it.
    choices().currentSlot = 4;
    Tap("gsetup_playk_on.txr");
    EXPECT_EQ(app().holeIndex, hole);
    EXPECT_EQ(choices().currentSlot, 0);
    for (std::int32_t skip : choices().holeSkip) EXPECT_EQ(skip, 0);
    EXPECT_EQ(gInputs.gameMode, kModePractice);
    EXPECT_EQ(gInputs.practiceKind, kind);
    // Start replaces the device before the application, so the old application has to be gone
    // before the next pass.
    TearDown();
  }
}

TEST_F(GameSetupTest, AllComputerSeatsAreNotedAndEveryHoleSkippedStartsAtTheFirst) {
  StartOnSetup();
  setup().startRound = RecordStart;
  // Seat 1 is the only active seat, so this switch alone makes every player a computer.
  Tap("gsetup_1p_cpu_on.txr");
  // No hole is left to find, and the start falls back to index 0.
  for (std::int32_t& skip : choices().holeSkip) skip = 1;
  Tap("gsetup_playk_on.txr");
  EXPECT_EQ(app().allSeatsCpu, 1);
  EXPECT_EQ(app().holeIndex, 0);
}

}  // namespace
}  // namespace teevale2::testing
