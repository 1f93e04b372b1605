// Play: how a round set up on the setup screen (seats, mode, course, holes) starts.
#pragma once

#include "golf/engine/golf_app.h"

namespace teevale2 {

// The hole map shown (not on the putting green), hole GolfApp::holeIndex started and the
// round screen shown. False, with the round screen not shown, when the hole cannot be
// played.
bool BeginRound(GolfApp& app);

}  // namespace teevale2
