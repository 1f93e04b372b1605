#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "handheld/clock.h"
#include "handheld/threads.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

using testing::HeadlessDeviceTest;

TEST_F(HeadlessDeviceTest, VirtualClockMovesOnlyWhenWaitingAndWrapsTheTickCount) {
  std::uint32_t start = device().TickCount();
  EXPECT_EQ(start, device().options().tickBase);
  EXPECT_EQ(device().TickCount(), start);
  backend().WaitUntil(backend().NowMs() + 25);
  EXPECT_EQ(device().TickCount(), start + 25);
}

TEST(HeadlessDevice, TickCountWrapsAt32Bits) {
  Options options;
  options.tickBase = 0xFFFFFFF0u;
  testing::HeadlessDevice handheld(options);
  handheld.backend().Advance(0x20);
  EXPECT_EQ(handheld.device().TickCount(), 0x10u);
}

TEST_F(HeadlessDeviceTest, WaitStopsAtScheduledInputAndTimeListenersHearTheClock) {
  std::vector<std::uint64_t> heard;
  device().AddTimeListener([&](std::uint64_t now) { heard.push_back(now); });
  InputEvent tap;
  tap.kind = InputEvent::Kind::StylusDown;
  backend().Schedule(40, tap);
  backend().WaitUntil(100);
  EXPECT_EQ(backend().NowMs(), 40u);
  std::vector<InputEvent> input;
  backend().PollInput(input);
  ASSERT_EQ(input.size(), 1u);
  EXPECT_EQ(heard, std::vector<std::uint64_t>{40});
}

TEST_F(HeadlessDeviceTest, LogLinesCarryTheDeviceClock) {
  backend().Advance(5);
  device().Log("sound", "play 3");
  auto lines = device().log().Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], std::to_string(device().options().tickBase + 5) + " sound play 3");
  EXPECT_EQ(device().log().Details("sound"), std::vector<std::string>{"play 3"});
}

// A thread of the game that never returns: it gives its first turn back, and once the
// device stops and lets it go, it sleeps for ever.
DWORD WINAPI NeverReturns(LPVOID) {
  Sleep(1);
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

// Rather than wait for it for ever with the window gone, the device gives it a grace
// period, then says so in one line and ends the process (run in a child process).
TEST(DeviceStopDeathTest, AThreadThatNeverReturnsEndsTheProcessAfterAGracePeriod) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::alarm(30);  // a device that waits for ever fails the test rather than hanging it
        Options options;
        options.threadGraceMs = 300;
        testing::HeadlessDevice handheld(options);
        CloseHandle(CreateThread(nullptr, 0, NeverReturns, nullptr, 0, nullptr));
        Device::Stop();
        std::fputs("the device stopped\n", stderr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(3),
      "^handheld: a thread of the game has not ended 0.3 s after the game closed; the process ends without it\n$");
}

}  // namespace
}  // namespace handheld
