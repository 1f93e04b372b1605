// The pro record screen (ScreenId 9): one player's score-category counts and, course by
// course, the player's best score and longest drive. Opened from the round's menu it
// shows the round's counts beside the career totals; from the pro list, the totals only.
#pragma once

#include <string>
#include <vector>

#include "golf/engine/golf_app.h"
#include "golf/rounds/game_records.h"

namespace teevale2 {

// The two lines of category counts ("Hall in one(...", "Par(..."), with the round's
// counts before the career totals when `fromRound`; and the same line in its pieces, one
// category each (all but the first led by two spaces), for a screen too narrow for it.
std::u16string CategoryLine(const PlayerProfile& profile, bool fromRound, int line);
std::vector<std::u16string> CategoryPieces(const PlayerProfile& profile, bool fromRound, int line);

class ProRecordScreen : public GolfScreen {
 public:
  enum Code : int { kBackCode = 0, kScrollDownCode = 1, kScrollUpCode = 2 };
  static constexpr int kCourseRows = 5;

  ProRecordScreen();
  int Enter(int id) override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int Draw(GolfDisplay& display) override;

  int pressedCode = -1;
  // The place in the list of used course slots of the first course row.
  int firstShown = 0;

 private:
  int FindHit(int x, int y) const;

  const TxrPicture* background_ = nullptr;
  const TxrPicture* backButton_ = nullptr;
  const TxrPicture* scrollBar_ = nullptr;
  const TxrPicture* scrollDown_ = nullptr;
  const TxrPicture* scrollUp_ = nullptr;
};

}  // namespace teevale2
