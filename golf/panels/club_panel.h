// ClubPanel: the club in hand. It keeps the current group (wood, iron, wedge, putter) and
// each group's own club, shows the group with the club's carry and number in the bottom
// right corner, steps to the group's next club on its "next" button, opens the round
// screen's group popup on the rest, and picks a club for a distance. The ball's launch
// reads the club through CurrentClub.
#pragma once

#include <cstdint>

#include "golf/engine/golf_app.h"
#include "golf/engine/golf_screen.h"
#include "golf/engine/round_inputs.h"
#include "golf/rounds/game_records.h"

namespace teevale2 {

struct TxrPicture;

enum ClubGroup : int { kWoodGroup = 0, kIronGroup = 1, kWedgeGroup = 2, kPutterGroup = 3 };

class ClubPanel : public GolfScreen {
 public:
  explicit ClubPanel(GolfApp& app);
  ~ClubPanel() override;
  ClubPanel(const ClubPanel&) = delete;
  ClubPanel& operator=(const ClubPanel&) = delete;

  int Init() override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int DrawBackground(GolfDisplay& display) override;

  // The current club's launch angle (0 for the putter) and carry in yards.
  void CurrentClub(float& launch, float& yards) const;
  // The wood, iron or wedge that carries just past `distance` (model units); it becomes
  // the current group and that group's club.
  void ChooseClub(float distance);
  // The current group's club index.
  int CurrentIndex() const;

  const TxrPicture* groupPictures[kClubGroups] = {};  // "wood.txr" ... "putter.txr"
  const TxrPicture* nextClub = nullptr;               // "nputter.txr", the next-club button
  const TxrPicture* clubMenu = nullptr;               // "club_menu.txr", drawn by the round screen
  // The engine reads the club from its round inputs, so these are those fields.
  std::int32_t& group;                   // ClubGroup
  std::int32_t (&clubIndex)[kClubGroups];  // each group's club

 private:
  GolfApp& app_;
};

// The club panel the engine asks for the club (the last one built; null when none).
ClubPanel* ClubPanelInUse();

}  // namespace teevale2
