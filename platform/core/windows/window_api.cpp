// The game-facing functions of handheld/window.h: argument checks and conversions, then
// the device's window manager.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/device.h"
#include "core/event_log.h"
#include "core/screen_geometry.h"
#include "core/system/resource_store.h"
#include "core/windows/accelerators.h"
#include "core/windows/window_manager.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "text/utf_codec.h"

using handheld::Device;
using handheld::WindowManager;

namespace {

// Looked up through the device on each call; no pointer to the manager is kept here.
WindowManager& Windows() { return Device::Get().windows(); }

// A null string becomes an empty view, since building a view straight from a null pointer is
// undefined.
std::u16string_view ViewOf(LPCWSTR text) { return text == nullptr ? std::u16string_view() : std::u16string_view(text); }

// What SystemParametersInfoW reports about the maker and model.
constexpr std::u16string_view kOemInfo = u"Handheld Games,Desktop";
constexpr std::u16string_view kPlatformType = u"PocketPC";

// The size comes in bytes and must also cover the closing NUL. "PocketPC" has 8 units and needs 9,
// so 18 bytes are enough, while 17 bytes round down to 8 units and are refused. A refusal writes
// nothing to the buffer.
BOOL CopyText(std::u16string_view text, UINT bufferBytes, PVOID data) {
  if (data == nullptr || bufferBytes / sizeof(WCHAR) < text.size() + 1) return FALSE;
  auto* out = static_cast<WCHAR*>(data);
  std::copy(text.begin(), text.end(), out);
  out[text.size()] = 0;
  return TRUE;
}

}  // namespace

ATOM RegisterClassW(const WNDCLASSW* windowClass) {
  return windowClass == nullptr ? 0 : Windows().RegisterClass(*windowClass);
}

// The instance is ignored: a class is found by its name or atom alone.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
  return Windows().UnregisterClass(className) ? TRUE : FALSE;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  return Windows().CreateWindow(exStyle, className, windowName, style, x, y, width, height, parent, menu, instance,
                                param);
}

BOOL DestroyWindow(HWND window) { return Windows().DestroyWindow(window) ? TRUE : FALSE; }
BOOL IsWindow(HWND window) { return Windows().IsWindow(window) ? TRUE : FALSE; }
// The result is whether the window was visible before the call, not whether the call worked; an
// unknown window also gives FALSE.
BOOL ShowWindow(HWND window, int command) { return Windows().ShowWindow(window, command) ? TRUE : FALSE; }
BOOL IsWindowVisible(HWND window) { return Windows().IsVisible(window) ? TRUE : FALSE; }

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  return Windows().MoveWindow(window, x, y, width, height, repaint != FALSE) ? TRUE : FALSE;
}

// On failure the caller's rectangle keeps its old contents.
BOOL GetWindowRect(HWND window, LPRECT rect) {
  if (rect == nullptr) return FALSE;
  std::optional<RECT> screen = Windows().ScreenRect(window);
  if (!screen) return FALSE;
  *rect = *screen;
  return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
  // The null test must come first, because the call beside it dereferences the pointer.
  return rect != nullptr && Windows().GetClientRect(window, *rect) ? TRUE : FALSE;
}

HWND GetParent(HWND window) { return Windows().GetParent(window); }
// Returns whether the window was disabled before, so enabling an already enabled window gives
// FALSE.
BOOL EnableWindow(HWND window, BOOL enable) { return Windows().EnableWindow(window, enable != FALSE) ? TRUE : FALSE; }
BOOL IsWindowEnabled(HWND window) { return Windows().IsEnabled(window) ? TRUE : FALSE; }
BOOL SetWindowTextW(HWND window, LPCWSTR text) { return Windows().SetText(window, ViewOf(text)) ? TRUE : FALSE; }

// Returns the units copied, without the NUL. A title of 5 units with bufferMax 4 is cut to 3 units
// plus the NUL, and the result is 3. An unknown window, a null buffer or a bufferMax below 1 gives
// 0 and leaves the buffer alone.
int GetWindowTextW(HWND window, LPWSTR buffer, int bufferMax) {
  std::optional<std::u16string> text = Windows().GetText(window);
  if (!text || buffer == nullptr || bufferMax <= 0) return 0;
  std::size_t count = std::min(text->size(), static_cast<std::size_t>(bufferMax - 1));
  std::copy_n(text->data(), count, buffer);
  buffer[count] = 0;
  return static_cast<int>(count);
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) { return Windows().FindWindow(className, windowName); }
BOOL SetForegroundWindow(HWND window) { return Windows().SetForegroundWindow(window) ? TRUE : FALSE; }
HWND GetForegroundWindow() { return Windows().ForegroundWindow(); }
// There is no separate active window: this gives the same answer as GetForegroundWindow.
HWND GetActiveWindow() { return Windows().ForegroundWindow(); }
HWND SetFocus(HWND window) { return Windows().SetFocus(window); }
HWND GetFocus() { return Windows().Focus(); }

BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (message == nullptr) return FALSE;
  return Windows().PeekMessage(*message, window, filterMin, filterMax, removeFlags) ? TRUE : FALSE;
}

BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax) {
  // The Win32 error result of this call is -1, since 0 means WM_QUIT. For the same reason the
  // manager's result below is passed on as it is, not reduced to TRUE or FALSE.
  if (message == nullptr) return -1;
  return Windows().GetMessage(*message, window, filterMin, filterMax);
}

BOOL TranslateMessage(const MSG* message) {
  return message != nullptr && Windows().TranslateMessage(*message) ? TRUE : FALSE;
}

LRESULT DispatchMessageW(const MSG* message) { return message == nullptr ? 0 : Windows().DispatchMessage(*message); }

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Windows().SendMessage(window, message, wParam, lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Windows().PostMessage(window, message, wParam, lParam) ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode) { Windows().PostQuitMessage(exitCode); }

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Windows().DefWindowProc(window, message, wParam, lParam);
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Calls the procedure directly, without going through the window manager, so the handle is not
  // looked up here first.
  return procedure == nullptr ? 0 : procedure(window, message, wParam, lParam);
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  return Windows().InvalidateRect(window, rect, erase != FALSE) ? TRUE : FALSE;
}

BOOL ValidateRect(HWND window, const RECT* rect) { return Windows().ValidateRect(window, rect) ? TRUE : FALSE; }

// The area is read into a local first, so a caller can pass null just to ask whether anything
// waits to be painted. For an unknown window the caller gets an empty rectangle and FALSE. The
// erase argument is ignored: asking sends no WM_ERASEBKGND.
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL) {
  RECT update{};
  bool any = Windows().GetUpdateRect(window, update);
  if (rect != nullptr) *rect = update;
  return any ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND window) { return Windows().UpdateWindow(window) ? TRUE : FALSE; }

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
  // The null test has to stand here, because the manager takes the structure by reference and
  // clears it first.
  if (paint == nullptr) return nullptr;
  return Windows().BeginPaint(window, *paint);
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  return paint != nullptr && Windows().EndPaint(window, *paint) ? TRUE : FALSE;
}

UINT_PTR SetTimer(HWND window, UINT_PTR timerId, UINT periodMs, TIMERPROC procedure) {
  return Windows().SetTimer(window, timerId, periodMs, procedure);
}

BOOL KillTimer(HWND window, UINT_PTR timerId) { return Windows().KillTimer(window, timerId) ? TRUE : FALSE; }

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  // A null caption becomes "Error", as in Win32, while an empty caption stays empty. A null text
  // is shown as empty text.
  return Windows().MessageBox(owner, ViewOf(text), caption == nullptr ? u"Error" : ViewOf(caption), type);
}

// The entries are copied into a vector, so the caller may free or change its array afterwards. The
// count must be checked before the copy, as a negative one would make an invalid pointer range.
HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count) {
  if (entries == nullptr || count <= 0) return nullptr;
  return Windows().CreateAcceleratorTable(std::vector<ACCEL>(entries, entries + count));
}

BOOL DestroyAcceleratorTable(HACCEL table) { return Windows().DestroyAcceleratorTable(table) ? TRUE : FALSE; }

int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG message) {
  // A null message counts as not translated, so the caller goes on to its normal handling.
  return message != nullptr && Windows().TranslateAccelerator(window, table, *message) ? 1 : 0;
}

// These are fixed numbers and do not depend on the desktop the game runs on. An index without a
// case gives 0.
int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return handheld::kScreenWidth;
    case SM_CYSCREEN: return handheld::kScreenHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 13;
    case SM_CYCAPTION: return 26;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}

// For both actions uiParam is the size of the data buffer in bytes, which CopyText checks. Other
// actions fail without touching data.
BOOL SystemParametersInfoW(UINT action, UINT uiParam, PVOID data, UINT) {
  switch (action) {
    case SPI_GETOEMINFO: return CopyText(kOemInfo, uiParam, data);
    case SPI_GETPLATFORMTYPE: return CopyText(kPlatformType, uiParam, data);
    default: return FALSE;
  }
}

// Fetches the resource bytes, parses them into entries and hands those to the manager. A resource
// that is not found gives null quietly, while one that does not parse is also reported on stderr
// and in the device log.
HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name) {
  auto bytes = handheld::Device::Get().resources().Bytes(instance, RT_ACCELERATOR, name);
  if (!bytes) return nullptr;
  std::string error;
  std::optional<std::vector<ACCEL>> entries = handheld::ParseAcceleratorTable(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
  if (!entries) {
    // The name may be a small integer packed into the pointer, which must not be read as text. Id
    // 101 is therefore printed as "accelerator table 101", and a real string is converted to
    // UTF-8.
    std::string what = "accelerator table " +
                       (IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<ULONG_PTR>(name))
                                             : handheld::ToUtf8(ViewOf(name))) +
                       ": " + error;
    std::fprintf(stderr, "handheld: refused %s\n", what.c_str());
    Device::Get().Log("error", what);
    return nullptr;
  }
  // The parsed entries are moved, so they must not be used after this call.
  return Windows().CreateAcceleratorTable(std::move(*entries));
}
