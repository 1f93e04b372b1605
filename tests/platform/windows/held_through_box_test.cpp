// A key held while a desktop box is answered with it is still held when the box goes: the
// desktop hands it back to the game's window as a fresh press when the window has the focus
// again. The game must not take it as a new press (Start held on Korvane's pause question
// would ask it again at once, ten times a second); its release, and the next real press,
// reach the game. Through the SDL backend, with SDL's own events and a stand-in box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdl_device.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

constexpr UINT kAsk = WM_USER;

std::vector<std::string>* g_seen = nullptr;
SDL_Window* g_window = nullptr;

void PushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.windowID = SDL_GetWindowID(g_window);
  SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.windowID = SDL_GetWindowID(g_window);
  SDL_PushEvent(&event);
}

LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kAsk:
      g_seen->push_back("answer " + std::to_string(MessageBoxW(window, u"Do you want to exit game ?", u"PAUSE",
                                                               MB_OKCANCEL)));
      // The box is gone: the window gets the focus back and, with it, the Escape that
      // answered the box and is still held, as a fresh press. Then the player lets go of
      // Escape, presses it again, and closes the window.
      PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
      PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
      PushKey(SDL_KEYUP, SDLK_ESCAPE);
      PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
      PushKey(SDL_KEYUP, SDLK_ESCAPE);
      PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      g_seen->push_back(std::string(message == WM_KEYDOWN ? "down " : "up ") + std::to_string(wParam));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

TEST(HeldThroughABox, TheKeyThatAnsweredTheBoxIsNotPressedAgainWhenItGoes) {
  testing::TempDir data;
  // Escape answers the box.
  SdlBackend& sdl = testing::StartSdlDevice(data.path(), [](const SDL_MessageBoxData&) {
    return SdlBackend::BoxOutcome{SdlBackend::BoxOutcome::Kind::Button, IDCANCEL};
  });
  std::vector<std::string> seen;
  g_seen = &seen;
  g_window = sdl.Window();

  HWND window = testing::CreateGameWindow(GameProc);
  ASSERT_NE(window, nullptr);
  SetFocus(window);
  PostMessageW(window, kAsk, 0, 0);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  const std::string escape = std::to_string(VK_APP4);  // Start
  EXPECT_EQ(seen, (std::vector<std::string>{"answer " + std::to_string(IDCANCEL), "up " + escape, "down " + escape,
                                            "up " + escape}));
  g_seen = nullptr;
  Device::Stop();
}

}  // namespace
}  // namespace handheld
