/*
 * Pins down what a game may count on from its windows: the order of messages at creation, closing,
 * painting and focus changes, the default geometry, and when drawn pixels reach the display. The
 * tests act through the Windows calls and compare the fixture's log, a trace of their own or
 * pixels with exact values. Creating a window sends messages itself, so tests interested in later
 * ones clear the log first. Where a handler is installed, it must still pass on what it does not
 * answer, because closing and destruction rely on the default procedure.
 */
#include <gtest/gtest.h>

#include "core/windows/window_manager.h"
#include "handheld/gdi.h"
#include "window_fixture.h"

namespace handheld::testing {
namespace {

TEST_F(WindowTest, CreateSendsCreateThenFocusAndPlacesTheWindowInTheWorkArea) {
  const CREATESTRUCTW* seen = nullptr;
  CREATESTRUCTW copy{};
  handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_CREATE) {
      seen = reinterpret_cast<const CREATESTRUCTW*>(l);
      // The structure is only lent for the length of WM_CREATE, so its fields are copied here and
      // checked once creation has returned.
      copy = *seen;
      RECT rect{};
      EXPECT_TRUE(GetWindowRect(h, &rect));  // geometry is known inside WM_CREATE
    }
    return DefWindowProcW(h, m, w, l);
  };
  int marker = 0;
  // The class was registered as "TestWindow"; the lower-case name checks that case does not matter
  // in the lookup.
  HWND window = CreateWindowExW(0, u"testwindow", u"Title", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, nullptr, &marker);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_CREATE, WM_SETFOCUS}));
  EXPECT_EQ(copy.lpCreateParams, &marker);
  EXPECT_EQ(copy.x, 0);
  // The work area starts 26 rows down the 320-row screen, which leaves 320 - 26 = 294 rows for the
  // window.
  EXPECT_EQ(copy.y, 26);
  EXPECT_EQ(copy.cx, 240);
  EXPECT_EQ(copy.cy, 294);
  EXPECT_EQ(GetFocus(), window);
  EXPECT_EQ(GetForegroundWindow(), window);

  // The games' own placement: "right and bottom less 26" keeps the work area, the golf
  // game covers the whole screen.
  RECT rect{};
  ASSERT_TRUE(GetWindowRect(window, &rect));
  // MoveWindow takes a width and a height, not a right and bottom edge: 320 - 26 gives a height of
  // 294, which from a top of 26 ends at 320 again.
  MoveWindow(window, rect.left, rect.top, rect.right, rect.bottom - 26, FALSE);
  ASSERT_TRUE(GetWindowRect(window, &rect));
  EXPECT_EQ(rect.bottom, 320);
  EXPECT_EQ(backend().AreaWidth(), 240);
  EXPECT_EQ(backend().AreaHeight(), 294);
  MoveWindow(window, 0, 0, 240, 320, FALSE);
  RECT client{};
  ASSERT_TRUE(GetClientRect(window, &client));
  EXPECT_EQ(client.right, 240);
  EXPECT_EQ(client.bottom, 320);
  EXPECT_EQ(backend().AreaHeight(), 320);
}

TEST_F(WindowTest, CreateFailsWhenTheWindowIsGoneAfterCreate) {
  struct Case {
    const char* name;
    std::function<LRESULT(HWND)> onCreate;
  };
  const Case cases[] = {
      {"closed during WM_CREATE", [](HWND h) { return SendMessageW(h, WM_CLOSE, 0, 0); }},
      {"WM_CREATE returned -1", [](HWND) { return LRESULT{-1}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    received.clear();
    handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_CREATE) return c.onCreate(h);
      return DefWindowProcW(h, m, w, l);
    };
    EXPECT_EQ(CreateMain(), nullptr);
    // WM_CLOSE is left out because just the first case sends it; what remains must be the same for
    // both.
    EXPECT_EQ(Messages({WM_CLOSE}), (std::vector<UINT>{WM_CREATE, WM_DESTROY}));
    // Creation returned null, so the handle logged with WM_CREATE is the only one left to ask
    // about.
    EXPECT_FALSE(IsWindow(received.front().window));
    EXPECT_EQ(FindWindowW(u"TestWindow", nullptr), nullptr);
  }
  EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WindowTest, CloseDestroysTheWindowItsTimersAndItsWaitingMessages) {
  handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(h, m, w, l);
  };
  HWND window = CreateMain();
  HWND other = CreateMain(0, u"Other");
  SetTimer(window, 1, 10, nullptr);
  PostMessageW(window, WM_USER, 0, 0);
  PostMessageW(window, WM_CLOSE, 0, 0);
  PostMessageW(other, WM_USER + 1, 0, 0);
  received.clear();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  // The timer never ticks, as its window is gone before it is due. The quit posted in WM_DESTROY
  // waits behind messages already queued, so the other window still gets WM_USER + 1 before
  // GetMessageW returns 0 and ends the loop.
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_USER, WM_CLOSE, WM_DESTROY, WM_USER + 1}));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(KillTimer(window, 1));
  EXPECT_EQ(FindWindowW(nullptr, u"Test"), nullptr);
  EXPECT_EQ(FindWindowW(u"TESTWINDOW", u"other"), other);
  // With the first window destroyed, the role of main window passes to the one that is left.
  EXPECT_EQ(device().windows().MainWindow(), other);
}

TEST_F(WindowTest, UpdateWindowPaintsAtOnceAndNestsInsideOtherPaints) {
  std::vector<std::string> trace;
  // Counts paints begun and is never lowered, so only the first one starts another; each paint
  // keeps its own number in `level` for its closing entry.
  int depth = 0;
  handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_LBUTTONDOWN) {
      trace.push_back("tap");
      InvalidateRect(h, nullptr, FALSE);
      UpdateWindow(h);
      trace.push_back("tap done");
      return 0;
    }
    if (m == WM_PAINT) {
      int level = ++depth;
      trace.push_back("paint " + std::to_string(level));
      // Validated before the scene change below, so that the nested paint answers only the new
      // invalidation. If nothing validated the window, the last UpdateWindow of the test would
      // find something to paint.
      ValidateRect(h, nullptr);
      // The first paint changes scene: a new paint runs before this one ends.
      if (level == 1) {
        InvalidateRect(h, nullptr, FALSE);
        UpdateWindow(h);
      }
      trace.push_back("paint " + std::to_string(level) + " done");
      return 0;
    }
    return DefWindowProcW(h, m, w, l);
  };
  HWND window = CreateMain(0);  // hidden, and still painted
  // Sent rather than posted: the handler, with both paints inside it, has finished when this
  // returns, and no message loop is needed.
  SendMessageW(window, WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(trace, (std::vector<std::string>{"tap", "paint 1", "paint 2", "paint 2 done", "paint 1 done", "tap done"}));
  trace.clear();
  UpdateWindow(window);  // nothing to repaint: no message
  EXPECT_TRUE(trace.empty());
}

TEST_F(WindowTest, BeginPaintGivesTheInvalidatedRectangleAndValidatesIt) {
  PAINTSTRUCT paint{};
  int paints = 0;
  handler = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_PAINT) {
      ++paints;
      BeginPaint(h, &paint);
      EndPaint(h, &paint);
      return 0;
    }
    return DefWindowProcW(h, m, w, l);
  };
  HWND window = CreateMain(0);
  RECT a{10, 20, 30, 40};
  RECT b{100, 5, 300, 25};  // reaches past the client area
  InvalidateRect(window, &a, FALSE);
  InvalidateRect(window, &b, FALSE);
  DispatchAll();
  EXPECT_EQ(paints, 1);
  // Two invalidations make one paint, with the smallest box around both: left min(10, 100) = 10,
  // top min(20, 5) = 5, bottom max(40, 25) = 40. The right edge, max(30, 300) = 300, is cut to the
  // client width of 240.
  EXPECT_EQ(paint.rcPaint.left, 10);
  EXPECT_EQ(paint.rcPaint.top, 5);
  EXPECT_EQ(paint.rcPaint.right, 240);
  EXPECT_EQ(paint.rcPaint.bottom, 40);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
}

TEST_F(WindowTest, ANewlyShownWindowIsErasedWithItsClassBrushWhenItPaints) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m != WM_PAINT) return DefWindowProcW(h, m, w, l);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(h, &paint);
    EXPECT_FALSE(paint.fErase);  // done by the default procedure
    // The last pixel of the 240 by 294 client area, so the erase must have reached its far corner.
    EXPECT_EQ(GetPixel(dc, 239, 293), RGB(255, 255, 255));
    EndPaint(h, &paint);
    return 0;
  };
  windowClass.hbrBackground = GetStockObject(WHITE_BRUSH);
  windowClass.lpszClassName = u"White";
  ASSERT_NE(RegisterClassW(&windowClass), 0);
  HDC screen = GetDC(nullptr);
  RECT all{0, 0, 240, 320};
  HBRUSH black = GetStockObject(BLACK_BRUSH);
  // The screen is blackened first, so white pixels found later can only come from the class brush.
  FillRect(screen, &all, black);
  ReleaseDC(nullptr, screen);
  HWND window = CreateWindowExW(0, u"White", u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  UpdateWindow(window);
  HDC dc = GetDC(window);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
  ReleaseDC(window, dc);
}

TEST_F(WindowTest, WaitsShowThePictureDrawnBeforeThemEvenWhenTheRefreshHeldItBack) {
  HWND window = CreateMain(0);
  HDC dc = GetDC(window);
  RECT all{0, 0, 240, 294};
  auto paintAndWait = [&](COLORREF colour, const std::function<void()>& wait) -> std::uint32_t {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    wait();
    // 0xDEAD stands for no frame shown and equals none of the expected colours. The mask drops the
    // top byte; a frame pixel has red highest where COLORREF has it lowest, so RGB(255, 0, 0) is
    // expected as 0xFF0000.
    return backend().Frame().empty() ? 0xDEADu : backend().Frame()[0] & 0xFFFFFFu;
  };
  EXPECT_EQ(paintAndWait(RGB(255, 0, 0), [] { Sleep(1); }), 0xFF0000u);
  // Drawn a millisecond after the last showing: the display's refresh holds it back, and
  // the wait wakes to show it.
  EXPECT_EQ(paintAndWait(RGB(0, 0, 255), [] { Sleep(30); }), 0x0000FFu);
  // Waiting for a message must show the picture just as Sleep does; the timer gives GetMessageW
  // something to return with.
  EXPECT_EQ(paintAndWait(RGB(0, 255, 0), [&] {
              SetTimer(window, 1, 500, nullptr);
              MSG message;
              GetMessageW(&message, nullptr, 0, 0);
            }),
            0x00FF00u);
  ReleaseDC(window, dc);
}

TEST_F(WindowTest, FocusMovesWithSetFocusAndTheSystemTellsAboutTheDevice) {
  HWND first = CreateMain();
  HWND second = CreateMain(0, u"Second");
  received.clear();
  EXPECT_EQ(SetFocus(second), first);
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_KILLFOCUS, WM_SETFOCUS}));
  EXPECT_EQ(received[0].window, first);
  EXPECT_EQ(received[1].window, second);
  // A handle with its lowest bit set must still be taken for the window itself, and the call must
  // bring the device forward once.
  EXPECT_EQ(SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(first) | 1)), TRUE);
  EXPECT_EQ(backend().RaiseCount(), 1);

  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 240);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 320);
  WCHAR oem[256] = {};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETOEMINFO, sizeof oem, oem, 0));
  EXPECT_NE(std::u16string(oem), u"HP,Jornada 540");
  EXPECT_FALSE(SystemParametersInfoW(SPI_GETOEMINFO, 4, oem, 0));  // too small: nothing written past it
}

}  // namespace
}  // namespace handheld::testing
