#include "golf/front/load_game_screen.h"

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/front/course_select_screen.h"
#include "golf/front/front_parts.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

LoadGameScreen::LoadGameScreen() : SavedRoundListScreen("load_game_load_on_.txr") {}

int LoadGameScreen::Enter(int id) {
  if (!SlotHoldsGame(selectedSlot)) selectedSlot = -1;
  return SavedRoundListScreen::Enter(id);
}

bool LoadGameScreen::TakesRow(int slot) const { return SlotHoldsGame(slot); }

// The slot is checked again here: its game may have been freed since it was chosen.
void LoadGameScreen::RunAction() {
  GameData* data = TheGameData();
  RoundChoices* choices = Choices();
  if (data == nullptr || choices == nullptr || !SlotHoldsGame(selectedSlot)) return;
  const SavedRound& saved = data->savedRounds[selectedSlot];
  if (startTurn == nullptr || theApp->screens[kRoundScreen] == nullptr ||
      choices->slots[saved.courseSlot].used == 0) {
    theApp->ShowMessage(u"It is not available", kMessageOk, 0);
    return;
  }
  data->RestoreRound(selectedSlot);
  PutCourseInPlay(*choices);
  if (!theApp->scene->LoadHole(theApp->holeIndex)) {
    theApp->ShowMessage(u"It is not available", kMessageOk, 0);
    return;
  }
  data->currentSeat = -1;
  startTurn(*theApp);
  // A retake straight after loading goes back to where the resumed ball lies, with the
  // strokes the seat had, not to a shot of an earlier hole.
  theApp->ball->shotStart = theApp->ball->motion;
  if (const RoundPlayer* seat = data->CurrentSeat()) theApp->strokesBeforeShot = seat->strokes[theApp->holeIndex];
  theApp->ShowScreen(kRoundScreen);
}

}  // namespace teevale2
