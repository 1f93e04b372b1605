// The title screen the program starts on until the front end's own arrives: the front-end
// backdrop, the name, a line saying what is not there yet, and the program's message box
// (an OK box on the first tick). Taps on the upper half show the About box, the sound
// question and a note that closes by itself; a tap on the lower half plays three holes
// against two computer players.
#pragma once

#include <memory>

#include "golf/engine/golf_screen.h"

namespace teevale2 {

std::unique_ptr<GolfScreen> MakeStandInTitle();

}  // namespace teevale2
