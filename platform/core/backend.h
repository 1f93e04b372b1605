// The narrow interface between the device and the desktop (SDL2) or the test bench
// (headless). Everything game-facing is built on top of it and is the same for both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace handheld {

// One piece of desktop input, already in device terms: stylus points in device pixels
// of the game's window area, keys as the handheld's virtual-key codes.
struct InputEvent {
  enum class Kind {
    StylusDown,
    StylusMove,   // only while the stylus is down
    StylusUp,
    KeyDown,      // never a desktop auto-repeat
    KeyUp,
    Text,         // typed characters (text input on)
    FocusGained,
    FocusLost,
    Close,        // the desktop window's close button
    Raise,        // a second start of the game asked this one to come to the front
  };
  Kind kind = Kind::KeyDown;
  int x = 0;
  int y = 0;
  std::uint32_t key = 0;
  std::u16string text;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool Headless() const = 0;

  // Monotonic milliseconds since the backend started. Headless: a virtual clock that
  // moves only in WaitUntil.
  virtual std::uint64_t NowMs() = 0;

  // Blocks until desktop input is pending or the deadline has come, whichever is first.
  // Headless: moves the virtual clock to the deadline, or to the next scripted event if
  // that is earlier.
  virtual void WaitUntil(std::uint64_t deadlineMs) = 0;

  // Appends the input that has arrived, without blocking.
  virtual void PollInput(std::vector<InputEvent>& out) = 0;

  // Size of the game's window area, which the desktop window shows.
  virtual void SetWindowArea(int width, int height) = 0;

  // Shows a frame of the window area: 0x00RRGGBB pixels, `stride` pixels per row.
  virtual void Present(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) = 0;

  // Desktop text input (the handheld's input panel) on or off.
  virtual void SetTextInput(bool on) = 0;

  // A modal message box; returns the handheld's answer code (IDOK, IDCANCEL, IDYES, IDNO).
  virtual int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned type) = 0;

  // Brings the desktop window to the front (best effort).
  virtual void Raise() = 0;

  // The device listens here for the clock's movement; only a virtual clock reports it.
  void SetTimeListener(std::function<void(std::uint64_t nowMs)> listener) { timeListener_ = std::move(listener); }

 protected:
  void ReportTime(std::uint64_t nowMs) {
    if (timeListener_) timeListener_(nowMs);
  }

 private:
  std::function<void(std::uint64_t)> timeListener_;
};

}  // namespace handheld
