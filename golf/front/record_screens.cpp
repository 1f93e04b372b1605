/*
 * Creates seven screens, each owned by app.ownedScreens and reachable both through its own pointer
 * in the application and by id through app.screens. Screens such as the score card look up their
 * pictures through theApp->display while being built, so the display must exist before
 * AddRecordScreens runs.
 */
#include "golf/front/record_screens.h"

#include <memory>

#include "golf/front/best_score_screen.h"
#include "golf/front/finish_screen.h"
#include "golf/front/load_game_screen.h"
#include "golf/front/pro_list_screen.h"
#include "golf/front/pro_record_screen.h"
#include "golf/front/save_game_screen.h"
#include "golf/front/score_card_screen.h"

namespace teevale2 {

namespace {

// The raw pointer is taken before the move, which leaves `owned` null. Returning the concrete type
// lets the caller set fields such as skinsPrize, which `pointer` cannot reach as a plain
// GolfScreen.
template <typename Screen>
Screen* Add(GolfApp& app, GolfScreen*& pointer, int id) {
  auto owned = std::make_unique<Screen>();
  Screen* screen = owned.get();
  app.ownedScreens.push_back(std::move(owned));
  pointer = screen;
  app.screens[id] = screen;
  return screen;
}

}  // namespace

// In the application's order of creation: best score, score card, pro record, finish,
// load, save, pro list.
void AddRecordScreens(GolfApp& app, const RecordScreenLinks& links) {
  Add<BestScoreScreen>(app, app.bestScoreScreen, kBestScoreScreen);
  Add<ScoreCardScreen>(app, app.scoreCardScreen, kScoreCardScreen)->skinsPrize = links.skinsPrize;
  Add<ProRecordScreen>(app, app.proRecordScreen, kProRecordScreen);
  Add<FinishScreen>(app, app.finishScreen, kFinishScreen);
  Add<LoadGameScreen>(app, app.loadGameScreen, kLoadGameScreen)->startTurn = links.startTurn;
  Add<SaveGameScreen>(app, app.saveGameScreen, kSaveGameScreen);
  Add<ProListScreen>(app, app.proListScreen, kProListScreen);
}

}  // namespace teevale2
