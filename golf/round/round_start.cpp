/*
 * Sets the map flag, starts the hole and only then shows the round screen; when StartHole fails,
 * it has already switched to the title.
 */
#include "golf/round/round_start.h"

#include "golf/panels/menu_panel.h"
#include "golf/panels/panel_links.h"
#include "golf/round/round_screen.h"

namespace teevale2 {

bool BeginRound(GolfApp& app) {
  if (app.roundScreen == nullptr || app.menuPanel == nullptr) return false;
  static_cast<MenuPanel*>(app.menuPanel)->mapShown = PracticePutting() ? 0 : 1;
  if (!static_cast<RoundScreen*>(app.roundScreen)->StartHole()) return false;
  app.ShowScreen(kRoundScreen);
  return true;
}

}  // namespace teevale2
