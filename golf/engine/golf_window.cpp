/*
 * Runs the program's window, message loop and clock. WinMain has InitGolfInstance create the
 * window and then the application; after that, each pass of its loop handles at most one message
 * and calls GolfTick, which updates and renders when a tick is due. GolfWndProc turns window
 * messages into calls on theApp. Creating the window already sends messages, before theApp is set,
 * so the handlers test it for null.
 */
#include "golf/engine/golf_window.h"

#include "golf/engine/golf_app.h"
#include "handheld/clock.h"
#include "handheld/dialog.h"
#include "handheld/resources.h"
#include "handheld/shell.h"
#include "handheld/window.h"

namespace teevale2 {

std::uint32_t tickBase = 0;
HINSTANCE golfInstance = nullptr;
HWND golfWindow = nullptr;

namespace {

constexpr int kTextRoom = 100;
// The handheld's task bar takes the top 26 rows of the screen.
constexpr int kTaskBarHeight = 26;

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  if (!InitGolfInstance(instance, showCommand)) return 0;
  HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(kAcceleratorTable));
  MSG message{};
  for (;;) {
    // PeekMessageW does not wait, so ticks go on with an empty queue. Taking one message per pass
    // also keeps a full queue from holding them up.
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) break;
      if (accelerators == nullptr || !TranslateAcceleratorW(message.hwnd, accelerators, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    GolfTick();
  }
  if (accelerators != nullptr) DestroyAcceleratorTable(accelerators);
  // The loop ends only on WM_QUIT, so message still holds it, and its wParam is the code given to
  // PostQuitMessage.
  return static_cast<int>(message.wParam);
}

BOOL InitGolfInstance(HINSTANCE instance, int showCommand) {
  golfInstance = instance;
  gapiOpen = 0;
  WCHAR className[kTextRoom] = {};
  LoadStringW(instance, kClassNameString, className, kTextRoom);
  // A window of this class means that the game is already running. It is brought to the front, and
  // FALSE makes WinMain return before a second application is built.
  if (HWND running = FindWindowW(className, nullptr)) {
    SetForegroundWindow(running);
    return FALSE;
  }
  RegisterGolfClass(instance, className);
  WCHAR title[kTextRoom] = {};
  LoadStringW(instance, kTitleString, title, kTextRoom);
  HWND window = CreateWindowExW(0, className, title, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return FALSE;
  golfWindow = window;
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  SHFullScreen(window, SHFS_HIDETASKBAR);
  SHFullScreen(window, SHFS_HIDESIPBUTTON);
  SHFullScreen(window, SHFS_HIDESTARTICON);
  SipShowIM(SIPF_OFF);
  RECT placed{};
  GetWindowRect(window, &placed);
  // Moves the window up over the rows of the hidden task bar: a top of 26 becomes 0.
  MoveWindow(window, placed.left, placed.top - kTaskBarHeight, placed.right, placed.bottom, FALSE);
  GolfApp* app = new GolfApp(window, instance);  // lives as long as the program
  theApp = app;
  app->CreateScreens();
  // Taken after loading, so the time spent there does not count towards the first tick.
  tickBase = GetTickCount();
  return TRUE;
}

ATOM RegisterGolfClass(HINSTANCE instance, LPCWSTR className) {
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = GolfWndProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconId));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = className;
  return RegisterClassW(&windowClass);
}

// The unsigned difference stays right when the millisecond counter wraps: base 0xFFFFFFF0 and now
// 0x10 give 32. The signed cast makes a now slightly before base negative, so it is not due.
bool TickDue(std::uint32_t now, std::uint32_t base) { return static_cast<std::int32_t>(now - base) >= kTickMs; }

void GolfTick() {
  std::uint32_t now = GetTickCount();
  if (!TickDue(now, tickBase)) return;
  // Counts from now rather than from base + kTickMs, so ticks missed during a delay are dropped
  // instead of run in a burst.
  tickBase = now;
  if (theApp == nullptr) return;
  theApp->Update();
  theApp->Render();
}

void StylusPoint(LPARAM lParam, int& x, int& y) {
  // The 16-bit cast keeps the sign: a low half of 0xFFFF is -1, not 65535.
  x = static_cast<std::int16_t>(lParam & 0xFFFF);
  y = static_cast<std::int16_t>((lParam >> 16) & 0xFFFF);
  if (theApp != nullptr && theApp->display->landscape) {
    // Turns the point into the landscape frame: with a viewport 320 wide, (10, 20) becomes x = 320
    // - 20 - 1 = 299 and y = 10. turnedX holds the result because the old x is still needed for y.
    int turnedX = theApp->display->viewport[2] - y - 1;
    y = x;
    x = turnedX;
  }
}

LRESULT GolfWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  int x = 0;
  int y = 0;
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_DESTROY:
      SHFullScreen(window, SHFS_SHOWTASKBAR | SHFS_SHOWSIPBUTTON | SHFS_SHOWSTARTICON);
      PostQuitMessage(0);
      return 0;
    case WM_SETFOCUS:
      // gapiActive makes suspend and resume alternate, so a repeated focus message does not call
      // either twice in a row.
      if (gapiOpen && !gapiActive) {
        gapiActive = 1;
        GXResume();
      }
      return 0;
    case WM_KILLFOCUS:
      if (gapiOpen && gapiActive) {
        gapiActive = 0;
        GXSuspend();
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      // Needed even without an application: BeginPaint validates the window, and without it
      // WM_PAINT would keep coming.
      BeginPaint(window, &paint);
      if (theApp != nullptr) {
        SHFullScreen(window, SHFS_HIDETASKBAR | SHFS_HIDESTARTICON);
        if (theApp->currentId == kGameSetupScreen && roundLinks.syncInputPanel != nullptr) {
          roundLinks.syncInputPanel(*theApp);
        }
        // Forces a complete frame outside the tick. Update is not called, so repainting does not
        // advance the game.
        theApp->redrawFlags |= kRedrawFrame;
        theApp->Render();
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN:
      if (theApp != nullptr) theApp->KeyDown(static_cast<int>(wParam));
      return 0;
    case WM_KEYUP:
      if (theApp != nullptr) theApp->KeyUp(static_cast<int>(wParam));
      return 0;
    case WM_CHAR:
      if (theApp != nullptr) theApp->Char(static_cast<int>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
      if (theApp == nullptr) return 0;
      StylusPoint(lParam, x, y);
      if (message == WM_LBUTTONDOWN) theApp->PenDown(x, y);
      if (message == WM_LBUTTONUP) theApp->PenUp(x, y);
      if (message == WM_MOUSEMOVE) theApp->PenMove(x, y);
      return 0;
    case WM_COMMAND:
      if ((wParam & 0xFFFF) == kCommandClose) {
        // Leads to WM_DESTROY, which posts the quit message that ends WinMain's loop.
        DestroyWindow(window);
        return 0;
      }
      if ((wParam & 0xFFFF) == kCommandAbout) {
        HRSRC found = FindResourceW(golfInstance, MAKEINTRESOURCEW(kAboutDialog), RT_DIALOG);
        if (found != nullptr) {
          auto dialogTemplate = static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(golfInstance, found)));
          // The dialog is modal and runs its own message loop, so WinMain's loop, and the ticks
          // with it, stand still until it closes.
          DialogBoxIndirectParamW(golfInstance, dialogTemplate, window, AboutDialogProc, 0);
        }
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

BOOL AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    RECT box{};
    RECT client{};
    GetWindowRect(dialog, &box);
    GetClientRect(GetParent(dialog), &client);
    // Centres the dialog in its parent's client area: a box 180 wide in 240 starts at 30. One
    // larger than the area gives a negative value, which is raised to 0 below to keep its top left
    // corner in view.
    int x = ((client.right - client.left) - (box.right - box.left)) / 2;
    int y = ((client.bottom - client.top) - (box.bottom - box.top)) / 2;
    MoveWindow(dialog, x < 0 ? 0 : x, y < 0 ? 0 : y, box.right - box.left, box.bottom - box.top, FALSE);
    return TRUE;
  }
  if (message == WM_COMMAND && ((wParam & 0xFFFF) == IDOK || (wParam & 0xFFFF) == IDCANCEL)) {
    EndDialog(dialog, static_cast<int>(wParam & 0xFFFF));
    return TRUE;
  }
  return FALSE;
}

}  // namespace teevale2
