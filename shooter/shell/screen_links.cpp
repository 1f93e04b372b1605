// The screens the shell leads to: the program starts on the maker's logo, and giving up
// a game returns to the title menu. Play links itself in when the game world is built.
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/screen_flow.h"

namespace korvane {

ScreenLinks gScreenLinks = {LogoScreen, nullptr, TitleMenuScreen};

}  // namespace korvane
