/*
 * Fills in what SavedRoundListScreen leaves open for saving: any row can be chosen, and the action
 * button stores the round.
 */
#include "golf/front/save_game_screen.h"

#include "golf/front/front_parts.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

SaveGameScreen::SaveGameScreen() : SavedRoundListScreen("save_game_save_on.txr") {
  title_ = theApp->display->FindPicture("save_game_.txr");
  saveAtRest_ = theApp->display->FindPicture("save_game_save_off.txr");
}

bool SaveGameScreen::TakesRow(int slot) const {
  (void)slot;
  return true;
}

void SaveGameScreen::RunAction() {
  GameData* data = TheGameData();
  // While no row has been chosen selectedSlot is -1, so nothing is stored, yet the screen still
  // goes back.
  if (data != nullptr && selectedSlot >= 0 && selectedSlot < kSavedRoundCount) data->StoreRound(selectedSlot);
  theApp->ShowScreen(kScreenBack);
}

// Runs after the base has drawn the background it shares with loading, and before the rows.
void SaveGameScreen::DrawOverlay(GolfDisplay& display) {
  display.DrawPicture(0, 0, title_);
  display.DrawPicture(0, 0, saveAtRest_);
}

}  // namespace teevale2
