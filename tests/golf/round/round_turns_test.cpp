// Turns and holes: the farthest from the pin plays next, the club a turn starts with, the
// hole over and the next one played, the putting green played again, the back view and
// the club popup.
#include <gtest/gtest.h>

#include <cmath>

#include "golf/engine/golf_camera.h"
#include "golf/engine/round_inputs.h"
#include "golf/panels/club_panel.h"
#include "golf/panels/menu_panel.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/round_links.h"
#include "round_fixture.h"

namespace teevale2::testing {
namespace {

class RoundTurnsTest : public RoundTest {
 protected:
  ClubPanel& club() { return *static_cast<ClubPanel*>(app().clubPanel); }
  MenuPanel& menu() { return *static_cast<MenuPanel*>(app().menuPanel); }
  // Everyone's hole is over: the last ball drops.
  void HoleOut() {
    for (RoundPlayer& seat : data().seats) seat.playing = 0;
    round().phase = kPhaseShotOver;
    Tick();
    // The score card, when there is one, goes back to the round.
    if (app().currentId == kScoreCardScreen) app().ShowScreen(kScreenBack);
    Tick();
  }
  // Seat `n`'s ball `yards` short of the pin, on the line from the tee.
  void SeatBallShortOfPin(int n, float yards) {
    const Vec3 tee = scene().tee.position, pin = scene().pin.position;
    const float length = std::hypot(pin.x - tee.x, pin.z - tee.z);
    const float k = yards * scene().yardScale / length;
    data().seats[n].ball[0] = pin.x + (tee.x - pin.x) * k;
    data().seats[n].ball[2] = pin.z + (tee.z - pin.z) * k;
  }
};

TEST_F(RoundTurnsTest, TheSeatFarthestFromThePinPlaysNext) {
  Start({.humans = 3, .computers = 0});
  EXPECT_EQ(data().currentSeat, 0);  // all on the tee: the first seat
  EXPECT_EQ(Message(), u"Player player1 ' turn");
  CloseMessage();
  SeatBallShortOfPin(1, 200);
  ball().motion.position = {scene().pin.position.x, 0, scene().pin.position.z - 30};  // seat 1's shot
  round().phase = kPhaseShotOver;
  Tick();
  EXPECT_EQ(data().currentSeat, 2);  // still on the tee
  EXPECT_EQ(Message(), u"Player player3 ' turn");
  CloseMessage();
  ball().motion.position = {scene().pin.position.x, 0, scene().pin.position.z - 10};
  round().phase = kPhaseShotOver;
  Tick();
  EXPECT_EQ(data().currentSeat, 1);
}

// A seat's name fills its room without an end (a damaged saved round): the turn message
// takes the sixteen units and no more.
TEST_F(RoundTurnsTest, ANameWithoutItsEndIsReadWithinItsRoom) {
  Start({.humans = 1, .computers = 0});
  CloseMessage();
  for (WCHAR& unit : data().seats[0].name) unit = u'x';
  data().currentSeat = -1;
  round().StartTurn();
  EXPECT_EQ(Message(), u"Player " + std::u16string(16, u'x') + u" ' turn");
}

// A hole the course cannot give is not played: play goes back to the title.
TEST_F(RoundTurnsTest, AHoleThatCannotBeLoadedIsNotPlayed) {
  Start({.humans = 1, .computers = 0});
  CloseMessage();
  app().holeIndex = 18;
  EXPECT_FALSE(round().StartHole());
  EXPECT_EQ(app().currentId, kTitleScreen);
}

TEST_F(RoundTurnsTest, AfterTheHoleTheNextPlayedHoleStartsAndTheLastEndsTheRound) {
  Start({.humans = 1, .computers = 1, .firstHole = 0, .holes = 3});
  TheRoundChoices()->holeSkip[1] = 1;
  CloseMessage();
  HoleOut();
  EXPECT_EQ(app().holeIndex, 2);
  EXPECT_EQ(app().currentId, kRoundScreen);
  EXPECT_EQ(data().seats[0].playing, 1);
  EXPECT_EQ(data().seats[1].playing, 1);
  CloseMessage();
  HoleOut();
  EXPECT_EQ(app().holeIndex, kHoleCount);
  EXPECT_NE(app().currentId, kRoundScreen);
}

TEST_F(RoundTurnsTest, ThePuttingGreenIsPlayedAgainFromNothing) {
  Start({.humans = 1, .computers = 0, .mode = kModePractice, .practiceKind = 1, .firstHole = 0, .holes = 1});
  CloseMessage();
  strokes() = 3;
  HoleOut();
  EXPECT_EQ(app().holeIndex, 0);
  EXPECT_EQ(app().currentId, kRoundScreen);
  EXPECT_EQ(data().seats[0].strokes[0], 0);
  EXPECT_EQ(data().seats[0].playing, 1);
}

TEST_F(RoundTurnsTest, ATurnStartsWithTheClubForTheLie) {
  Start({.humans = 1, .computers = 0, .firstHole = 1});
  struct Case {
    TerrainKind lie;
    int group;
    int index;
    int onGreen;
  };
  for (const Case c : {Case{kGreen, 3, 0, 1}, Case{kBunker, 2, 1, 0}}) {
    SCOPED_TRACE(c.lie);
    const Vec3 at = PointOf(c.lie);
    data().currentSeat = -1;
    data().seats[0].ball[0] = at.x;
    data().seats[0].ball[2] = at.z;
    ASSERT_EQ(round().StartTurn(), 0);
    EXPECT_EQ(club().group, c.group);
    EXPECT_EQ(club().CurrentIndex(), c.index);
    EXPECT_EQ(app().onGreen, c.onGreen);
    EXPECT_FLOAT_EQ(ball().motion.position.y, scene().hole.HeightAt(at.x, at.z));
  }
}

TEST_F(RoundTurnsTest, TheBackViewHidesThePanelsUntilATapBringsThemBack) {
  Start({.humans = 1, .computers = 0});
  CloseMessage();
  menu().SetView(kViewBack);
  Tick();
  EXPECT_EQ(app().panelsActive, 0);
  // The tap lands on the gauge, but only brings the panels back in the normal view.
  const int x = swing().centreX + swing().offsetX, y = swing().centreY + swing().offsetY;
  app().PenDown(x, y);
  app().PenUp(x, y);
  EXPECT_EQ(app().panelsActive, 1);
  EXPECT_EQ(gInputs.viewPreset, kViewNormal);
  EXPECT_EQ(swing().state, kSwingIdle);
}

TEST_F(RoundTurnsTest, TheClubPopupsColumnsPickPutterWedgeIronWood) {
  Start({.humans = 1, .computers = 0});
  CloseMessage();
  const TxrPicture* popup = club().clubMenu;
  const int column = popup->width / 4 + 1;
  for (int c = 0; c < 4; ++c) {
    round().clubPopup = 1;
    const int x = popup->x + c * column + column / 2, y = popup->y + popup->height / 2;
    app().PenDown(x, y);
    app().PenUp(x, y);
    EXPECT_EQ(club().group, 3 - c);
    EXPECT_EQ(round().clubPopup, 0);
  }
  round().clubPopup = 1;
  app().PenUp(popup->x - 5, popup->y - 5);
  EXPECT_EQ(round().clubPopup, 1);  // a tap beside it leaves it open
}

// A desktop mouse moves with no button down: only a held stylus drags the aim.
TEST_F(RoundTurnsTest, TheAimFollowsOnlyAHeldStylus) {
  Start({.humans = 1, .computers = 0});
  CloseMessage();
  app().PenMove(200, 100);
  EXPECT_EQ(gInputs.aimOffset, 0);
  app().PenDown(150, 100);
  app().PenMove(210, 100);
  EXPECT_EQ(gInputs.aimOffset, (210 - 120) / 3);
  app().PenUp(210, 100);
  app().PenMove(60, 100);
  EXPECT_EQ(gInputs.aimOffset, (210 - 120) / 3);
}

// A saved round resumed from the load screen starts afresh with the next seat's turn,
// whatever the round screen was doing when it was left.
TEST_F(RoundTurnsTest, AResumedRoundStartsWithTheNextTurn) {
  Start({.humans = 2, .computers = 0, .firstHole = 1});
  CloseMessage();
  round().phase = kPhaseHoleOver;
  round().clubPopup = 1;
  swing().state = kSwingAnimation;
  data().seats[0].ball[2] = scene().pin.position.z;  // seat 1 lies at the pin
  data().seats[0].ball[0] = scene().pin.position.x;
  ASSERT_EQ(round().ResumeRound(), 0);
  EXPECT_EQ(round().phase, kPhasePlaying);
  EXPECT_EQ(round().clubPopup, 0);
  EXPECT_EQ(swing().state, kSwingIdle);
  EXPECT_EQ(data().currentSeat, 1);
  EXPECT_EQ(Message(), u"Player player2 ' turn");
}

}  // namespace
}  // namespace teevale2::testing
