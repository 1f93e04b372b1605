// The desktop backend and its sound as the program entry and the real-time tests see them:
// declared without SDL's headers, so that only the backend's own files compile against SDL.
#pragma once

#include <memory>
#include <string>

#include "core/backend.h"

namespace handheld {

// Opens the desktop's audio device and starts pulling from `render` at once; null (with the
// reason in `whyNot`) when no device can be opened.
std::unique_ptr<AudioOutput> OpenDesktopAudioOutput(RenderFunction render, std::string& whyNot);

// A window titled `title` (full screen when asked); throws std::runtime_error when the
// desktop has no display to open it on.
std::unique_ptr<Backend> MakeDesktopBackend(const std::string& title, bool fullscreen);

}  // namespace handheld
