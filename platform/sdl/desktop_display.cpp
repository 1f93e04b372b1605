/*
 * Turns the display variables into a driver list for SDL and a failure sentence. The sentence is
 * filled in even when there are drivers to try, because only the caller learns whether one opens.
 */
#include "sdl/desktop_display.h"

#include <SDL.h>

namespace handheld {

namespace {

constexpr const char* kNoDisplayNamed = "there is no display to show the game on; set DISPLAY or WAYLAND_DISPLAY";

std::string Environment(const char* name) {
  const char* value = SDL_getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

DesktopDisplay ChooseDesktopDisplay() {
  const std::string x11 = Environment("DISPLAY");
  const std::string wayland = Environment("WAYLAND_DISPLAY");
  DesktopDisplay display;
  if (x11.empty() && wayland.empty()) {
    display.failure = kNoDisplayNamed;
    return display;
  }
  std::string named;
  std::string why;
  if (!x11.empty()) {
    display.drivers = "x11";
    named = "DISPLAY=" + x11;
  }
  if (!wayland.empty()) {
    // With both set this reads like "DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0".
    named += (named.empty() ? "" : " or ") + ("WAYLAND_DISPLAY=" + wayland);
    // Wayland's library looks for a display named by a relative name in XDG_RUNTIME_DIR
    // only; without it, it cannot be reached.
    if (wayland.front() == '/' || !Environment("XDG_RUNTIME_DIR").empty()) {
      display.drivers += display.drivers.empty() ? "wayland" : ",wayland";
    } else {
      // Wayland is left out of the drivers but stays in the message; x11, if named, is still
      // tried.
      why = ", as XDG_RUNTIME_DIR is not set";
    }
  }
  display.failure = "no display could be opened at " + named + why;
  return display;
}

}  // namespace handheld
