// A game that polls (PeekMessage, and its own ticks on GetTickCount) on the desktop: every
// millisecond is its own while the screen changes or input comes, and once the screen has
// stood still a while its empty polls come in longer steps, so that a still title does not
// wake the desktop every few milliseconds. A timer the device has due, and input, end a
// step on time. Through the SDL backend on a virtual desktop clock.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "handheld/clock.h"
#include "handheld/gdi.h"
#include "sdl_device.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

struct Polls {
  std::vector<DWORD> empty;  // the clock at each poll that found nothing
  UINT message = 0;          // the message that ended them, if one did
  DWORD messageAt = 0;
};

// Polls as a game's loop does until the clock reaches `end` or, with `stopAtMessage`, a
// message comes.
Polls PollUntil(DWORD end, bool stopAtMessage = false) {
  Polls polls;
  MSG message{};
  for (DWORD now = GetTickCount(); static_cast<std::int32_t>(now - end) < 0; now = GetTickCount()) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
      if (!stopAtMessage || message.message == WM_PAINT) continue;
      polls.message = message.message;
      polls.messageAt = now;
      return polls;
    }
    polls.empty.push_back(now);
  }
  return polls;
}

DWORD LongestStep(const std::vector<DWORD>& times) {
  DWORD longest = 0;
  for (std::size_t i = 1; i < times.size(); ++i) longest = std::max(longest, times[i] - times[i - 1]);
  return longest;
}

TEST(StillScreen, APollingGamesStillScreenWaitsInStepsThatTimersAndInputEnd) {
  testing::TempDir data;
  SdlBackend& sdl = testing::StartSdlDevice(data.path());
  sdl.UseVirtualDesktopClock();
  HWND window = testing::CreateGameWindow(Procedure);
  ASSERT_NE(window, nullptr);
  SetFocus(window);
  HDC dc = GetDC(window);
  RECT area{0, 0, 240, 320};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &area, red);  // a new picture: the screen changes now
  DeleteObject(red);
  ReleaseDC(window, dc);

  const DWORD start = GetTickCount();
  Polls changing = PollUntil(start + 200);
  EXPECT_EQ(LongestStep(changing.empty), 1u) << "a changing screen's polls missed milliseconds";

  Polls still = PollUntil(start + 1500);
  const std::vector<DWORD> late(std::find_if(still.empty.begin(), still.empty.end(),
                                             [&](DWORD at) { return at >= start + 500; }),
                                still.empty.end());
  ASSERT_FALSE(late.empty());
  EXPECT_GT(LongestStep(late), 10u) << "a still screen's polls still came every millisecond";
  EXPECT_LE(LongestStep(late), 50u);
  EXPECT_LT(late.size(), 100u) << "polls of a still second";

  // A timer due in the middle of a step ends it on time.
  const DWORD set = GetTickCount();
  SetTimer(window, 1, 20, nullptr);
  Polls timed = PollUntil(set + 1000, true);
  EXPECT_EQ(timed.message, static_cast<UINT>(WM_TIMER));
  EXPECT_LE(timed.messageAt - set, 21u) << "the timer came late";
  KillTimer(window, 1);

  // Input ends a step, and the polls after it see every millisecond again.
  PollUntil(GetTickCount() + 200);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_LEFT;
  key.key.keysym.scancode = SDL_SCANCODE_LEFT;
  key.key.state = SDL_PRESSED;
  key.key.windowID = SDL_GetWindowID(sdl.Window());
  const DWORD pressed = GetTickCount();
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  Polls input = PollUntil(pressed + 1000, true);
  EXPECT_EQ(input.message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_LE(input.messageAt - pressed, 1u);
  Polls after = PollUntil(GetTickCount() + 100);
  EXPECT_EQ(LongestStep(after.empty), 1u) << "the polls after input missed milliseconds";

  Device::Stop();
}

}  // namespace
}  // namespace handheld
