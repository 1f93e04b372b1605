// Windows, window classes, messages, the message loop, timers, message boxes, accelerators,
// focus and the system metrics of the handheld.
//
// Everything here runs on the one thread that runs WinMain. Messages arrive as the
// handheld delivered them: posted messages and input first, in the order they came, then
// WM_QUIT once PostQuitMessage asked for it, then WM_PAINT for a window with something to
// repaint, then WM_TIMER; paint and timer messages are made only when nothing else is
// waiting, and each timer has at most one WM_TIMER waiting, so late ticks are lost rather
// than queued.
#pragma once

#include "handheld/types.h"

// ---------------------------------------------------------------------------------------
// Messages
#define WM_NULL 0x0000u
#define WM_CREATE 0x0001u
#define WM_DESTROY 0x0002u
#define WM_MOVE 0x0003u
#define WM_SIZE 0x0005u
#define WM_ACTIVATE 0x0006u
#define WM_SETFOCUS 0x0007u
#define WM_KILLFOCUS 0x0008u
#define WM_ENABLE 0x000Au
#define WM_SETTEXT 0x000Cu
#define WM_GETTEXT 0x000Du
#define WM_GETTEXTLENGTH 0x000Eu
#define WM_PAINT 0x000Fu
#define WM_CLOSE 0x0010u
#define WM_QUIT 0x0012u
#define WM_ERASEBKGND 0x0014u
#define WM_SHOWWINDOW 0x0018u
#define WM_GETICON 0x007Fu
#define WM_SETICON 0x0080u
#define WM_KEYDOWN 0x0100u
#define WM_KEYUP 0x0101u
#define WM_CHAR 0x0102u
#define WM_SYSKEYDOWN 0x0104u
#define WM_SYSKEYUP 0x0105u
#define WM_SYSCHAR 0x0106u
#define WM_INITDIALOG 0x0110u
#define WM_COMMAND 0x0111u
#define WM_SYSCOMMAND 0x0112u
#define WM_TIMER 0x0113u
#define WM_MOUSEMOVE 0x0200u
#define WM_LBUTTONDOWN 0x0201u
#define WM_LBUTTONUP 0x0202u
#define WM_USER 0x0400u

// WM_ACTIVATE's low word.
#define WA_INACTIVE 0
#define WA_ACTIVE 1

// WM_SETICON / WM_GETICON's word parameter.
#define ICON_SMALL 0
#define ICON_BIG 1

// Mouse message word parameter: the stylus is down.
#define MK_LBUTTON 0x0001u

// ---------------------------------------------------------------------------------------
// Virtual-key codes the handheld's keys and our desktop keys produce.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
// '0'..'9' are 0x30..0x39 and 'A'..'Z' are 0x41..0x5A.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
// Keys that type punctuation, named by what they type on a US layout.
#define VK_OEM_1 0xBA       // ;
#define VK_OEM_PLUS 0xBB    // =
#define VK_OEM_COMMA 0xBC   // ,
#define VK_OEM_MINUS 0xBD   // -
#define VK_OEM_PERIOD 0xBE  // .
#define VK_OEM_2 0xBF       // /
#define VK_OEM_3 0xC0       // `
#define VK_OEM_4 0xDB       // [
#define VK_OEM_5 0xDC       // backslash
#define VK_OEM_6 0xDD       // ]
#define VK_OEM_7 0xDE       // '
// The handheld's hardware buttons: A, B, C and Start, then two more application buttons.
#define VK_APP1 0xC1
#define VK_APP2 0xC2
#define VK_APP3 0xC3
#define VK_APP4 0xC4
#define VK_APP5 0xC5
#define VK_APP6 0xC6

// ---------------------------------------------------------------------------------------
// Window classes and windows
#define CS_VREDRAW 0x0001u
#define CS_HREDRAW 0x0002u
#define CS_DBLCLKS 0x0008u

#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_CAPTION 0x00C00000u
#define WS_BORDER 0x00800000u
#define WS_DLGFRAME 0x00400000u
#define WS_SYSMENU 0x00080000u

#define CW_USEDEFAULT (static_cast<int>(0x80000000u))

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWNA 8
#define SW_RESTORE 9

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR timerId, DWORD tickCount);

struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};
using LPWNDCLASSW = WNDCLASSW*;

// What WM_CREATE's long parameter points to.
struct CREATESTRUCTW {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};
using LPCREATESTRUCTW = CREATESTRUCTW*;

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
using LPMSG = MSG*;

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

ATOM RegisterClassW(const WNDCLASSW* windowClass);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);

// Sends WM_CREATE before it returns, and WM_SETFOCUS when a visible top-level window
// takes the focus. Null when the class is unknown, when WM_CREATE returns -1, or when the
// window was destroyed during WM_CREATE. CW_USEDEFAULT places a top-level window in the
// handheld's work area below its 26-pixel top bar: (0, 26) to (240, 320).
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Sends WM_DESTROY to the window and then destroys its children and the windows it owns;
// its timers die with it and its waiting messages are dropped.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);
HWND GetParent(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL SetWindowTextW(HWND window, LPCWSTR text);
int GetWindowTextW(HWND window, LPWSTR buffer, int bufferMax);

// Finds a top-level window by class and title (either may be null; both compared without
// regard to case). When this program is already running in another process (the same game
// with the same data folder), a window that is not found here stands for that process's
// window: SetForegroundWindow on it asks that process to come to the front.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);
// The lowest bit of the handle is ignored, as the handheld did (it meant "with its owned
// windows").
BOOL SetForegroundWindow(HWND window);
// The game's top-level window while the desktop window has the focus and no message box
// or dialog is up; null otherwise.
HWND GetForegroundWindow();
HWND GetActiveWindow();
HWND SetFocus(HWND window);
HWND GetFocus();

// ---------------------------------------------------------------------------------------
// Messages and the loop
#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u
#define PM_NOYIELD 0x0002u

// With nothing waiting, returns FALSE after waiting for input or for the clock's next
// millisecond (the game cannot see anything new before GetTickCount changes), so a loop
// that polls costs almost nothing.
BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
// Waits until a message comes (input, a posted message, a paint or a due timer). 0 for
// WM_QUIT, -1 for an invalid window filter.
BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax);
// Posts WM_CHAR after a WM_KEYDOWN of a key that types a control character (Backspace 8,
// Tab 9, Enter 13, Escape 27); printable characters come from the desktop's text input.
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A null window posts a message that belongs to no window (DispatchMessageW drops it).
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---------------------------------------------------------------------------------------
// Painting
// A null rectangle is the whole client area; a null window invalidates every top-level window.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
// Calls the window procedure with WM_PAINT at once when the window has something to
// repaint, also from inside another handler or paint.
BOOL UpdateWindow(HWND window);
// Validates the window and gives the paint's device context, clipped to the paint rectangle.
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// ---------------------------------------------------------------------------------------
// Timers
// The shortest period a timer keeps; shorter requests get this.
#define USER_TIMER_MINIMUM 10u

// A window's timer is known by its window and id; setting a live one again restarts it and
// returns the id. With a null window a new id is chosen (or a live one of the thread's
// timers reused) and returned. WM_TIMER's word parameter is the id; with a timer procedure
// DispatchMessageW calls the procedure instead of the window procedure.
UINT_PTR SetTimer(HWND window, UINT_PTR timerId, UINT periodMs, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR timerId);

// ---------------------------------------------------------------------------------------
// Message boxes
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONHAND 0x00000010u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_APPLMODAL 0x00000000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Modal: the focus window gets WM_KILLFOCUS when the box comes up and WM_SETFOCUS when it
// goes; meanwhile the box's own loop dispatches the thread's other messages (timers and
// paints reach their windows; stylus and keys go to the box), and the game's own loop
// does not run. A null caption reads "Error".
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// ---------------------------------------------------------------------------------------
// Accelerators
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};
using LPACCEL = ACCEL*;

// Loads an accelerator table resource (RT_ACCELERATOR). It is readable text, one entry a
// line: modifiers (CTRL, ALT, SHIFT), a key and the command number, e.g. "CTRL A 40003",
// "ALT F4 40002", "ALT '/' 40003". A key is a letter or digit, a key name (F1-F12, ENTER,
// BACKSPACE, SPACE, ESCAPE, TAB, LEFT, UP, RIGHT, DOWN, ...), a quoted character (the key
// that types it) or a virtual-key code written 0xNN. Blank lines and lines starting with
// '#' or ';' are skipped. Null for a missing or malformed table.
HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// On a key-down that an entry matches (key and exactly its modifiers), sends WM_COMMAND
// with the entry's command (high word 1) to the window and returns TRUE.
int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG message);

// ---------------------------------------------------------------------------------------
// System metrics and parameters
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXSMICON 49
#define SM_CYSMICON 50

int GetSystemMetrics(int index);

#define SPI_GETOEMINFO 258u
#define SPI_GETPLATFORMTYPE 257u

// SPI_GETOEMINFO copies the device's maker and model text into `data`, whose size in
// bytes is `uiParam`; FALSE when it does not fit. SPI_GETPLATFORMTYPE gives "PocketPC".
BOOL SystemParametersInfoW(UINT action, UINT uiParam, PVOID data, UINT winIni);
