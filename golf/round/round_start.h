// A round started without the setup screens: the program's own course put in play and
// the seats, mode and holes filled as given, then the first hole on the round screen.
// What the stand-in title plays, and what the tests start rounds with.
#pragma once

#include "golf/engine/golf_app.h"

namespace teevale2 {

struct RoundChoices;

struct RoundStart {
  int humans = 1;     // seats 1.. are people
  int computers = 1;  // the seats after them play by themselves
  int mode = 0;       // GameMode
  int practiceKind = 0;
  int firstHole = 0;  // holes firstHole .. firstHole + holes - 1 are played
  int holes = 3;
};

// The course of the program's own module into slot 0 (name, pars, yardages, sky), and
// that slot into play. False when the module has no course descriptor.
bool PutProgramCourseInPlay(RoundChoices& choices);

// Play, once the seats and choices are set: the hole map shown (not on the putting
// green), hole GolfApp::holeIndex started and the round screen shown. What the setup
// screen's play button leads to. False, with the round screen not shown, when the hole
// cannot be played.
bool BeginRound(GolfApp& app);

// Fills the seats and choices, then BeginRound. False, with nothing shown, when there is
// no course or no game data.
bool StartRound(GolfApp& app, const RoundStart& start);

}  // namespace teevale2
