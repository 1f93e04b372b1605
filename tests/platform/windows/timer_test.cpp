#include <gtest/gtest.h>

#include "window_fixture.h"

namespace handheld::testing {
namespace {

// Takes every WM_TIMER that is waiting now; returns how many there were.
int TakeTimers() {
  int count = 0;
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) ++count;
  return count;
}

TEST_F(WindowTest, LateTicksAreLostAndTheTimerStaysOnItsGrid) {
  HWND window = CreateMain(0);
  SetTimer(window, 1, 10, nullptr);
  backend().Advance(55);  // five periods passed unseen
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_TIMER);
  // One tick for the five; the failed poll waits a millisecond (56), the next comes at 60.
  EXPECT_EQ(TakeTimers(), 0);
  backend().Advance(60 - backend().NowMs());
  EXPECT_EQ(TakeTimers(), 1);
}

TEST_F(WindowTest, SettingALiveTimerAgainRestartsItAndDropsItsWaitingTick) {
  HWND window = CreateMain(0);
  EXPECT_EQ(SetTimer(window, 555, 500, nullptr), 555u);
  backend().Advance(600);  // a tick waits
  EXPECT_EQ(SetTimer(window, 555, 500, nullptr), 555u);
  EXPECT_EQ(TakeTimers(), 0);
  backend().Advance(1099 - backend().NowMs());
  EXPECT_EQ(TakeTimers(), 0);
  backend().Advance(1);
  EXPECT_EQ(TakeTimers(), 1);
}

int g_procedureCalls = 0;
UINT_PTR g_procedureId = 0;
void CALLBACK CountTick(HWND, UINT message, UINT_PTR id, DWORD) {
  if (message == WM_TIMER) ++g_procedureCalls;
  g_procedureId = id;
}
void CALLBACK OtherProcedure(HWND, UINT, UINT_PTR, DWORD) { ADD_FAILURE() << "a forged timer procedure ran"; }

TEST_F(WindowTest, DispatchCallsOnlyTheProcedureOfALiveTimer) {
  g_procedureCalls = 0;
  HWND window = CreateMain(0);
  SetTimer(window, 1, 10, CountTick);
  MSG message;
  ASSERT_EQ(GetMessageW(&message, nullptr, 0, 0), 1);
  ASSERT_EQ(message.message, WM_TIMER);
  EXPECT_EQ(message.lParam, reinterpret_cast<LPARAM>(&CountTick));
  received.clear();
  DispatchMessageW(&message);
  EXPECT_EQ(g_procedureCalls, 1);
  EXPECT_EQ(g_procedureId, 1u);
  EXPECT_TRUE(received.empty());  // the window procedure did not see it

  MSG forged = message;
  forged.lParam = reinterpret_cast<LPARAM>(&OtherProcedure);
  DispatchMessageW(&forged);
  KillTimer(window, 1);
  DispatchMessageW(&message);  // taken before the kill: the timer is gone now
  EXPECT_EQ(g_procedureCalls, 1);
}

TEST_F(WindowTest, ThreadTimersGetTheirOwnIdsAndDieWithKillTimer) {
  UINT_PTR a = SetTimer(nullptr, 0, 20, CountTick);
  UINT_PTR b = SetTimer(nullptr, 0, 20, CountTick);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(SetTimer(nullptr, a, 40, CountTick), a);  // a live one is reused
  EXPECT_TRUE(KillTimer(nullptr, b));
  EXPECT_FALSE(KillTimer(nullptr, b));
  MSG message;
  ASSERT_EQ(GetMessageW(&message, nullptr, 0, 0), 1);
  EXPECT_EQ(message.hwnd, nullptr);
  EXPECT_EQ(message.wParam, a);
  EXPECT_EQ(backend().NowMs(), 40u);
}

TEST(TickCount, WrapsAt32BitsWhileTimersAndPolledTicksGoOn) {
  Options options;
  options.tickBase = 0xFFFFFF00u;
  HeadlessDevice handheld(options);
  // A loop as the shooter polls it: a tick whenever 60 ms have passed, unsigned difference.
  DWORD last = GetTickCount();
  int ticks = 0;
  MSG message;
  while (handheld.backend().NowMs() < 600) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) continue;
    if (GetTickCount() - last >= 60) {
      last = GetTickCount();
      ++ticks;
    }
  }
  EXPECT_LT(GetTickCount(), 0x1000u);  // wrapped
  EXPECT_EQ(ticks, 10);
}

}  // namespace
}  // namespace handheld::testing

namespace handheld::testing {
namespace {

TEST_F(WindowTest, AHeadlessWallClockStartsOnAFixedDateAndMovesWithTheVirtualClock) {
  backend().Advance(61500);
  SYSTEMTIME time{};
  GetSystemTime(&time);
  EXPECT_EQ(std::make_tuple(time.wYear, time.wMonth, time.wDay, time.wDayOfWeek),
            std::make_tuple(WORD{2026}, WORD{1}, WORD{1}, WORD{4}));
  EXPECT_EQ(std::make_tuple(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds),
            std::make_tuple(WORD{0}, WORD{1}, WORD{1}, WORD{500}));
}

}  // namespace
}  // namespace handheld::testing
