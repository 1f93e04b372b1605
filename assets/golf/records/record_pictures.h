// The pictures of Teevale2's saved-game and record screens: load and save, the score card,
// the finish, the best scores, a player's record and the player list. Each screen has a
// run-length background (a card over the front end's backdrop, with the labels its text
// lines up with) and button pictures that are both the hit areas and the pressed looks.
#pragma once

#include <vector>

#include "shell_pictures.h"

namespace teevale2_art {

std::vector<PackPicture> RecordPictures();

}  // namespace teevale2_art
