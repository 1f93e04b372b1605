// The title screen (ScreenId 2), the first the player sees: five buttons lead to a new
// game's setup, the load screen, the best scores, the player list, and out of the program.
#pragma once

#include "golf/engine/golf_screen.h"
#include "golf/engine/txr_picture.h"

namespace teevale2 {

class GolfTitleScreen : public GolfScreen {
 public:
  static constexpr int kButtonCount = 5;
  enum Code : int { kNewGame = 0, kLoadGame = 1, kBestScore = 2, kProList = 3, kQuit = 4 };

  GolfTitleScreen();

  int Init() override;
  int Enter(int id) override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int Draw(GolfDisplay& display) override;

  int pressed = -1;

 private:
  const TxrPicture* backdrop_ = nullptr;
  const TxrPicture* background_ = nullptr;
  const TxrPicture* buttons_[kButtonCount] = {};
};

}  // namespace teevale2
