// The club panel: the club for a distance, the next-club button, the group popup and the
// club the ball launches with.
#include "panels_fixture.h"

namespace teevale2::testing {
namespace {

class ClubPanelTest : public PanelsTest {};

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
  // The wood chosen last is still the group's club after the irons were picked.
  EXPECT_EQ(club->clubIndex[kWoodGroup], 1);
  EXPECT_EQ(gInputs.clubGroup, kIronGroup);
}

}  // namespace
}  // namespace teevale2::testing
