// What the in-game panels ask of the round around them. The round screen and the swing
// panel are built on top of the panels, so the panels reach them through these hooks,
// which the round sets when it builds its screens; a hook left empty means "nothing to
// ask" (the swing is idle, there is no popup to open). And the few facts of the round
// that several panels read (whose turn, which mode).
#pragma once

#include <cstdint>

#include "golf/engine/golf_app.h"
#include "golf/rounds/game_records.h"

namespace teevale2 {

struct CourseSlot;

struct PanelLinks {
  // SwingPanel's state: 0 idle, 1 power, 2 accuracy, 3 swinging.
  int (*swingState)() = nullptr;
  // SwingPanel::Layout, after the layout changed between portrait and landscape.
  void (*layoutSwing)() = nullptr;
  // RoundScreen: opens the club group popup (its club-popup flag = 1).
  void (*openClubPopup)() = nullptr;
  // RoundScreen: the shot is over and the turn starts again (RoundPhase 21).
  void (*replayTurn)() = nullptr;
};
extern PanelLinks panelLinks;

// The seat whose turn it is (null between turns or before the game data exists).
RoundPlayer* TurnSeat(GolfApp& app);
// The seat whose turn it is plays by itself.
bool ComputerTurn(GolfApp& app);
// The swing panel is idle (state 0).
bool SwingIdle();
// The round's mode (GameMode) and practice kind (0 driving range, 1 putting green), as
// the setup screen left them for the engine.
int RoundMode();
bool PracticePutting();
// The course slot in play (null before the course records exist).
const CourseSlot* SlotInPlay();

}  // namespace teevale2
