// The program's screens and panels: the one place that builds them all for the
// application, in the order they need one another (the panels before the round screen
// that lists them), and files each where the application finds it.
#pragma once

#include "golf/engine/golf_app.h"

namespace teevale2 {

// Fills in the round links' createScreens with the program's full set.
void AddScreenSetLinks(RoundLinks& links);

}  // namespace teevale2
