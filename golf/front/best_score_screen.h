// The best score screen (ScreenId 7): a course's five best 18-hole scores and five
// longest drives, in the pro view (with the players' golfer icons) or the normal view.
// Next and previous page through the courses; the shown course is kept between visits.
#pragma once

#include <vector>

#include "golf/engine/golf_app.h"

namespace teevale2 {

class BestScoreScreen : public GolfScreen {
 public:
  enum Code : int { kNextCode = 0, kPreviousCode = 1, kBackCode = 2, kViewCode = 3 };

  BestScoreScreen();
  int Enter(int id) override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  // Takes the first course when none is shown yet.
  int Update() override;
  int Draw(GolfDisplay& display) override;

  int view = 1;  // 1 pro, 0 normal
  int pressedCode = -1;
  int shownSlot = -1;

 private:
  const TxrPicture* background_ = nullptr;
  const TxrPicture* normalViewOff_ = nullptr;
  const TxrPicture* normalViewOn_ = nullptr;
  std::vector<const TxrPicture*> buttons_;
  std::vector<const TxrPicture*> icons_;
};

// The golfer icon of a record's character (a character out of range shows the first).
const TxrPicture* GolferIcon(const std::vector<const TxrPicture*>& icons, int character);
// The three golfer icons, by character.
std::vector<const TxrPicture*> FindGolferIcons(GolfDisplay& display);

}  // namespace teevale2
