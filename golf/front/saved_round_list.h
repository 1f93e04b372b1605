// The screen both the load and the save screens are: the five saved-game slots of
// "\golfdm.sav" as a list of rows, the chosen slot's details, a cancel button and the
// screen's own button (load or save). The chosen slot is kept between visits.
#pragma once

#include <vector>

#include "golf/engine/golf_app.h"

namespace teevale2 {

class SavedRoundListScreen : public GolfScreen {
 public:
  // Button codes; rows give kFirstRowCode + slot.
  static constexpr int kCancelCode = 0;
  static constexpr int kActionCode = 1;
  static constexpr int kFirstRowCode = 10;

  int Enter(int id) override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int Draw(GolfDisplay& display) override;

  int selectedSlot = -1;
  int pressedCode = -1;

 protected:
  // `actionButton` is the pressed look of the screen's own button.
  SavedRoundListScreen(const char* actionButton);

  // Whether a tap on the row of `slot` chooses it.
  virtual bool TakesRow(int slot) const = 0;
  // The screen's own button (load or save).
  virtual void RunAction() = 0;
  // What the screen draws over the background before the list.
  virtual void DrawOverlay(GolfDisplay& display) { (void)display; }
  // Whether the chosen empty slot's row is written bold too.
  virtual bool MarksChosenEmptyRow() const { return false; }

  const TxrPicture* background_ = nullptr;
  std::vector<const TxrPicture*> buttons_;

 private:
  int FindHit(int x, int y) const;
};

// Whether slot `n` holds a game that can be resumed (used, and sound when it was read).
bool SlotHoldsGame(int n);

}  // namespace teevale2
