/*
 * Shows one seat's card and works out the skins money for the hole in play. shownSeat decides
 * whose card is drawn; Enter and StepSeat move it to a seat that takes part, and it is kept
 * between visits. PenDown records the button and PenUp acts on it, then asks for a redraw through
 * kRedrawFrame. Draw combines the seat's strokes with the par of the current course slot, and adds
 * the money only when ShowsSkinsMoney agrees.
 */
#include "golf/front/score_card_screen.h"

#include <algorithm>

#include "golf/front/front_parts.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"
#include "golf/rounds/round_rules.h"

namespace teevale2 {

// With strokes of 4, 5 and 7 the low is 4: the first seat wins 1 + 3 = 4, the others get -1 and
// -3. With 4, 4 and 6 both best seats win 2 and the third loses 2, so a tie is paid to each winner
// in full. A hole or seat out of range gives 0.
long long SkinsStrokes(const RoundPlayer (&seats)[kSeatCount], int hole, int shown) {
  if (hole < 0 || hole >= kHoleCount || shown < 0 || shown >= kSeatCount) return 0;
  long long low = 0;
  bool any = false;
  for (const RoundPlayer& seat : seats) {
    if (seat.active == 0) continue;
    // The first active seat sets the low, so an inactive seat's strokes cannot pull it down.
    low = any ? std::min<long long>(low, seat.strokes[hole]) : seat.strokes[hole];
    any = true;
  }
  long long own = seats[shown].strokes[hole];
  if (own != low) return low - own;
  long long won = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat != shown && seats[seat].active != 0) won += seats[seat].strokes[hole] - low;
  }
  return won;
}

bool ShowsSkinsMoney(const RoundPlayer (&seats)[kSeatCount], int skinsOn) {
  int active = 0;
  for (const RoundPlayer& seat : seats) {
    if (seat.active == 0) continue;
    // One computer seat in the round is enough to hide the money, whatever skinsOn says.
    if (seat.cpu != 0) return false;
    ++active;
  }
  return skinsOn == 1 && active >= 2;
}

ScoreCardScreen::ScoreCardScreen() {
  GolfDisplay& display = *theApp->display;
  background_ = display.FindPicture("lfplayer_score.txr");
  // The order matches kNextCode, kPreviousCode and kOkCode, since the index hit is used as the
  // code.
  buttons_ = FindPictures(display, {"player_score_next_on.txr", "player_score_prev_on.txr", "player_score_ok_on.txr"});
  money_ = display.FindPicture("money.txr");
}

int ScoreCardScreen::Enter(int id) {
  (void)id;
  GameData* data = TheGameData();
  if (data != nullptr && data->seats[shownSeat].active == 0) StepSeat(1);
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

// Moves to the next (or previous) seat that takes part, round the four; stays when none
// other does.
void ScoreCardScreen::StepSeat(int step) {
  GameData* data = TheGameData();
  if (data == nullptr) return;
  for (int n = 1; n <= kSeatCount; ++n) {
    // The remainder of a negative number is negative in C++, hence the added kSeatCount: from seat
    // 0 with step -1, -1 becomes 3. The last n comes back to the starting seat.
    int seat = ((shownSeat + step * n) % kSeatCount + kSeatCount) % kSeatCount;
    if (data->seats[seat].active != 0) {
      shownSeat = seat;
      return;
    }
  }
}

int ScoreCardScreen::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  pressedCode = FirstHit(*theApp->display, buttons_, x, y);
  if (pressedCode != -1) theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int ScoreCardScreen::PenUp(int x, int y) {
  (void)x;
  (void)y;
  int code = pressedCode;
  pressedCode = -1;
  if (code == kNextCode) StepSeat(1);
  if (code == kPreviousCode) StepSeat(-1);
  if (code == kOkCode) theApp->ShowScreen(kScreenBack);
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int ScoreCardScreen::Draw(GolfDisplay& display) {
  if (!(theApp->redrawFlags & kRedrawFrame)) return 0;
  DrawFrontBackground(display, background_);
  GameData* data = TheGameData();
  RoundChoices* choices = Choices();
  if (data != nullptr && choices != nullptr) {
    const RoundPlayer& seat = data->seats[shownSeat];
    const CourseSlot* slot = SlotAt(choices->currentSlot);
    DarkInk ink(display);
    WriteAt(display, 109, 32, Fitted(display, NameText(seat.name, kSeatNameRoom), 226 - 109));
    long long parTotal = 0;
    long long strokesTotal = 0;
    for (int hole = 0; hole < kHoleCount; ++hole) {
      // Hole index 12 goes to column 1 at y 78 + 20 * 3 = 138, with par at x 141 and strokes at x
      // 173, the same places the totals use below.
      int column = hole / 9;
      int y = 78 + 20 * (hole % 9);
      // Without a course slot each par is written as 0, and the strokes still show.
      int par = slot != nullptr ? slot->par[hole] : 0;
      WriteAt(display, 48 + 93 * column, y, NumberText(par));
      WriteAt(display, 77 + 96 * column, y, NumberText(seat.strokes[hole]));
      parTotal += par;
      strokesTotal += seat.strokes[hole];
    }
    WriteAt(display, 141, 258, NumberText(parTotal));
    WriteAt(display, 173, 258, NumberText(strokesTotal));
    if (ShowsSkinsMoney(data->seats, data->skinsOn)) {
      display.DrawPicture(0, 0, money_);
      long long prize = skinsPrize != nullptr ? skinsPrize() : 0;
      // A loss comes out negative: -3 strokes at a prize of 10 is written as -30. With no
      // skinsPrize function the prize is 0.
      WriteAt(display, 55, 258, NumberText(SkinsStrokes(data->seats, theApp->holeIndex, shownSeat) * prize));
    }
  }
  DrawPressed(display, buttons_, pressedCode);
  return 0;
}

}  // namespace teevale2
