/*
 * Builds the SDL window backend and returns it as a plain Backend.
 */
#include "sdl/desktop_backend.h"

#include "sdl/sdl_backend.h"

namespace handheld {

std::unique_ptr<Backend> MakeDesktopBackend(const std::string& title, bool fullscreen) {
  return std::make_unique<SdlBackend>(title, fullscreen);
}

}  // namespace handheld
