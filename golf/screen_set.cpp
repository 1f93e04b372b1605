#include "golf/screen_set.h"

#include <memory>
#include <utility>

#include "golf/front/course_select_screen.h"
#include "golf/front/game_setup_screen.h"
#include "golf/front/record_screens.h"
#include "golf/front/title_screen.h"
#include "golf/panels/aim_panel.h"
#include "golf/panels/club_panel.h"
#include "golf/panels/menu_panel.h"
#include "golf/panels/status_panel.h"
#include "golf/panels/wind_panel.h"
#include "golf/round/round_screen.h"
#include "golf/round/round_start.h"
#include "golf/round/swing_panel.h"
#include "golf/rounds/round_links.h"

namespace teevale2 {

namespace {

// The application keeps the screen or panel for as long as it lives; `slot` is its
// named pointer, `id` its place in the screen table (0 for a panel, which has none).
template <class T>
T& Keep(GolfApp& app, std::unique_ptr<T> screen, GolfScreen*& slot, int id = 0) {
  T& kept = *screen;
  app.ownedScreens.push_back(std::move(screen));
  slot = &kept;
  if (id != 0) app.screens[id] = &kept;
  return kept;
}

void CreateScreens(GolfApp& app) {
  // The course database first: it reads the course records, and the setup screen and the
  // game data (built after the screens) share its choices.
  RoundChoices& choices = NewRoundChoices();
  Keep(app, std::make_unique<CourseSelectScreen>(choices), app.courseSelectScreen, kCourseSelectScreen);
  GameSetupScreen& setup = Keep(app, std::make_unique<GameSetupScreen>(choices), app.gameSetupScreen, kGameSetupScreen);
  setup.startRound = BeginRound;
  // The in-game panels, in the round screen's order.
  Keep(app, std::make_unique<AimPanel>(app), app.aimPanel);
  Keep(app, std::make_unique<SwingPanel>(app), app.swingPanel);
  Keep(app, std::make_unique<StatusPanel>(app), app.statusPanel);
  Keep(app, std::make_unique<ClubPanel>(app), app.clubPanel);
  Keep(app, std::make_unique<MenuPanel>(app), app.menuPanel);
  Keep(app, std::make_unique<WindPanel>(app), app.windPanel);
  // The round, which lists the panels.
  Keep(app, std::make_unique<RoundScreen>(app), app.roundScreen, kRoundScreen);
  // The rest of the front end.
  Keep(app, std::make_unique<GolfTitleScreen>(), app.titleScreen, kTitleScreen);
  AddRecordScreens(app, {.startTurn = [](GolfApp& a) { static_cast<RoundScreen*>(a.roundScreen)->ResumeRound(); },
                         .skinsPrize = SetupSkinsPrize});
}

}  // namespace

void AddScreenSetLinks(RoundLinks& links) {
  links.createScreens = CreateScreens;
  links.syncInputPanel = SyncSetupInputPanel;
}

}  // namespace teevale2
