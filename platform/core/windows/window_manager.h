// Windows, window classes, the thread's message queue, timers, focus and modal loops of
// the device. The game-facing functions of handheld/window.h and handheld/clock.h forward
// here; the other components of the layer use the public part below.
//
// One thread: everything here runs on the thread that runs WinMain. Other threads reach
// the queue only through Backend::PostFromAnyThread.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/backend.h"
#include "core/windows/timer_table.h"
#include "handheld/window.h"

namespace handheld {

class Device;
class SingleInstance;

// Takes a piece of input before it becomes a window message; true when it used it.
// Stylus points are in device pixels of the window area the desktop shows, which is the
// client area of MainWindow().
using InputHandler = std::function<bool(const InputEvent&)>;

class WindowManager {
 public:
  explicit WindowManager(Device& device);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // --- For the other components of the layer -----------------------------------------

  // The game's top-level window, whose rectangle of the screen the desktop shows (the
  // first top-level window created that still exists); null before there is one.
  HWND MainWindow() const { return main_; }
  // The window's rectangle on the 240 x 320 screen.
  std::optional<RECT> ScreenRect(HWND window) const;
  bool IsWindow(HWND window) const;

  // Runs a modal loop on behalf of a dialog or message box: the focus window gets
  // WM_KILLFOCUS, then the thread's messages (posted, paint, timer) are taken and
  // dispatched, and the picture presented while waiting, until `done` returns true; then
  // the focus window gets WM_SETFOCUS back. Meanwhile stylus, keys and text go to the top
  // input handler (see PushInputHandler) and are otherwise dropped, as input to a disabled
  // owner; WM_QUIT is kept and posted again after the loop. `done` is checked before each
  // message and each piece of input: what comes after the box is done, even in the same
  // batch from the desktop, is left for what runs next. Loops nest. A desktop close ends
  // the loop and every loop around it through their `cancel` (the box's own way of being
  // dismissed, which must make `done` true), as does any loop started before the close
  // reaches the main window, which it does once the outermost loop has ended.
  void RunModalLoop(HWND owner, const std::function<bool()>& done, const std::function<void()>& cancel);
  bool InModalLoop() const { return modalDepth_ > 0; }

  // Makes this program the one running copy of `game` on its data folder (spelled
  // canonically), or learns that another copy runs: FindWindowW then stands for its
  // window. Program entry calls this; tests that do not, run as if alone.
  void StartSingleInstance(const std::filesystem::path& folder, std::string_view game);
  // The same with the lock already taken (program entry takes it before the device starts).
  void UseSingleInstance(std::unique_ptr<SingleInstance> instance);

  // Puts a handler on top of the input handler stack; only the top handler is offered
  // stylus, key and text input, as it reaches the head of the queue. Returns an id for
  // RemoveInputHandler.
  int PushInputHandler(InputHandler handler);
  void RemoveInputHandler(int id);

  // --- The API of handheld/window.h ---------------------------------------------------

  ATOM RegisterClass(const WNDCLASSW& windowClass);
  bool UnregisterClass(LPCWSTR className);
  HWND CreateWindow(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
  bool DestroyWindow(HWND window);
  bool ShowWindow(HWND window, int command);
  bool IsVisible(HWND window) const;
  bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint);
  bool GetClientRect(HWND window, RECT& rect) const;
  HWND GetParent(HWND window) const;
  bool EnableWindow(HWND window, bool enable);
  bool IsEnabled(HWND window) const;
  bool SetText(HWND window, std::u16string_view text);
  std::optional<std::u16string> GetText(HWND window) const;

  HWND FindWindow(LPCWSTR className, LPCWSTR windowName) const;
  bool SetForegroundWindow(HWND window);
  HWND ForegroundWindow() const;
  HWND SetFocus(HWND window);
  HWND Focus() const { return focus_; }

  bool PeekMessage(MSG& message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
  int GetMessage(MSG& message, HWND window, UINT filterMin, UINT filterMax);
  bool TranslateMessage(const MSG& message);
  LRESULT DispatchMessage(const MSG& message);
  LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void PostQuitMessage(int exitCode);
  LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  bool InvalidateRect(HWND window, const RECT* rect, bool erase);
  bool ValidateRect(HWND window, const RECT* rect);
  bool GetUpdateRect(HWND window, RECT& rect) const;
  bool UpdateWindow(HWND window);
  HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
  bool EndPaint(HWND window, const PAINTSTRUCT& paint);

  UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC procedure);
  bool KillTimer(HWND window, UINT_PTR id);

  int MessageBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type);

  HACCEL CreateAcceleratorTable(std::vector<ACCEL> entries);
  bool DestroyAcceleratorTable(HACCEL table);
  bool TranslateAccelerator(HWND window, HACCEL table, const MSG& message);

  // Sleep: shows the picture and takes desktop input into the queue, without dispatching.
  void Sleep(std::uint32_t milliseconds);

 private:
  struct WindowClass;
  struct Window;
  // One entry of the thread's queue: a posted message, or desktop input that becomes a
  // message (or a focus change, a close, a raise) when it reaches the head.
  struct QueueEntry {
    bool isInput = false;
    MSG message{};
    InputEvent input;
    bool offered = false;  // already offered to the input handler
    bool lostRelease = false;  // a release the game missed while a box was up (see HandBackReleases)
    // Text: how far its messages have gone, three steps a character (key down,
    // character, key up; steps without a key are passed over).
    std::size_t textStep = 0;
  };

  Window* Find(HWND window);
  const Window* Find(HWND window) const;
  std::shared_ptr<WindowClass> FindClass(LPCWSTR className) const;
  bool IsTopLevel(const Window& window) const;
  RECT ScreenRectOf(const Window& window) const;
  void GeometryChanged(HWND window);
  void ChooseMainWindow();
  void InvalidateWhole(Window& window, bool erase);
  bool BecomeVisible(HWND window, bool activate);

  // Focus: the window with the keyboard focus, the one to give it back to, and whether
  // the desktop window has the focus at all.
  void ChangeFocus(HWND window);
  void DesktopFocus(bool gained);

  // The queue.
  void PumpInput();
  void QueueInput(InputEvent input);
  bool ActsOnArrival(const InputEvent& input) const;
  void TakeAction(const InputEvent& input);
  bool OfferHeadToHandler();
  // A key pressed while a box or dialog was up is theirs until it is let go: if it is
  // still held when they go, its repeats and its release do not reach the game, which
  // never saw it pressed. True for such input once the boxes are gone (it is dropped).
  // While a box is up it also notes the releases the box takes (NoteReleaseOnABox).
  bool HeldFromABox(const QueueEntry& entry);
  // What the game has seen of the keys and the stylus: pressed and not yet let go.
  void NoteWhatTheGameSaw(const InputEvent& input);
  // A key or the stylus the game saw pressed and that was let go while a box was up: the
  // box took the release, so the game is told of it once the last box has gone, before
  // any later input (else it would go on acting as if it were still held).
  void NoteReleaseOnABox(const InputEvent& input);
  void HandBackReleases();
  std::optional<MSG> Resolve(const QueueEntry& entry) const;
  bool Fetch(MSG& out, HWND filter, UINT filterMin, UINT filterMax, bool remove);
  bool MatchesFilter(HWND window, UINT message, HWND filter, UINT filterMin, UINT filterMax) const;
  void WaitForNextMillisecond();
  void WaitForMessage();
  MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;

  Device& device_;
  Backend& backend_;
  std::vector<std::shared_ptr<WindowClass>> classes_;
  std::vector<std::unique_ptr<Window>> windows_;  // in creation order
  std::uintptr_t nextHandle_ = 0x10000;
  HWND main_ = nullptr;

  HWND focus_ = nullptr;
  HWND lastFocus_ = nullptr;
  bool desktopFocused_ = true;

  std::deque<QueueEntry> queue_;
  std::vector<InputEvent> heldCloses_;  // desktop closes waiting for a modal loop to end
  std::vector<std::function<void()>> modalCancels_;  // the running modal loops', innermost last
  const std::function<bool()>* modalDone_ = nullptr;   // the innermost loop's
  bool closeOnItsWay_ = false;  // a desktop close that ended modal loops has not reached the window yet
  bool quitPending_ = false;
  int quitCode_ = 0;
  int modalDepth_ = 0;
  bool messageBoxOpen_ = false;
  std::vector<std::uint32_t> boxKeys_;  // keys pressed on boxes, not yet let go
  std::vector<std::uint32_t> gameKeys_;  // keys the game last saw pressed
  bool gameStylusDown_ = false;          // the game last saw the stylus go down
  std::vector<InputEvent> lostReleases_;  // releases of those the boxes took, in order
  std::uint32_t keyModifiers_ = 0;  // as of the last key message taken from the queue

  TimerTable timers_;
  std::vector<std::pair<int, InputHandler>> inputHandlers_;
  int nextInputHandlerId_ = 1;
  std::map<HACCEL, std::vector<ACCEL>> accelerators_;
  std::uintptr_t nextAccelerator_ = 0x20000;

  std::unique_ptr<SingleInstance> singleInstance_;
};

}  // namespace handheld
