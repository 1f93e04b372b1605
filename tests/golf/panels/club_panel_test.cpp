// The club panel: the club for a distance, the next-club button, the group popup and the
// club the ball launches with.
#include "panels_fixture.h"

namespace teevale2::testing {
namespace {

class ClubPanelTest : public PanelsTest {
 protected:
  void Tap(int x, int y) {
    if (club->PenDown(x, y)) club->PenUp(x, y);
  }
};

TEST_F(ClubPanelTest, ChoosesTheClubThatJustCarriesEachGroupKeepingItsOwnClub) {
  Round();
  const float scale = app().scene->yardScale;
  struct Case {
    float yards;
    int group, index;
  } cases[] = {{100, 2, 0}, {70, 2, 1}, {300, 0, 0}, {215, 0, 1}, {145, 1, 6}};
  for (const Case& c : cases) {
    club->ChooseClub(c.yards * scale);
    EXPECT_EQ(club->group, c.group) << c.yards;
    EXPECT_EQ(club->CurrentIndex(), c.index) << c.yards;
  }
  // The wood chosen earlier is still the wood after an iron was picked.
  EXPECT_EQ(club->clubIndex[kWoodGroup], 1);
  EXPECT_EQ(gInputs.clubGroup, kIronGroup);
}

// The woods show 1, 3; the irons 2 to 9: the next-club button cycles through them.
TEST_F(ClubPanelTest, NextClubCyclesTheGroup) {
  Round();
  struct Case {
    int group;
    std::vector<int> indexes;
  } cases[] = {{kWoodGroup, {1, 0, 1}}, {kIronGroup, {1, 2, 3, 4, 5, 6, 7, 0, 1}}, {kWedgeGroup, {1, 2, 0}},
               {kPutterGroup, {0, 0}}};
  for (const Case& c : cases) {
    club->group = c.group;
    club->clubIndex[c.group] = 0;
    for (int expected : c.indexes) {
      app().redrawFlags = 0;
      Tap(200, 310);
      EXPECT_EQ(club->CurrentIndex(), expected) << c.group;
      EXPECT_EQ(app().redrawFlags, kRedrawFrame);
    }
  }
  EXPECT_EQ(popupsOpened, 0);
}

TEST_F(ClubPanelTest, TheRestOfThePanelOpensTheGroupPopupForAPlayer) {
  Round(2, kModeNormal, 1);
  EXPECT_EQ(club->PenDown(100, 290), 0);  // off the panel
  Tap(200, 285);
  EXPECT_EQ(popupsOpened, 0) << "a computer seat's turn";
  data().currentSeat = 1;
  Tap(200, 285);
  EXPECT_EQ(popupsOpened, 1);
  gInputs.gameMode = kModePractice;
  gInputs.practiceKind = 1;
  Tap(200, 285);
  EXPECT_EQ(popupsOpened, 1) << "practice putting keeps the putter";
}

TEST_F(ClubPanelTest, ShowsTheCarryAndTheNumberOfWoodsAndIrons) {
  Round();
  struct Case {
    int group, index;
    std::uint16_t firstDigit, number;  // crafted font 2 digit d is index 21 + d
  } cases[] = {{kWoodGroup, 1, Crafted(23), Crafted(24)},        // 220 yards, wood 3
               {kIronGroup, 3, Crafted(22), Crafted(26)},        // 180 yards, iron 5
               {kWedgeGroup, 1, Crafted(kInkGroup + 2), 0},      // 90 yards: two digits
               {kPutterGroup, 0, Crafted(kInkGroup + 3), 0}};    // 30 yards
  for (const Case& c : cases) {
    club->group = c.group;
    club->clubIndex[c.group] = c.index;
    club->DrawBackground(display());
    EXPECT_EQ(View(194, 293), c.firstDigit) << c.group;
    EXPECT_EQ(View(224, 283), c.number ? c.number : Crafted(kInkGroup + c.group)) << c.group;
  }
}

// The ball's launch takes the club from the panel.
TEST_F(ClubPanelTest, TheBallLaunchesWithThePanelsClub) {
  Round();
  club->group = kWedgeGroup;
  club->clubIndex[kWedgeGroup] = 1;
  MotionState shot = app().ball->motion;
  app().ball->Launch(shot);
  EXPECT_EQ(gInputs.club.launch, 49);
  EXPECT_EQ(gInputs.club.carry, 90);
  // A club index out of range (a damaged saved seat) reads as the group's first club.
  club->clubIndex[kWedgeGroup] = 7;
  float launch = 0, yards = 0;
  club->CurrentClub(launch, yards);
  EXPECT_EQ(yards, 120.0f);
}

}  // namespace
}  // namespace teevale2::testing
