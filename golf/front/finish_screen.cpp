/*
 * Shows the winner's name after a round and goes to the title screen once OK is pressed and
 * released. The winner is worked out afresh from the game data's seats whenever the frame is
 * redrawn, so nothing is kept here but the pressed button.
 */
#include "golf/front/finish_screen.h"

#include "golf/front/front_parts.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

// Picks the active seat with the lowest stroke total. The comparison is strict, so a tie goes to
// the earlier seat: totals 80, 75, 75 give seat 1. Seat 0 is also the answer when no active seat
// has a total below 710.
int RoundWinner(const RoundPlayer (&seats)[kSeatCount]) {
  int winner = 0;
  long long best = 710;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seats[seat].active == 0) continue;
    long long total = 0;
    for (std::int32_t strokes : seats[seat].strokes) total += strokes;
    if (total < best) {
      best = total;
      winner = seat;
    }
  }
  return winner;
}

FinishScreen::FinishScreen() {
  background_ = theApp->display->FindPicture("lffinishe.txr");
  okButton_ = theApp->display->FindPicture("finishe_ok_on.txr");
}

int FinishScreen::Enter(int id) {
  (void)id;
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int FinishScreen::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  pressedCode = theApp->display->HitPicture(x, y, okButton_) ? 0 : -1;
  if (pressedCode != -1) theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int FinishScreen::PenUp(int x, int y) {
  (void)x;
  (void)y;
  int code = pressedCode;
  pressedCode = -1;
  if (code == 0) {
    if (RoundChoices* choices = Choices()) {
      // Puts every hole back into play, undoing the selection made for this round.
      for (std::int32_t& skip : choices->holeSkip) skip = 0;
    }
    theApp->ShowScreen(kTitleScreen);
  }
  theApp->redrawFlags |= kRedrawFrame;
  return 0;
}

int FinishScreen::Draw(GolfDisplay& display) {
  if (!(theApp->redrawFlags & kRedrawFrame)) return 0;
  DrawFrontBackground(display, background_);
  if (GameData* data = TheGameData()) {
    DarkInk ink(display);
    std::u16string name = Fitted(display, NameText(data->seats[RoundWinner(data->seats)].name, kSeatNameRoom), 58);
    // Written twice, one pixel apart, to make the name look bold.
    WriteAt(display, 167, 151, name);
    WriteAt(display, 168, 151, name);
  }
  if (pressedCode == 0) display.DrawPicture(0, 0, okButton_);
  return 0;
}

}  // namespace teevale2
