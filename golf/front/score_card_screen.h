// The score card screen (ScreenId 8): one seat's card at a time, its par and strokes for
// the 18 holes with the totals and, in a skins game, what the seat won or lost on the
// hole in play. Next and previous go round the seats that take part; OK goes back.
#pragma once

#include <cstdint>
#include <vector>

#include "golf/engine/golf_app.h"
#include "golf/rounds/game_records.h"

namespace teevale2 {

// What a skins game pays the seat `shown` on hole `hole`, in strokes: behind the best
// score on the hole it loses one per stroke; with the best score (alone or tied) it wins
// the strokes every other seat took beyond it.
long long SkinsStrokes(const RoundPlayer (&seats)[kSeatCount], int hole, int shown);
// Whether the card shows money: skins on, two or more seats, all played by people.
bool ShowsSkinsMoney(const RoundPlayer (&seats)[kSeatCount], int skinsOn);

class ScoreCardScreen : public GolfScreen {
 public:
  enum Code : int { kNextCode = 0, kPreviousCode = 1, kOkCode = 2 };

  ScoreCardScreen();
  // A seat that takes no part in this round is not shown: the first one that does is.
  int Enter(int id) override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int Draw(GolfDisplay& display) override;

  // The skins prize per stroke (the setup screen's prize); none when it is not there.
  int (*skinsPrize)() = nullptr;

  int shownSeat = 0;
  int pressedCode = -1;

 private:
  void StepSeat(int step);

  const TxrPicture* background_ = nullptr;
  const TxrPicture* money_ = nullptr;
  std::vector<const TxrPicture*> buttons_;
};

}  // namespace teevale2
