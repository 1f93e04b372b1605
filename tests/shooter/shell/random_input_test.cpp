// Ten virtual minutes of random taps, drags and keys over the screens around play,
// headless under the sanitizers: nothing may crash, hang or write out of bounds. When a
// press happens to choose "exit", the program ends and starts again on a new device.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "handheld/clock.h"
#include "handheld/window.h"
#include "shell_fixture.h"
#include "shooter/shell/closing_screens.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/screen_flow.h"

namespace korvane {
namespace {

using handheld::InputEvent;

class RandomInputTest : public testing::ShellTest {
 protected:
  void Schedule(std::uint64_t atMs, InputEvent::Kind kind, int x = 0, int y = 0, std::uint32_t key = 0) {
    InputEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.key = key;
    backend().Schedule(atMs, event);
  }

  // Random input every 40 to 400 ms from `startMs` to `endMs`.
  void ScheduleRandomInput(std::mt19937& random, std::uint64_t startMs, std::uint64_t endMs) {
    const std::uint32_t keys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_APP1, VK_APP2, VK_APP4};
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
    for (std::uint64_t t = startMs; t < endMs; t += 40 + static_cast<std::uint64_t>(pick(360))) {
      const int x = pick(260) - 10, y = pick(340) - 10;  // a few just outside the screen
      const std::uint64_t hold = 20 + static_cast<std::uint64_t>(pick(600));
      switch (pick(3)) {
        case 0:
          Schedule(t, InputEvent::Kind::StylusDown, x, y);
          Schedule(t + hold, InputEvent::Kind::StylusUp, x, y);
          break;
        case 1:
          Schedule(t, InputEvent::Kind::StylusDown, x, y);
          for (int step = 1; step <= 4; ++step) {
            Schedule(t + hold * static_cast<std::uint64_t>(step) / 5, InputEvent::Kind::StylusMove, x + 9 * step,
                     y - 7 * step);
          }
          Schedule(t + hold, InputEvent::Kind::StylusUp, x + 40, y - 30);
          break;
        default: {
          const std::uint32_t key = keys[pick(7)];
          Schedule(t, InputEvent::Kind::KeyDown, 0, 0, key);
          Schedule(t + hold, InputEvent::Kind::KeyUp, 0, 0, key);
          break;
        }
      }
    }
  }
};

TEST_F(RandomInputTest, TenVirtualMinutesOfTapsDragsAndKeys) {
  constexpr std::uint64_t kTotalMs = 10 * 60 * 1000;
  std::mt19937 random(20011);
  std::uint64_t played = 0;
  int runs = 0;
  while (played < kTotalMs) {
    if (runs > 0) RestartDevice();
    gScreenLinks = {LogoScreen, nullptr, TitleMenuScreen, HallOfFameScreen, BriefingScreen, EndingScreen};
    const std::uint64_t length = kTotalMs - played;
    ScheduleRandomInput(random, 0, length);
    const DWORD start = GetTickCount();
    EXPECT_EQ(RunUntil(length), 0);
    played += GetTickCount() - start + 1;
    ++runs;
  }
  RecordProperty("runs", runs);
}

}  // namespace
}  // namespace korvane
