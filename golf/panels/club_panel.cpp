/*
 * Keeps the club selection in the engine's round inputs, which group and clubIndex refer to, so a
 * choice made here is the one the engine reads. The last panel built registers itself together
 * with the currentClub hook, and its destructor withdraws both. A press is claimed on the group
 * picture; the release then either steps to the next club or asks for the group popup.
 */
#include "golf/panels/club_panel.h"

#include "golf/engine/course_scene.h"
#include "golf/engine/golf_display.h"
#include "golf/panels/panel_links.h"
#include "golf/rounds/club_table.h"

namespace teevale2 {

namespace {

const char* const kGroupPictureNames[kClubGroups] = {"wood.txr", "iron.txr", "wedge.txr", "putter.txr"};

ClubPanel* clubPanelInUse = nullptr;

// The engine's hook: the club of the panel in use.
ClubChoice CurrentClubOfPanel() {
  ClubChoice choice;
  if (clubPanelInUse != nullptr) {
    float launch = 0, yards = 0;
    clubPanelInUse->CurrentClub(launch, yards);
    // The casts drop any fraction, so the engine gets whole degrees and whole yards.
    choice.launch = static_cast<std::int32_t>(launch);
    choice.carry = static_cast<std::int32_t>(yards);
  }
  return choice;
}

}  // namespace

ClubPanel* ClubPanelInUse() { return clubPanelInUse; }

ClubPanel::ClubPanel(GolfApp& app) : group(gInputs.clubGroup), clubIndex(gInputs.clubIndex), app_(app) {
  Init();
  clubPanelInUse = this;
  gInputs.currentClub = CurrentClubOfPanel;
}

ClubPanel::~ClubPanel() {
  // A newer panel may have taken over the hook by now; only the panel still registered clears it,
  // or the newer one would lose its club.
  if (clubPanelInUse == this) {
    clubPanelInUse = nullptr;
    gInputs.currentClub = nullptr;
  }
}

int ClubPanel::Init() {
  GolfDisplay& display = *app_.display;
  for (int g = 0; g < kClubGroups; ++g) groupPictures[g] = display.FindPicture(kGroupPictureNames[g]);
  nextClub = display.FindPicture("nputter.txr");
  clubMenu = display.FindPicture("club_menu.txr");
  group = kWoodGroup;
  for (std::int32_t& index : clubIndex) index = 0;
  return 0;
}

// A group or index out of range (a damaged saved round) reads as the first club.
int ClubPanel::CurrentIndex() const {
  if (group < 0 || group >= kClubGroups) return 0;
  const int index = clubIndex[group];
  return index >= 0 && index < kClubsInGroup[group] ? index : 0;
}

void ClubPanel::CurrentClub(float& launch, float& yards) const {
  const int g = group >= 0 && group < kClubGroups ? group : 0;
  const Club& club = kClubs[g][CurrentIndex()];
  launch = static_cast<float>(club.launch);
  yards = static_cast<float>(club.yards);
}

void ClubPanel::ChooseClub(float distance) {
  const float scale = app_.scene != nullptr ? app_.scene->yardScale : 1.0f;
  // The qualifier is needed: inside the class the plain name finds this method, not the free
  // function that searches the club table.
  const ClubPick pick = teevale2::ChooseClub(distance, scale);
  group = pick.group;
  // Only the picked group's entry changes, so the other groups keep the clubs they had.
  clubIndex[pick.group] = pick.index;
}

// The iron's rectangle stands for all four group pictures.
int ClubPanel::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  return app_.display->HitPicture(x, y, groupPictures[kIronGroup]);
}

int ClubPanel::PenUp(int x, int y) {
  if (app_.display->HitPicture(x, y, nextClub)) {
    // Steps from the checked index and wraps at the group's end: with two woods, index 1 goes to
    // (1 + 1) % 2 = 0.
    if (group >= 0 && group < kClubGroups) clubIndex[group] = (CurrentIndex() + 1) % kClubsInGroup[group];
  } else if (!ComputerTurn(app_) && !PracticePutting() && panelLinks.openClubPopup != nullptr) {
    panelLinks.openClubPopup();
  }
  app_.redrawFlags |= kRedrawFrame;
  return 0;
}

int ClubPanel::DrawBackground(GolfDisplay& display) {
  const int g = group >= 0 && group < kClubGroups ? group : 0;
  display.DrawPicture(0, 0, groupPictures[g]);
  const int index = CurrentIndex();
  display.DrawNumber(194, 293, kClubs[g][index].yards, 3, 2);
  // Woods are numbered 1, 3; irons 2 to 9.
  if (g == kWoodGroup) display.DrawNumber(224, 283, 2 * index + 1, 1, 2);
  // Index 0 is the 2 iron, so index 7 shows 9. Wedges and the putter show no number.
  if (g == kIronGroup) display.DrawNumber(224, 283, index + 2, 1, 2);
  return 0;
}

}  // namespace teevale2
