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

}  // namespace teevale2
