// The load game screen (ScreenId 3): the saved games of "\golfdm.sav"; load resumes the
// chosen one on the round screen, from where its seats' balls lay.
#pragma once

#include "golf/front/saved_round_list.h"

namespace teevale2 {

class LoadGameScreen : public SavedRoundListScreen {
 public:
  LoadGameScreen();
  // A chosen slot that no longer holds a game (its player was deleted) is let go.
  int Enter(int id) override;

  // Starts the first turn of the resumed hole (the round screen's StartTurn). Until the
  // round screen is there, a game cannot be resumed and load says so.
  void (*startTurn)(GolfApp& app) = nullptr;

 protected:
  bool TakesRow(int slot) const override;
  void RunAction() override;
};

}  // namespace teevale2
