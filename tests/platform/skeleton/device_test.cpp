#include <gtest/gtest.h>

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

}  // namespace
}  // namespace handheld
