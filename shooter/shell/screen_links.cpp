// The screens the shell leads to: the program starts on the maker's logo, giving up a
// game returns to the title menu, and a game or a mission ends in the hall of fame, a
// briefing or the ending. Play links itself in when the game world is installed.
#include "shooter/shell/closing_screens.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/screen_flow.h"

namespace korvane {

ScreenLinks gScreenLinks = {LogoScreen, nullptr, TitleMenuScreen, HallOfFameScreen, BriefingScreen, EndingScreen};

}  // namespace korvane
