// The desktop backend over SDL2: a resizable window showing the game's window area at
// the largest whole-number scale that fits (sharp pixels, black bars when the window is
// larger), the left mouse button as the stylus, desktop keys as the handheld's keys
// (sdl/key_map.cpp), focus and the close button. Message boxes are drawn in the window
// by the device, like everything else the game shows. Alt+Enter and F11
// switch between the window and the desktop's full screen (the same whole-number scale,
// centred on black); the game never sees them as keys. Game controllers are the pad and
// buttons too (sdl/pad_input.h).
//
// The device clock follows the desktop's but may trail it by a few milliseconds, so that a
// game polling with nothing to do sees every millisecond yet wakes the desktop only every
// few (see kTrailMs and sdl/trailing_clock.h). Any thread may read it (a game's sound
// threads do), and it never goes back for any of them.
//
// Everything but NowMs and Interrupt runs on the game's thread.
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/backend.h"
#include "core/input/key_repeat.h"
#include "core/screen_geometry.h"
#include "sdl/clock_witness.h"
#include "sdl/pad_input.h"
#include "sdl/trailing_clock.h"

namespace handheld {

class SdlBackend : public Backend {
 public:
  // Opens the desktop window (in full screen with `fullscreen`); throws
  // std::runtime_error when SDL's video cannot start.
  explicit SdlBackend(const std::string& title, bool fullscreen = false);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool Headless() const override { return false; }
  std::uint64_t NowMs() override;
  void WaitUntil(std::uint64_t deadlineMs) override;
  // Every millisecond while the screen changes or input comes; once it has stood still a
  // while (kStillAfterMs), in steps of up to kStillStepMs, ended early by input or by what
  // the device has due. A still title then wakes the desktop a few dozen times a second
  // instead of every few milliseconds.
  void WaitForPoll(std::uint64_t nextMs, std::uint64_t dueMs) override;
  void PollInput(std::vector<InputEvent>& out) override;
  void SetWindowArea(int width, int height) override;
  void SetTitle(std::u16string_view title) override;
  void Present(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) override;
  void PresentRows(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, int firstRow,
                   int endRow) override;
  void SetTextInput(bool on) override;
  void Raise() override;
  std::unique_ptr<AudioOutput> OpenAudioOutput(RenderFunction render, std::string& whyNot) override;

  // For tests on the offscreen driver: the desktop's clock becomes virtual, standing still
  // but for the backend's waits, each of which moves it on at once by the time it would
  // have waited (a wait with no end still waits for a wake). What hangs on the desktop's
  // time, key repeat above all, is then tested without sleeping. The clock goes on from
  // where it stands, so nothing sees it go back.
  void UseVirtualDesktopClock();
  // The desktop's clock: milliseconds since the backend started.
  std::uint64_t DesktopMs() const { return RealMs(); }

  // The desktop window (for tests that look at it).
  SDL_Window* Window() const { return window_; }
  bool Fullscreen() const { return fullscreen_; }

 protected:
  void Interrupt() override;

 private:
  std::uint64_t RealMs() const;
  // Moves the device clock to `atLeastMs` unless it stands there or later; the clock as it
  // then stands.
  std::uint64_t AdvanceClock(std::uint64_t atLeastMs);
  bool InputWaiting();
  // Sleeps up to `ms`, or until input comes as far as the desktop can tell us.
  void Block(std::uint64_t ms);
  void Show();
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  // Alt+Enter and F11: switches full screen on a press, and swallows the press and its
  // release so that neither reaches the game. True when the event was one of these.
  bool TakeFullscreenKey(const SDL_KeyboardEvent& key);
  void SetFullscreen(bool on);
  // Sizes the window for the game's area at the scale it had before full screen.
  void FitWindowToArea();
  void StylusEvent(InputEvent::Kind kind, int windowX, int windowY, std::vector<InputEvent>& out);
  // Held keys repeat on our own clock, whatever the desktop's repeat settings: the input
  // from `from` on is noted, and a repeat that is due follows it.
  void AddKeyRepeats(std::vector<InputEvent>& out, std::size_t from);
  // When a wait must end to hand out a repeat (never while no key repeats).
  std::uint64_t KeyRepeatDueMs() const;

  std::chrono::steady_clock::time_point start_;
  bool virtualClock_ = false;  // set before the device runs (UseVirtualDesktopClock)
  std::atomic<std::uint64_t> virtualMs_{0};
  TrailingClock clock_;  // the device clock: the desktop's, trailing by a few milliseconds
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  int areaWidth_ = kScreenWidth;
  int areaHeight_ = kScreenHeight;
  Uint32 wakeEvent_ = 0;  // an event type of ours that only wakes a wait
  bool offscreen_ = false;  // SDL's offscreen driver: no desktop, no desktop input
  std::mutex wakeMutex_;
  std::condition_variable wakeSignal_;
  bool woken_ = false;

  PadInput pad_;
  bool fullscreen_ = false;
  bool fullscreenAtFirstFrame_ = false;  // --fullscreen, before the game's first picture
  int windowedScale_ = 1;                 // the window's scale when full screen began
  std::vector<SDL_Keycode> swallowedKeys_;  // toggle keys down, whose release is not passed on
  KeyRepeat keyRepeat_;  // on RealMs()

  // The desktop's time of the last picture shown or input handed on (game thread only).
  std::uint64_t lastChangeMs_ = 0;

  bool stylusDown_ = false;
  int stylusX_ = 0;
  int stylusY_ = 0;

  std::unique_ptr<ClockWitness> clockWitness_;  // last: gone before what it reads
};

}  // namespace handheld
