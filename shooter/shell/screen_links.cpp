// The screens the shell leads to. Until the opening screens and play arrive, the program
// starts on the showcase screen, and the Start key asks nothing.
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/showcase_screen.h"

namespace korvane {

ScreenLinks gScreenLinks = {ShowcaseScreen, nullptr, ShowcaseScreen};

}  // namespace korvane
