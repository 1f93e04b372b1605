// Held keys on the desktop repeat at the handheld's pace, whatever the desktop's own
// repeat: through the SDL backend with SDL's own events, its repeats among them, on a
// virtual desktop clock, the game window sees the press, then repeats with the
// previous-state bit 500 ms after it and every 100 ms after that; Start (Escape) never
// repeats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "sdl_device.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

constexpr UINT_PTR kScriptTimer = 1;
// How often the script looks for what is due: not a divisor of the repeats' times, so that
// a repeat that waited for the script's next step would be seen to come late.
constexpr UINT kScriptStepMs = 13;

// What the desktop sends, at desktop milliseconds from the script's start: SDL's key events,
// with the desktop's own repeats (every 33 ms from 250 ms on, as a common desktop's are).
struct Push {
  std::uint64_t atMs;
  Uint32 type;
  SDL_Keycode key;
  Uint8 repeat;
};

std::vector<Push> Script() {
  std::vector<Push> script;
  auto hold = [&](SDL_Keycode key, std::uint64_t fromMs, std::uint64_t toMs) {
    script.push_back({fromMs, SDL_KEYDOWN, key, 0});
    for (std::uint64_t at = fromMs + 250; at < toMs; at += 33) script.push_back({at, SDL_KEYDOWN, key, 1});
    script.push_back({toMs, SDL_KEYUP, key, 0});
  };
  hold(SDLK_LEFT, 0, 950);
  hold(SDLK_ESCAPE, 1200, 2700);
  return script;
}

struct HeldKeysRun {
  SdlBackend* sdl = nullptr;
  std::vector<Push> script;
  std::size_t next = 0;
  std::uint64_t startMs = 0;
  std::uint64_t pressMs = 0;  // the last press the window saw, on the desktop's clock
  std::vector<std::string> seen;
};
HeldKeysRun* g_run = nullptr;

std::string KeyName(WPARAM key) { return key == VK_LEFT ? "left" : key == VK_APP4 ? "start" : std::to_string(key); }

// Pushes the script's events that are due; closes the window once it has run out.
void PushDue(HWND window) {
  HeldKeysRun& run = *g_run;
  const std::uint64_t elapsed = run.sdl->DesktopMs() - run.startMs;
  for (; run.next < run.script.size() && run.script[run.next].atMs <= elapsed; ++run.next) {
    const Push& push = run.script[run.next];
    SDL_Event event{};
    event.type = push.type;
    event.key.state = push.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = push.repeat;
    event.key.keysym.sym = push.key;
    event.key.windowID = SDL_GetWindowID(run.sdl->Window());
    SDL_PushEvent(&event);
  }
  if (run.next == run.script.size() && elapsed > run.script.back().atMs + 200) {
    KillTimer(window, kScriptTimer);
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
}

LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HeldKeysRun& run = *g_run;
  switch (message) {
    case WM_TIMER:
      PushDue(window);
      return 0;
    case WM_KEYDOWN: {
      const bool repeat = (lParam & (1 << 30)) != 0;  // the key was down already
      const std::uint64_t now = run.sdl->DesktopMs();
      if (!repeat) run.pressMs = now;
      run.seen.push_back((repeat ? "repeat " : "down ") + KeyName(wParam) + " +" + std::to_string(now - run.pressMs));
      return 0;
    }
    case WM_KEYUP:
      run.seen.push_back("up " + KeyName(wParam));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

TEST(SdlKeyRepeat, HeldKeysRepeatAtTheHandheldsPaceAndTheDesktopsOwnRepeatsNeverReachTheGame) {
  testing::TempDir data;
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto backend = std::make_unique<SdlBackend>("test");
  HeldKeysRun run;
  run.sdl = backend.get();
  run.script = Script();
  backend->UseVirtualDesktopClock();
  Options options;
  options.gameName = "test";
  options.dataDir = data.path().string();
  Device::Start(options, std::move(backend));
  g_run = &run;

  HWND window = testing::CreateGameWindow(GameProc);
  ASSERT_NE(window, nullptr);
  SetFocus(window);
  run.startMs = run.sdl->DesktopMs();
  SetTimer(window, kScriptTimer, kScriptStepMs, nullptr);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  EXPECT_EQ(run.seen, (std::vector<std::string>{"down left +0", "repeat left +500", "repeat left +600",
                                                "repeat left +700", "repeat left +800", "repeat left +900",
                                                "up left", "down start +0", "up start"}));
  g_run = nullptr;
  Device::Stop();
}

}  // namespace
}  // namespace handheld
