#include "golf/screen_set.h"

#include <memory>
#include <utility>

#include "golf/front/record_screens.h"
#include "golf/standin_title.h"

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
  // The front end.
  Keep(app, MakeStandInTitle(), app.titleScreen, kTitleScreen);
  AddRecordScreens(app, {});
}

}  // namespace

void AddScreenSetLinks(RoundLinks& links) { links.createScreens = CreateScreens; }

}  // namespace teevale2
