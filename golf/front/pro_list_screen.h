// The pro list screen (ScreenId 11): the player list with each player's golfer icon;
// tapping a player opens that player's record. Unlike the other screens it keeps its own
// redraw flag, so a repaint of the window does not draw it again.
#pragma once

#include <vector>

#include "golf/engine/golf_app.h"

namespace teevale2 {

class ProListScreen : public GolfScreen {
 public:
  static constexpr int kBackCode = 0;
  static constexpr int kFirstRowCode = 10;

  ProListScreen();
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int Draw(GolfDisplay& display) override;

  int pressedCode = -1;
  int redraw = 1;

 private:
  int FindHit(int x, int y) const;

  const TxrPicture* background_ = nullptr;
  const TxrPicture* backButton_ = nullptr;
  std::vector<const TxrPicture*> icons_;
};

}  // namespace teevale2
