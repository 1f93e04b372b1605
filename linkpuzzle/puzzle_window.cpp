/*
 * Runs the game in one window and hands its messages to the state dispatch. WinMain has
 * InitPuzzleInstance make the window and InitGame fill the shared handles, load the scores, start
 * the timer and enter the intro state; then it pumps messages until the window is destroyed.
 * MainWindowProc passes paint, key and tap messages on. On WM_DESTROY it calls ReleaseGameObjects,
 * which gives back what InitGame took, and posts the quit message that ends the loop.
 */
#include "linkpuzzle/puzzle_window.h"

#include "handheld/clock.h"
#include "handheld/gdi.h"
#include "handheld/resources.h"
#include "handheld/shell.h"
#include "handheld/window.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/about_box.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/runtime.h"
#include "linkpuzzle/save_data.h"
#include "linkpuzzle/screen_painter.h"
#include "linkpuzzle/screens.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/state_dispatch.h"
#include "linkpuzzle/theme_graphics.h"

namespace conduo {

HWND gameWindow = nullptr;
HINSTANCE gameInstance = nullptr;
HDC screenDc = nullptr;

namespace {

constexpr UINT_PTR kTimerId = 1;
// The handheld's task bar takes the top 26 rows of the screen.
constexpr int kTaskBarHeight = 26;
constexpr int kTextBufferLength = 100;
// Zero means no timer is running; ReleaseGameObjects tests it before KillTimer.
UINT_PTR g_timerId = 0;


}  // namespace

void InvalidateArea(LONG left, LONG top, LONG right, LONG bottom) {
  RECT area{left, top, right, bottom};
  // FALSE leaves the background unerased, so the class's white brush does not flash before the
  // next paint. The right and bottom edges lie outside the area.
  InvalidateRect(gameWindow, &area, FALSE);
}

void InvalidateWindow() { InvalidateRect(gameWindow, nullptr, FALSE); }

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
  if (!InitPuzzleInstance(instance, showCommand)) return 0;
  HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(kAcceleratorTable));
  MSG message{};
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; the comparison with 0 ends the loop on
  // both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // A translated accelerator has already reached the window as WM_COMMAND, so dispatching the
    // key as well would handle it twice.
    if (accelerators != nullptr && TranslateAcceleratorW(gameWindow, accelerators, &message) != 0) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (accelerators != nullptr) DestroyAcceleratorTable(accelerators);
  return static_cast<int>(message.wParam);
}

BOOL InitPuzzleInstance(HINSTANCE instance, int showCommand) {
  // Must be set before CreateWindowExW: WM_CREATE arrives inside that call, and
  // CreatePuzzleMenuBar reads gameInstance.
  gameInstance = instance;
  WCHAR className[kTextBufferLength] = {};
  WCHAR title[kTextBufferLength] = {};
  LoadStringW(instance, kClassNameString, className, kTextBufferLength);
  LoadStringW(instance, kTitleString, title, kTextBufferLength);

  if (HWND running = FindWindowW(className, title)) {
    // The lowest bit brings the running window's own windows forward with it.
    SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<UINT_PTR>(running) | 1));
    return FALSE;
  }
  RegisterPuzzleClass(instance, className);
  HWND window = CreateWindowExW(0, className, title, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return FALSE;

  RECT placed{};
  GetWindowRect(window, &placed);
  // MoveWindow takes a width and a height, not corners. A window placed from row 26 to row 320
  // gets the height 320 - 26 = 294.
  MoveWindow(window, placed.left, placed.top, placed.right, placed.bottom - kTaskBarHeight, FALSE);
  SHFullScreen(window, SHFS_HIDESIPBUTTON);
  // The game is set up before the window is shown, because UpdateWindow sends WM_PAINT at once and
  // DispatchPaint then needs a painter and a state.
  InitGame(instance, window);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  return TRUE;
}

ATOM RegisterPuzzleClass(HINSTANCE instance, LPCWSTR className) {
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kGameIcon));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = className;
  return RegisterClassW(&windowClass);
}

void InitGame(HINSTANCE instance, HWND window) {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  // Adding one to each factor keeps a zero minute, second or millisecond from making the whole
  // seed 0. The largest product, 60 * 60 * 1000 = 3600000, fits an int.
  srand(static_cast<unsigned>((now.wMinute + 1) * (now.wSecond + 1) * (now.wMilliseconds + 1)));
  gameWindow = window;
  gameInstance = instance;
  screenDc = GetDC(window);
  SetPainter(&screenPainter);
  // The defaults go in first because ReadSaveFile leaves alone each field the file does not
  // supply.
  ResetSaveData(saveData);
  CreateSaveFileIfMissing(saveData, kSaveFileName);
  ReadSaveFile(saveData, kSaveFileName);
  // With a callback given, DispatchMessageW calls DispatchTimerTick directly, which is why
  // MainWindowProc has no WM_TIMER case.
  g_timerId = SetTimer(window, kTimerId, kTickMs, DispatchTimerTick);
  ChangeState(StateIntro);
  BuildLevelTable();
}

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: CreatePuzzleMenuBar(window); return 0;
    // The window handle is still valid during WM_DESTROY, so the device context and the timer can
    // be given back here.
    case WM_DESTROY:
      ReleaseGameObjects();
      PostQuitMessage(0);
      return 0;
    case WM_SETFOCUS:
      // The input panel's button stays while a name is typed.
      if (!(gameState == StateBestScores && NameEntryInProgress())) SHFullScreen(window, SHFS_HIDESIPBUTTON);
      return 0;
    case WM_KILLFOCUS: return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
      HDC dc = BeginPaint(window, &paint);
      DispatchPaint(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN: DispatchKey(window, static_cast<int>(wParam)); return 0;
    case WM_LBUTTONDOWN: DispatchTap(window, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_LBUTTONUP: DispatchTapUp(window, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kAboutCommand) {
        ShowAboutBox(window);
        return 0;
      }
      // Other commands go on to DefWindowProcW.
      break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void CreatePuzzleMenuBar(HWND window) {
  SHMENUBARINFO info{};
  info.cbSize = sizeof(info);
  info.hwndParent = window;
  info.dwFlags = SHCMBF_HIDDEN;
  info.nToolBarId = kMenuBar;
  info.hInstRes = gameInstance;
  SHCreateMenuBar(&info);
}

// Clearing each handle after its release keeps a second call from releasing the device context or
// the timer again.
void ReleaseGameObjects() {
  if (screenDc != nullptr) ReleaseDC(gameWindow, screenDc);
  screenDc = nullptr;
  FreeIntroPicture();
  ReleaseGraphics();
  if (g_timerId != 0) KillTimer(gameWindow, g_timerId);
  g_timerId = 0;
  SetPainter(nullptr);
}

}  // namespace conduo
