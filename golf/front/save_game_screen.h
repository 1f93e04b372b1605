// The save game screen (ScreenId 4): the same list of saved games; save stores the round
// in play into the chosen slot, over whatever it held, and goes back.
#pragma once

#include "golf/front/saved_round_list.h"

namespace teevale2 {

class SaveGameScreen : public SavedRoundListScreen {
 public:
  SaveGameScreen();

 protected:
  bool TakesRow(int slot) const override;
  void RunAction() override;
  void DrawOverlay(GolfDisplay& display) override;
  bool MarksChosenEmptyRow() const override { return true; }

 private:
  const TxrPicture* title_ = nullptr;
  const TxrPicture* saveAtRest_ = nullptr;
};

}  // namespace teevale2
