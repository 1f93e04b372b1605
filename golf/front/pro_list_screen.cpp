/*
 * Lists the used player profiles and opens the record of the one tapped. PenDown turns the tap
 * into a code through FindHit, and PenUp acts on that code wherever the pen is lifted. The choice
 * reaches the record screen through the shared game data, so it is written there before
 * ShowScreen. Draw works only while `redraw` is set, and clears it.
 */
#include "golf/front/pro_list_screen.h"

#include "golf/front/best_score_screen.h"
#include "golf/front/front_parts.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

namespace {

constexpr int kRowTop = 76;
constexpr int kRowPitch = 20;

}  // namespace

ProListScreen::ProListScreen() {
  GolfDisplay& display = *theApp->display;
  background_ = display.FindPicture("lfpro_list.txr");
  backButton_ = display.FindPicture("pro_list_back_on.txr");
  icons_ = FindGolferIcons(display);
}

int ProListScreen::FindHit(int x, int y) const {
  int code = theApp->display->HitPicture(x, y, backButton_) ? kBackCode : -1;
  for (int row = 0; row < kProfileCount; ++row) {
    // Row 0 answers for y 76 to 93 and row 1 for y 96 to 113, so a tap in the gap between them
    // chooses neither. A row hit replaces a hit on the back button.
    int top = kRowTop - 1 + kRowPitch * row;
    if (x >= 22 && x <= 96 && y > top && y < top + 19) code = kFirstRowCode + row;
  }
  return code;
}

int ProListScreen::PenDown(int x, int y) {
  GolfScreen::PenDown(x, y);
  pressedCode = FindHit(x, y);
  if (pressedCode != -1) redraw = 1;
  return 0;
}

int ProListScreen::PenUp(int x, int y) {
  (void)x;
  (void)y;
  int code = pressedCode;
  pressedCode = -1;
  GameData* data = TheGameData();
  if (code == kBackCode) theApp->ShowScreen(kTitleScreen);
  if (code >= kFirstRowCode && code < kFirstRowCode + kProfileCount && data != nullptr &&
      data->profiles[code - kFirstRowCode].used != 0) {
    data->proRecordProfile = code - kFirstRowCode;
    data->proRecordFromRound = 0;
    theApp->ShowScreen(kProRecordScreen);
  }
  redraw = 1;
  return 0;
}

int ProListScreen::Draw(GolfDisplay& display) {
  if (redraw == 0) return 0;
  redraw = 0;
  DrawFrontBackground(display, background_);
  if (GameData* data = TheGameData()) {
    DarkInk ink(display);
    for (int row = 0; row < kProfileCount; ++row) {
      const PlayerProfile& profile = data->profiles[row];
      int y = kRowTop + kRowPitch * row;
      // An unused profile leaves its row blank instead of closing the list up, since FindHit takes
      // the row number as the profile's index.
      if (profile.used == 0) continue;
      std::u16string name = Fitted(display, NameText(profile.name, kLongNameRoom), 117 - 21 - 3);
      WriteAt(display, 21, y, name);
      display.DrawPicture(117, y, GolferIcon(icons_, profile.character));
      if (pressedCode == kFirstRowCode + row) WriteAt(display, 22, y, name);
    }
  }
  if (pressedCode == kBackCode) display.DrawPicture(0, 0, backButton_);
  return 0;
}

}  // namespace teevale2
