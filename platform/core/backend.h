// The narrow interface between the device and the desktop (SDL2) or the test bench
// (headless). Everything game-facing is built on top of it and is the same for both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/audio_output.h"

namespace handheld {

// One piece of desktop input, already in device terms: stylus points in device pixels
// of the game's window area, keys as the handheld's virtual-key codes.
struct InputEvent {
  enum class Kind {
    StylusDown,
    StylusMove,   // only while the stylus is down
    StylusUp,
    KeyDown,      // a press, or with `repeat` the key repeat of a held key (core/input/key_repeat.h)
    KeyUp,
    Text,         // typed characters (text input on), their keys sent on their own
    PanelText,    // characters typed on the handheld's input panel, which sent each with
                  // its key's down and up (headless scripts)
    FocusGained,
    FocusLost,
    Close,        // the desktop window's close button
    Raise,        // a second start of the game asked this one to come to the front
  };
  // Modifier keys held with a key (accelerators read them).
  static constexpr std::uint32_t kShift = 1;
  static constexpr std::uint32_t kCtrl = 2;
  static constexpr std::uint32_t kAlt = 4;

  Kind kind = Kind::KeyDown;
  int x = 0;
  int y = 0;
  std::uint32_t key = 0;
  std::uint32_t modifiers = 0;
  std::u16string text;
  bool repeat = false;  // KeyDown: a repeat of a key already down, not a new press
  bool controller = false;  // KeyDown, KeyUp: a game controller's, not the keyboard's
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

  // A polling game found nothing to do: waits for the clock's next millisecond, `nextMs`,
  // or input. Nothing the device knows of (a timer, a picture held back) is due before
  // `dueMs` (at least nextMs). A real-time backend may give a screen that has stood still
  // a while its time in longer steps, never past `dueMs`; a virtual clock takes the next
  // millisecond, so that a run goes as it always has.
  virtual void WaitForPoll(std::uint64_t nextMs, std::uint64_t dueMs) {
    (void)dueMs;
    WaitUntil(nextMs);
  }

  // Appends the input that has arrived, without blocking.
  virtual void PollInput(std::vector<InputEvent>& out) = 0;

  // Size of the game's window area, which the desktop window shows.
  virtual void SetWindowArea(int width, int height) = 0;
  // The game window's title, for the desktop window.
  virtual void SetTitle(std::u16string_view) {}

  // Shows a frame of the window area: 0x00RRGGBB pixels, `stride` pixels per row.
  virtual void Present(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) = 0;
  // Shows a frame of the size of the one before, which it differs from only in rows
  // [firstRow, endRow). A backend that can update part of its picture takes those alone.
  virtual void PresentRows(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, int firstRow,
                           int endRow) {
    (void)firstRow;
    (void)endRow;
    Present(pixels, width, height, stride);
  }

  // Desktop text input (the handheld's input panel) on or off.
  virtual void SetTextInput(bool on) = 0;

  // A message box (type: the handheld's MB_ flags) is up in the game's window, where the
  // player answers it. A backend that answers boxes from outside (the headless one, from
  // its script) gives that answer (IDOK, IDCANCEL, IDYES, IDNO, ...) through
  // MessageBoxAnswer once it is due, and 0 until then; a WaitUntil stops at its time.
  // CloseMessageBox: the box is gone, answered one way or the other. One box at a time.
  virtual void OpenMessageBox(std::u16string_view /*text*/, std::u16string_view /*caption*/, unsigned /*type*/) {}
  virtual int MessageBoxAnswer() { return 0; }
  virtual void CloseMessageBox() {}

  // Brings the desktop window to the front (best effort).
  virtual void Raise() = 0;

  // Opens the desktop's audio device, pulling from `render` at once; null (with the reason
  // in `whyNot`) when there is none. Only a real-time backend is asked, on the first sound.
  virtual std::unique_ptr<AudioOutput> OpenAudioOutput(RenderFunction render, std::string& whyNot) {
    (void)render;
    whyNot = "this backend has no sound";
    return nullptr;
  }

  // Input from another thread (a second start asking this one to come to the front):
  // PollInput hands it out with the rest, and a WaitUntil in progress returns.
  void PostFromAnyThread(InputEvent event) {
    {
      std::lock_guard lock(postedMutex_);
      posted_.push_back(std::move(event));
    }
    Interrupt();
  }

  // The device listens here for the clock's movement; only a virtual clock reports it.
  void SetTimeListener(std::function<void(std::uint64_t nowMs)> listener) { timeListener_ = std::move(listener); }
  // A virtual clock also stops at the time this gives, when there is one (a game thread's
  // sleep ending), as it does for input.
  void SetWakeQuery(std::function<std::optional<std::uint64_t>()> query) { wakeQuery_ = std::move(query); }
  // Moves a virtual clock on to `ms`, whatever input is pending (a game thread waiting for
  // another that sleeps); a real clock goes on by itself.
  virtual void PassVirtualTime(std::uint64_t ms) { (void)ms; }

 protected:
  void ReportTime(std::uint64_t nowMs) {
    if (timeListener_) timeListener_(nowMs);
  }
  std::optional<std::uint64_t> NextWake() const { return wakeQuery_ ? wakeQuery_() : std::nullopt; }
  // Wakes a WaitUntil in progress; called from any thread.
  virtual void Interrupt() {}
  // Moves what other threads posted to `out`; PollInput implementations call it first.
  void TakePosted(std::vector<InputEvent>& out) {
    std::lock_guard lock(postedMutex_);
    for (InputEvent& event : posted_) out.push_back(std::move(event));
    posted_.clear();
  }
  bool HasPosted() {
    std::lock_guard lock(postedMutex_);
    return !posted_.empty();
  }

 private:
  std::function<void(std::uint64_t)> timeListener_;
  std::function<std::optional<std::uint64_t>()> wakeQuery_;
  std::mutex postedMutex_;
  std::vector<InputEvent> posted_;
};

}  // namespace handheld
