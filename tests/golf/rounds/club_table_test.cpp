// The club a turn starts with, by distance and lie.
#include <gtest/gtest.h>

#include "golf/engine/hole_model.h"
#include "golf/rounds/club_table.h"

namespace teevale2::testing {
namespace {

// Distances go to ChooseClub multiplied by scale, so a scale other than 1 shows that the table
// divides it out. The cases sit close to the steps: 70 yards expects index 1 of group 2, while 69
// expects index 2. 300 and 230 yards share the first club, and 0 yards still gets one.
TEST(ClubTableTest, TheClubThatJustCarriesPastTheTargetIsChosen) {
  const float scale = 1.5f;
  struct Case {
    float yards;
    int group, index;
  };
  const Case cases[] = {{100, 2, 0}, {70, 2, 1},  {69, 2, 2},  {300, 0, 0}, {230, 0, 0},
                        {150, 1, 5}, {139, 1, 7}, {215, 0, 1}, {0, 2, 2}};
  for (const Case& c : cases) {
    ClubPick pick = ChooseClub(c.yards * scale, scale);
    EXPECT_EQ(pick.group, c.group) << c.yards;
    EXPECT_EQ(pick.index, c.index) << c.yards;
  }
}

TEST(ClubTableTest, GreensAndBunkersOverrideTheDistance) {
  const float s = 2;
  struct Case {
    int lie;
    float toTarget, toPin;
    int group, index;        // a player's turn
    int cpuGroup, cpuIndex;  // the computer's choice
  };
  // In a bunker the computer expects group 2, index 0 at both 100 and 200 yards. A player's turn
  // at 200 yards to the target expects group 1, unless the pin is only 105 yards off, which gives
  // group 2.
  const Case cases[] = {
      {kFairway, 180 * s, 180 * s, 1, 2, 1, 2}, {kGreen, 20 * s, 20 * s, 3, 0, 3, 0},
      {kBunker, 100 * s, 100 * s, 2, 1, 2, 0},  {kBunker, 200 * s, 200 * s, 1, 0, 2, 0},
      {kBunker, 200 * s, 105 * s, 2, 1, 2, 0},
  };
  for (const Case& c : cases) {
    ClubPick turn = TurnClub(c.lie, c.toTarget, c.toPin, s);
    ClubPick cpu = ComputerClub(c.lie, c.toTarget, s);
    EXPECT_EQ(turn.group * 10 + turn.index, c.group * 10 + c.index) << c.lie << " " << c.toPin;
    EXPECT_EQ(cpu.group * 10 + cpu.index, c.cpuGroup * 10 + c.cpuIndex) << c.lie << " " << c.toPin;
  }
}

}  // namespace
}  // namespace teevale2::testing
