// The rounds side's part of start-up: the game data and the course records, built for
// the application through its round links.
#pragma once

#include "golf/engine/golf_app.h"

namespace teevale2 {

class GameData;
struct RoundChoices;

// Fills in the links that the rounds side provides so far (game data, profile deletion).
void AddRoundLinks(RoundLinks& links);

// The course slots and round choices of the application last built (null before).
RoundChoices* TheRoundChoices();

// Starts the course database of the application being built: a new RoundChoices that the
// course select screen fills (courses and records) while the screens are built, and that
// the game data, built after the screens, then uses. When the screens made none, the game
// data makes its own and reads the records itself.
RoundChoices& NewRoundChoices();

}  // namespace teevale2
