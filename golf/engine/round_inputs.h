// What the engine reads of the round: the panels' settings that steer a shot and the view,
// the game mode, and the course in play. The round's panels and screens (golf/rounds/)
// keep these values as their own fields: the engine never includes them, so this one
// record is where both sides meet.
#pragma once

#include <cstdint>

#include "handheld/types.h"

namespace teevale2 {

struct TxrPicture;
class GolfDisplay;

// The current club: its launch angle in degrees (0 for the putter) and carry in yards.
struct ClubChoice {
  std::int32_t launch = 37;
  std::int32_t carry = 240;
};

// The course in play (the current course slot's fields).
struct CourseInPlay {
  HMODULE module = nullptr;
  const std::int32_t* par = nullptr;    // 18 entries
  const std::int32_t* yards = nullptr;  // 18 entries
  const TxrPicture* sky = nullptr;
};

struct RoundInputs {
  std::int32_t windDirection = 0;  // WindPanel::direction, degrees
  float windStrength = 0;          // WindPanel::strength, 0 to 1
  std::int32_t aimOffset = 0;      // AimPanel::aimOffset, whole degrees
  std::int32_t slopeGridOn = 1;    // AimPanel::slopeGridOn
  float power = 1;                 // SwingPanel::power
  float accuracy = 0;              // SwingPanel::accuracy, -1 to 1
  std::int32_t spin = 0;           // SwingPanel::spin
  std::int32_t clubGroup = 0;      // ClubPanel::group: 0 wood, 1 iron, 2 wedge, 3 putter
  std::int32_t clubIndex[4] = {};  // ClubPanel::clubIndex: each group keeps its own club
  ClubChoice club;                 // ClubPanel::CurrentClub
  std::int32_t viewPreset = 0;     // MenuPanel::viewPreset
  std::int32_t gameMode = 0;       // GameSetupScreen::gameMode (1 practice)
  std::int32_t practiceKind = 0;   // GameSetupScreen::practiceKind (1 putting green)
  CourseInPlay course;
  // AimPanel::DrawSlopeGrid, drawn over the green when asked for; none while the panels
  // are not there.
  void (*drawSlopeGrid)(GolfDisplay& display) = nullptr;
  // ClubPanel::CurrentClub: when set, a launch takes the club from it (into `club`), so
  // the club panel's table stays the one source of launch angles and carries.
  ClubChoice (*currentClub)() = nullptr;

  // The club index of the current group (0 for a group out of range).
  std::int32_t CurrentClubIndex() const { return clubGroup >= 0 && clubGroup < 4 ? clubIndex[clubGroup] : 0; }
};

extern RoundInputs gInputs;

}  // namespace teevale2
