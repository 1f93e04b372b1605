/*
 * Answers the panels' questions about the round straight from the game data, round inputs and
 * course records, caching nothing, so an answer holds only for the moment it is asked.
 */
#include "golf/panels/panel_links.h"

#include "golf/engine/round_inputs.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_links.h"

namespace teevale2 {

PanelLinks panelLinks;

RoundPlayer* TurnSeat(GolfApp& app) { return app.gameData != nullptr ? app.gameData->CurrentSeat() : nullptr; }

bool ComputerTurn(GolfApp& app) {
  const RoundPlayer* seat = TurnSeat(app);
  return seat != nullptr && seat->cpu != 0;
}

bool SwingIdle() { return panelLinks.swingState == nullptr || panelLinks.swingState() == 0; }

int RoundMode() { return gInputs.gameMode; }

bool PracticePutting() { return gInputs.gameMode == kModePractice && gInputs.practiceKind == 1; }

// The index is checked before the address is taken, so a currentSlot below 0 or past the last slot
// gives null.
const CourseSlot* SlotInPlay() {
  const RoundChoices* choices = TheRoundChoices();
  if (choices == nullptr || choices->currentSlot < 0 || choices->currentSlot >= kCourseSlotCount) return nullptr;
  return &choices->slots[choices->currentSlot];
}

}  // namespace teevale2
