// The clubs and the choice of club for a distance and a lie.
#include "golf/rounds/club_table.h"

#include "golf/engine/hole_model.h"

namespace teevale2 {

// Picks a club by comparing each carry, scaled to course units, with the distance to cover.
// ChooseClub searches the woods, irons and wedges, and the two turn functions start from its pick
// and let the lie override it. Shorter rows are padded with zero clubs, so loops must stop at
// kClubsInGroup.
const Club kClubs[kClubGroups][8] = {
    {{37, 240, 1}, {37, 220, 3}},
    {{41, 210, 2}, {41, 200, 3}, {42, 190, 4}, {42, 180, 5}, {42, 170, 6}, {43, 160, 7}, {43, 150, 8}, {43, 140, 9}},
    {{47, 120, 0}, {49, 90, 0}, {49, 70, 0}},
    {{0, 30, 0}},
};

ClubPick ChooseClub(float distance, float yardScale) {
  ClubPick best;
  float bestMargin = 0;
  bool found = false;
  for (int group = 0; group < 3; ++group) {
    for (int index = 0; index < kClubsInGroup[group]; ++index) {
      float margin = static_cast<float>(kClubs[group][index].yards) * yardScale - distance;
      // At scale 1, a distance of 155 picks the 160-yard iron; 160 exactly leaves no margin and
      // picks the 170.
      if (margin > 0.01f && (!found || margin < bestMargin)) {
        best = {group, index};
        bestMargin = margin;
        found = true;
      }
    }
  }
  return best;
}

ClubPick TurnClub(int lie, float toTarget, float toPin, float yardScale) {
  ClubPick pick = ChooseClub(toTarget, yardScale);
  if (lie == kGreen) pick = {3, 0};
  if (lie == kBunker && toPin < 110 * yardScale) pick = {2, 1};
  return pick;
}

ClubPick ComputerClub(int lie, float toTarget, float yardScale) {
  ClubPick pick = ChooseClub(toTarget, yardScale);
  if (lie == kGreen) pick = {3, 0};
  if (lie == kBunker) pick = {2, 0};
  return pick;
}

}  // namespace teevale2
