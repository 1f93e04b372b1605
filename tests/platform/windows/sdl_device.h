// A device on the SDL backend for tests that drive it with SDL's own events: SDL's
// offscreen driver (unless the run names another), a data folder of the test's, and a game
// window to receive what the device hands on.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/device.h"
#include "handheld/window.h"
#include "sdl/sdl_backend.h"

namespace handheld::testing {

// Starts the device; the backend stays the device's until Device::Stop.
inline SdlBackend& StartSdlDevice(const std::filesystem::path& dataDir) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Options options;
  options.gameName = "test";
  options.dataDir = dataDir.string();
  auto backend = std::make_unique<SdlBackend>("test");
  SdlBackend& sdl = *backend;
  Device::Start(options, std::move(backend));
  return sdl;
}

// A visible top-level window of the class "Game", whose procedure is `procedure`.
inline HWND CreateGameWindow(WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.lpszClassName = u"Game";
  RegisterClassW(&windowClass);
  return CreateWindowExW(0, u"Game", u"Game", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace handheld::testing
