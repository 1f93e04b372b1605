#include "core/windows/single_instance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/windows/window_manager.h"
#include "handheld/window.h"
#include "support/runtime_folder.h"
#include "support/headless_device.h"

namespace handheld::testing {
namespace {

// Waits, on real time because another thread delivers it, until `done` holds.
template <typename Condition>
bool Eventually(Condition done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(SingleInstance, ASecondStartFindsTheFirstAndAsksItToComeForward) {
  ScopedRuntimeFolder runtime;
  std::atomic<int> raised{0};
  {
    SingleInstance first("game\n/data/a", [&] { ++raised; });
    SingleInstance second("game\n/data/a", [] {});
    SingleInstance elsewhere("game\n/data/b", [] {});
    EXPECT_FALSE(first.AnotherIsRunning());
    EXPECT_TRUE(second.AnotherIsRunning());
    EXPECT_FALSE(elsewhere.AnotherIsRunning());
    EXPECT_TRUE(second.AskOtherToRaise());
    EXPECT_TRUE(Eventually([&] { return raised == 1; }));
  }
  // With the first gone, the next start is the only one.
  SingleInstance later("game\n/data/a", [] {});
  EXPECT_FALSE(later.AnotherIsRunning());
  EXPECT_FALSE(later.AskOtherToRaise());
}

TEST(SingleInstance, FindWindowStandsForTheRunningCopyAndARaiseReachesIt) {
  ScopedRuntimeFolder runtime;
  std::atomic<int> raised{0};
  SingleInstance running("demo\n/data", [&] { ++raised; });
  {
    HeadlessDevice second;
    second.device().windows().StartSingleInstance("demo\n/data");
    HWND found = FindWindowW(u"Demo", u"Demo");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(found) | 1)));
    EXPECT_TRUE(Eventually([&] { return raised == 1; }));
  }
  // The other way round: this device is the running copy and is asked to come forward.
  HeadlessDevice first;
  first.device().windows().StartSingleInstance("demo\n/other");
  EXPECT_EQ(FindWindowW(u"Demo", u"Demo"), nullptr);
  SingleInstance third("demo\n/other", [] {});
  ASSERT_TRUE(third.AskOtherToRaise());
  MSG message;
  EXPECT_TRUE(Eventually([&] {
    PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    return first.backend().RaiseCount() == 1;
  }));
  EXPECT_EQ(first.device().log().Details("window"), std::vector<std::string>{"raise"});
}

}  // namespace
}  // namespace handheld::testing
