// The set of clubs, and the club a turn starts with: the club that carries just past the
// target, the putter on the green, a wedge in a bunker.
#pragma once

#include "golf/rounds/game_records.h"

namespace teevale2 {

struct Club {
  int launch;  // launch angle in degrees (0 for the putter)
  int yards;   // carry
  int number;  // shown on the panel; 0 none
};

// By group (wood, iron, wedge, putter) and index within the group.
extern const Club kClubs[kClubGroups][8];

struct ClubPick {
  int group = 0;
  int index = 0;
};

// The wood, iron or wedge whose carry passes `distance` by the least (more than 0.01);
// the earlier club wins a tie; the longest wood when none reaches.
ClubPick ChooseClub(float distance, float yardScale);
// A player's turn: the putter on the green; the 90-yard wedge in a bunker within 110 yards
// of the pin.
ClubPick TurnClub(int lie, float toTarget, float toPin, float yardScale);
// The computer's choice: the 120-yard wedge in any bunker.
ClubPick ComputerClub(int lie, float toTarget, float yardScale);

}  // namespace teevale2
