// Builds the screens of the saved games and the records (load and save, score card,
// finish, best score, pro record, pro list) into the application's screen table.
#pragma once

#include "golf/engine/golf_app.h"
#include "golf/front/game_setup_screen.h"

namespace teevale2 {

// What these screens need from the other screens.
struct RecordScreenLinks {
  // Starts the first turn of a resumed hole (the round screen's StartTurn).
  void (*startTurn)(GolfApp& app) = nullptr;
  // The skins prize per stroke (the setup screen's prize).
  int (*skinsPrize)() = SetupSkinsPrize;
};

void AddRecordScreens(GolfApp& app, const RecordScreenLinks& links);

}  // namespace teevale2
