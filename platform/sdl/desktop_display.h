// Which desktop the game's window goes to, from the environment: the display DISPLAY names
// (X11) and the one WAYLAND_DISPLAY names (Wayland). SDL is asked to try only those, so that
// one that cannot be opened prints nothing of its own (Wayland's library complains about
// XDG_RUNTIME_DIR on standard error) and the player reads one line of ours, naming the
// display that could not be opened.
#pragma once

#include <string>

namespace handheld {

struct DesktopDisplay {
  // SDL's video drivers to try, in SDL's order (x11, then wayland), for its
  // SDL_HINT_VIDEODRIVER; empty when none of the displays named can be tried.
  std::string drivers;
  // What to tell the player when none of them opens, or when nothing names a display.
  std::string failure;
};

// From DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR (unset and empty are alike).
DesktopDisplay ChooseDesktopDisplay();

}  // namespace handheld
