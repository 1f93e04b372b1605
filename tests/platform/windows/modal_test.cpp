/*
 * Checks what a message box or a dialog's own modal loop lets through while it blocks its caller.
 * Answers, input and closes are queued or scheduled on the fixture's backend before the blocking
 * call, because nothing after that call runs until it returns. A handler installed by the test
 * sees the messages dispatched meanwhile, and can open a second box or loop inside the first.
 * Afterwards the tests look at the result, the recorded messages and what is still queued.
 */
#include <gtest/gtest.h>

#include "core/windows/window_manager.h"
#include "window_fixture.h"

namespace handheld::testing {
namespace {

using Kind = InputEvent::Kind;

TEST_F(WindowTest, MessageBoxTakesTheQueuedAnswerFittedToItsButtons) {
  HWND window = CreateMain();
  struct Case {
    int queued;  // 0: none
    UINT type;
    int expected;
  };
  const Case cases[] = {
      {0, MB_OK, IDOK},           {0, MB_YESNO, IDYES},           {IDCANCEL, MB_OKCANCEL, IDCANCEL},
      {IDNO, MB_OKCANCEL, IDCANCEL}, {IDYES, MB_OKCANCEL, IDOK},  {IDOK, MB_YESNO, IDYES},
      {IDCANCEL, MB_OK, IDOK},
  };
  for (const Case& c : cases) {
    // With 0 nothing is queued and the box takes its first button. An answer the box has no button
    // for is mapped to one it has, as IDNO to IDCANCEL for MB_OKCANCEL.
    if (c.queued != 0) backend().QueueAnswer(c.queued);
    EXPECT_EQ(MessageBoxW(window, u"Do you want to exit game ?", u"PAUSE", c.type), c.expected)
        << "type " << c.type << " answer " << c.queued;
  }
  MessageBoxW(window, u"Fatal Error", nullptr, MB_OK);
  // Each box is one line of the log, whatever its text holds.
  MessageBoxW(window, u"Line one\nsaid \"two\"\\\t\r\x01", u"Two\nlines", MB_OK);
  auto boxes = device().log().Details("msgbox");
  ASSERT_EQ(boxes.size(), std::size(cases) + 2);
  // Index 2 is the third case, IDCANCEL on MB_OKCANCEL; the answers are logged in the same order.
  EXPECT_EQ(boxes[2], "\"PAUSE\" \"Do you want to exit game ?\" okcancel");
  EXPECT_EQ(boxes[boxes.size() - 2], "\"Error\" \"Fatal Error\" ok");
  EXPECT_EQ(boxes.back(), R"("Two\nlines" "Line one\nsaid \"two\"\\\t\r\x01" ok)");
  EXPECT_EQ(device().log().Details("answer")[2], "cancel");
}

TEST_F(WindowTest, WhileTheBoxIsUpTimersAndPaintsAreDispatchedAndInputIsNot) {
  HWND window = CreateMain();
  SetTimer(window, 10, 100, nullptr);
  DispatchAll();  // the first paint
  backend().ScheduleAnswer(backend().NowMs() + 550, IDCANCEL);
  backend().Schedule(backend().NowMs() + 200, Input(Kind::StylusDown, 3, 3));
  // Starts as the window, so the null expected below can only have been seen by the handler during
  // a tick.
  HWND foregroundInside = window;
  handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_TIMER) {
      foregroundInside = GetForegroundWindow();
      // Each tick asks for one paint. The 100 ms timer fits five ticks into the 550 ms before the
      // answer, hence five of each.
      if (w == 10) InvalidateRect(h, nullptr, FALSE);
    }
    return DefWindowProcW(h, m, w, l);
  };
  received.clear();
  EXPECT_EQ(MessageBoxW(window, u"Do you want to exit game ?", u"PAUSE", MB_OKCANCEL), IDCANCEL);
  std::vector<UINT> during = Messages();
  ASSERT_FALSE(during.empty());
  EXPECT_EQ(during.front(), WM_KILLFOCUS);
  EXPECT_EQ(during.back(), WM_SETFOCUS);
  EXPECT_EQ(std::count(during.begin(), during.end(), WM_TIMER), 5);
  EXPECT_EQ(std::count(during.begin(), during.end(), WM_PAINT), 5);
  EXPECT_EQ(std::count(during.begin(), during.end(), WM_LBUTTONDOWN), 0);
  EXPECT_EQ(foregroundInside, nullptr);
  EXPECT_EQ(GetForegroundWindow(), window);
}

TEST_F(WindowTest, ACloseDismissesEveryBoxInItsWayThenReachesTheWindow) {
  HWND window = CreateMain();
  SetTimer(window, 1, 100, nullptr);
  DispatchAll();
  // Nobody ever answers: only the close can end the boxes.
  backend().ScheduleAnswer(1000000, IDOK);
  backend().Schedule(backend().NowMs() + 250, Input(Kind::Close));
  int inner = 0;
  int after = 0;
  handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // inner goes from 0 to -1 to 1. Ticks go on while the loop runs, such as the one at 200 ms,
    // and must not start another loop.
    if (m == WM_TIMER && inner == 0) {
      // A dialog of the game's own inside the box; it ignores the close itself.
      inner = -1;
      bool ended = false;
      // The first callback tells the loop whether it is over; the second is how the close ends it,
      // as nothing else here sets ended.
      device().windows().RunModalLoop(h, [&] { return ended; }, [&] { ended = true; });
      inner = 1;
    }
    return DefWindowProcW(h, m, w, l);
  };
  std::uint64_t start = backend().NowMs();
  EXPECT_EQ(MessageBoxW(window, u"Do you want to exit game ?", u"PAUSE", MB_OKCANCEL), IDCANCEL);
  // A box the game opens on its way out is dismissed at once.
  after = MessageBoxW(window, u"Save first?", u"PAUSE", MB_YESNO);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(after, IDNO);
  EXPECT_EQ(backend().NowMs() - start, 250u);
  EXPECT_FALSE(backend().MessageBoxOpen());
  EXPECT_EQ(Take().message, WM_CLOSE);
}

TEST_F(WindowTest, ABoxAskedForInsideAnotherTakesItsFirstButtonAtOnce) {
  HWND window = CreateMain();
  SetTimer(window, 1, 100, nullptr);
  backend().ScheduleAnswer(500, IDNO);
  int inner = 0;
  handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // The first tick opens this box before the answer is due at 500. It returns without using up
    // that answer, which the outer box still gets.
    if (m == WM_TIMER && inner == 0) inner = MessageBoxW(h, u"stop", u"aa", MB_OKCANCEL);
    return DefWindowProcW(h, m, w, l);
  };
  EXPECT_EQ(MessageBoxW(window, u"question", u"q", MB_YESNO), IDNO);
  EXPECT_EQ(inner, IDOK);
}

TEST_F(WindowTest, AModalLoopGivesInputToItsHandlerAndKeepsAQuitForLater) {
  HWND window = CreateMain();
  WindowManager& windows = device().windows();
  std::vector<Kind> taken;
  bool finished = false;
  int id = windows.PushInputHandler([&](const InputEvent& input) {
    if (input.kind == Kind::KeyDown) return false;  // not for the dialog: dropped
    taken.push_back(input.kind);
    finished = input.kind == Kind::StylusUp;
    return true;
  });
  Feed(Input(Kind::StylusDown, 1, 1));
  Feed(Input(Kind::KeyDown, 0, 0, 'A'));
  backend().Schedule(50, Input(Kind::StylusUp, 1, 1));
  // Waiting before the loop starts, the quit must neither end the loop nor be lost in it.
  PostQuitMessage(2);
  received.clear();
  windows.RunModalLoop(window, [&] { return finished; }, [&] { finished = true; });
  windows.RemoveInputHandler(id);
  EXPECT_EQ(taken, (std::vector<Kind>{Kind::StylusDown, Kind::StylusUp}));
  EXPECT_EQ(Messages({WM_PAINT}), (std::vector<UINT>{WM_KILLFOCUS, WM_SETFOCUS}));
  MSG message = Take();
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 2u);
}

}  // namespace
}  // namespace handheld::testing
