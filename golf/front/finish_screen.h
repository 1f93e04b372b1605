// The finish screen (ScreenId 10): the round is over; it names the winner, and OK leads
// back to the title with every hole of the course chosen again.
#pragma once

#include "golf/engine/golf_app.h"
#include "golf/rounds/game_records.h"

namespace teevale2 {

// The seat with the fewest strokes over the 18 holes among those that took part, the
// lower seat on a tie; totals of 710 or more never win, and seat 0 is named then.
int RoundWinner(const RoundPlayer (&seats)[kSeatCount]);

class FinishScreen : public GolfScreen {
 public:
  FinishScreen();
  int Enter(int id) override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int Draw(GolfDisplay& display) override;

  int pressedCode = -1;

 private:
  const TxrPicture* background_ = nullptr;
  const TxrPicture* okButton_ = nullptr;
};

}  // namespace teevale2
