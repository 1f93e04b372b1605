/*
 * Checks the order in which waiting messages are handed out and what waiting costs on the
 * fixture's clock. Each test creates one or more windows, lets posted messages, input, paints,
 * timers or a quit pile up, then takes them one at a time. The clock is moved by the tests and by
 * the waiting itself, not by real time, so exact milliseconds can be compared.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace handheld::testing {
namespace {

using Kind = InputEvent::Kind;

TEST_F(WindowTest, QueueOrderIsPostedAndInputThenQuitThenPaintThenTimer) {
  HWND window = CreateMain();  // visible: the whole window waits to be painted
  ASSERT_NE(window, nullptr);
  SetTimer(window, 7, 10, nullptr);
  backend().Advance(25);  // the timer is due, the paint waits
  PostMessageW(window, WM_USER + 1, 0, 0);
  Feed(Input(Kind::StylusDown, 5, 6));
  // The quit is asked for last, yet it comes out ahead of the paint and the timer that were
  // already waiting.
  PostQuitMessage(4);

  EXPECT_EQ(Take().message, WM_USER + 1u);
  EXPECT_EQ(Take().message, WM_LBUTTONDOWN);
  MSG quit = Take();
  EXPECT_EQ(quit.message, WM_QUIT);
  EXPECT_EQ(quit.wParam, 4u);

  // A paint is made again and again until the window is validated.
  EXPECT_EQ(Take().message, WM_PAINT);
  MSG paint = Take();
  ASSERT_EQ(paint.message, WM_PAINT);
  DispatchMessageW(&paint);  // the default procedure validates
  MSG timer = Take();
  EXPECT_EQ(timer.message, WM_TIMER);
  EXPECT_EQ(timer.wParam, 7u);

  MSG none;
  EXPECT_FALSE(PeekMessageW(&none, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowTest, PaintAndTimerWaitUntilTheQueueIsOtherwiseEmpty) {
  HWND window = CreateMain();
  SetTimer(window, 1, 10, nullptr);
  backend().Advance(10);
  // Each posted message dispatched posts another: paint and timer wait behind them.
  int chain = 3;
  handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // From 3 the countdown goes 2, 1, 0, so the handler posts twice; with the message posted
    // below, three WM_USER arrive before the paint.
    if (m == WM_USER && --chain > 0) PostMessageW(h, WM_USER, 0, 0);
    return DefWindowProcW(h, m, w, l);
  };
  PostMessageW(window, WM_USER, 0, 0);
  received.clear();
  for (int i = 0; i < 5; ++i) {
    MSG message = Take();
    DispatchMessageW(&message);
  }
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_USER, WM_USER, WM_USER, WM_PAINT, WM_TIMER}));
}

TEST_F(WindowTest, PollingWithNothingWaitingCostsOneMillisecondAndGetMessageSleepsToTheNextTimer) {
  HWND window = CreateMain(0);  // hidden: nothing to paint
  MSG message;
  std::uint64_t before = backend().NowMs();
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(backend().NowMs(), before + 1);

  SetTimer(window, 3, 250, nullptr);
  // Read after SetTimer with no polling in between, since an empty poll would add a millisecond
  // and spoil the 250.
  std::uint64_t set = backend().NowMs();
  ASSERT_EQ(GetMessageW(&message, nullptr, 0, 0), 1);
  EXPECT_EQ(message.message, WM_TIMER);
  EXPECT_EQ(backend().NowMs(), set + 250);

  PostQuitMessage(9);
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), 0);
  EXPECT_EQ(message.wParam, 9u);
}

TEST_F(WindowTest, FiltersPickMessagesOfOneWindowOrRangeButNeverHoldBackQuit) {
  HWND first = CreateMain(0);
  HWND second = CreateMain(0);
  PostMessageW(first, WM_USER + 1, 0, 0);
  PostMessageW(second, WM_USER + 2, 0, 0);
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, second, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_USER + 2u);
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_USER + 1, WM_USER + 1, PM_NOREMOVE));
  EXPECT_EQ(message.hwnd, first);
  PostQuitMessage(0);
  // Neither the window nor the range fits a quit, which comes through all the same; the message
  // still waiting for the first window does not.
  ASSERT_TRUE(PeekMessageW(&message, second, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(Take().message, WM_USER + 1u);  // PM_NOREMOVE left it
}

}  // namespace
}  // namespace handheld::testing
