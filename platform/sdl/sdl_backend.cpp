#include "sdl/sdl_backend.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "handheld/window.h"
#include "sdl/desktop_display.h"
#include "sdl/key_map.h"
#include "sdl/letterbox.h"
#include "sdl/lost_display.h"
#include "sdl/sdl_audio.h"
#include "text/utf_codec.h"

namespace handheld {

namespace {

using Kind = InputEvent::Kind;

constexpr std::uint64_t kForever = std::numeric_limits<std::uint64_t>::max();
// How far the device clock may trail the desktop's. A wait sleeps this much past its
// deadline and the device clock then stands at the deadline, so the polls that follow find
// their next millisecond already come and need no wait of their own: a game that polls
// sees every millisecond in turn and wakes the desktop only every few.
constexpr std::uint64_t kTrailMs = 5;
// How often a minimised or hidden window looks for desktop input.
constexpr std::uint64_t kHiddenStepMs = 10;
// The longest a wait goes without looking at SDL's events. SDL catches SIGTERM and SIGINT
// and turns them into a quit when it next looks at its events, but a signal does not wake
// a wait: without a step, a game waiting for input (behind a message box, say) would not
// hear it until the desktop next sent it something.
constexpr std::uint64_t kSignalStepMs = 100;
// A game that polls (rather than waits for messages) is given every millisecond in turn
// while its screen changes or input comes. Once nothing has been shown or come in for this
// long, its polls wait in steps of up to kStillStepMs: a game that counts ticks on
// GetTickCount then ticks up to a step late while it shows nothing new, and is back to
// every millisecond with the first input or new picture.
constexpr std::uint64_t kStillAfterMs = 250;
constexpr std::uint64_t kStillStepMs = 50;
// Room the desktop's own decorations take, kept free when choosing the first scale.
constexpr int kDecorationAllowance = 64;

// The whole-number scale the desktop window starts at: as large as fits the screen.
int StartingScale(int areaWidth, int areaHeight) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 2;
  return std::max(1, std::min(usable.w / areaWidth, (usable.h - kDecorationAllowance) / areaHeight));
}


}  // namespace

SdlBackend::SdlBackend(const std::string& title, bool fullscreen)
    : start_(std::chrono::steady_clock::now()), clock_(kTrailMs) {
  // Closing the window is the game's business (WM_CLOSE); only a signal means "quit".
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // SDL_VIDEODRIVER, when set, chooses; otherwise SDL tries only the displays named, and
  // never falls back to a driver that shows nothing (the game would run unseen).
  const char* driverNamed = SDL_getenv("SDL_VIDEODRIVER");
  DesktopDisplay display;
  if (driverNamed == nullptr || *driverNamed == '\0') {
    display = ChooseDesktopDisplay();
    if (display.drivers.empty()) throw std::runtime_error(display.failure);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, display.drivers.c_str(), SDL_HINT_OVERRIDE);
  }
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // read only at the start; later starts choose anew
  if (!started) {
    if (!display.drivers.empty()) throw std::runtime_error(display.failure);
    throw std::runtime_error(std::string("SDL cannot start its video: ") + SDL_GetError());
  }
  int scale = StartingScale(areaWidth_, areaHeight_);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, areaWidth_ * scale,
                             areaHeight_ * scale, SDL_WINDOW_RESIZABLE);
  // Without a display (the offscreen driver of tests and benchmarks) there is no GPU to
  // ask for: draw in software rather than load a GL stack for nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  offscreen_ = driver != nullptr && std::string_view(driver) == "offscreen";
  if (driver != nullptr && std::string_view(driver) == "x11") EndWhenTheDisplayGoes();
  if (offscreen_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, offscreen_ ? SDL_RENDERER_SOFTWARE : 0);
  if (renderer_ == nullptr) {
    std::string error = SDL_GetError();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("SDL cannot open a window: " + error);
  }
  SDL_SetWindowMinimumSize(window_, areaWidth_, areaHeight_);
  wakeEvent_ = SDL_RegisterEvents(1);
  if (wakeEvent_ == static_cast<Uint32>(-1)) wakeEvent_ = SDL_USEREVENT;
  // Controllers are welcome but not needed: without SDL's part for them the keyboard stays.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "handheld: game controllers are not available: %s\n", SDL_GetError());
  }
  // The handheld's input panel starts hidden; the game turns typing on when it shows it.
  SDL_StopTextInput();
  // Full screen comes with the game's first picture, when the window has taken the game's
  // own area (the handheld's whole screen until then): it then shows what Alt+Enter from
  // the window shows, and leaving it finds the window the game's area asks for.
  fullscreenAtFirstFrame_ = fullscreen;
  Show();
  clockWitness_ = ClockWitness::FromEnvironment([this] { return NowMs(); });
}

SdlBackend::~SdlBackend() {
  clockWitness_.reset();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  pad_.CloseAll();
  SDL_Quit();
}

void SdlBackend::UseVirtualDesktopClock() {
  virtualMs_ = RealMs();
  virtualClock_ = true;
}

std::uint64_t SdlBackend::RealMs() const {
  if (virtualClock_) return virtualMs_.load();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
}

std::uint64_t SdlBackend::NowMs() { return clock_.Follow(RealMs()); }

std::uint64_t SdlBackend::AdvanceClock(std::uint64_t atLeastMs) { return clock_.Advance(atLeastMs); }

bool SdlBackend::InputWaiting() {
  if (HasPosted() || RealMs() >= KeyRepeatDueMs()) return true;
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

void SdlBackend::WaitUntil(std::uint64_t deadlineMs) {
  std::uint64_t real = RealMs();
  // A deadline the desktop's clock has passed needs no wait (input is taken next anyway).
  if (real < deadlineMs) {
    if (InputWaiting()) return;
    std::uint64_t wake = deadlineMs == kForever ? kForever : deadlineMs + kTrailMs;
    wake = std::min(wake, KeyRepeatDueMs());
    while (real < wake) {
      Block(wake - real);
      if (InputWaiting()) return;
      real = RealMs();
    }
  }
  AdvanceClock(deadlineMs);
}

void SdlBackend::WaitForPoll(std::uint64_t nextMs, std::uint64_t dueMs) {
  const bool still = RealMs() >= lastChangeMs_ + kStillAfterMs;
  WaitUntil(still ? std::max(nextMs, std::min(dueMs, nextMs - 1 + kStillStepMs)) : nextMs);
}

void SdlBackend::Block(std::uint64_t ms) {
  if (virtualClock_ && ms != kForever) {
    virtualMs_ += ms;
    return;
  }
  ms = std::min(ms, kSignalStepMs);
  if (offscreen_) {
    // No desktop: only our own threads can bring input, and they say so.
    std::unique_lock lock(wakeMutex_);
    wakeSignal_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return woken_; });
    woken_ = false;
    return;
  }
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
    // SDL cannot sleep on the desktop's events without a shown window and would poll
    // every millisecond; a window nobody sees is looked at in longer steps.
    SDL_Delay(static_cast<Uint32>(std::min<std::uint64_t>(ms, kHiddenStepMs)));
    return;
  }
  SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

void SdlBackend::PollInput(std::vector<InputEvent>& out) {
  const std::size_t before = out.size();
  TakePosted(out);
  const std::size_t translated = out.size();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Translate(event, out);
  AddKeyRepeats(out, translated);
  if (out.size() > before) lastChangeMs_ = RealMs();
}

void SdlBackend::AddKeyRepeats(std::vector<InputEvent>& out, std::size_t from) {
  const std::uint64_t now = RealMs();
  for (std::size_t i = from; i < out.size(); ++i) keyRepeat_.Observe(out[i], now);
  if (std::optional<InputEvent> repeat = keyRepeat_.TakeDue(now)) out.push_back(std::move(*repeat));
}

std::uint64_t SdlBackend::KeyRepeatDueMs() const { return keyRepeat_.NextDue().value_or(kForever); }

void SdlBackend::StylusEvent(Kind kind, int windowX, int windowY, std::vector<InputEvent>& out) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  Letterbox box = FitArea(width, height, areaWidth_, areaHeight_);
  int x = box.AreaX(windowX);
  int y = box.AreaY(windowY);
  bool inside = x >= 0 && y >= 0 && x < areaWidth_ && y < areaHeight_;
  if (kind == Kind::StylusDown) {
    // A press in the bars is not on the handheld's screen.
    if (!inside || stylusDown_) return;
    stylusDown_ = true;
  } else {
    if (!stylusDown_) return;
    // While held, the stylus stays at the screen's edge.
    x = std::clamp(x, 0, areaWidth_ - 1);
    y = std::clamp(y, 0, areaHeight_ - 1);
    if (kind == Kind::StylusMove && x == stylusX_ && y == stylusY_) return;
    if (kind == Kind::StylusUp) stylusDown_ = false;
  }
  stylusX_ = x;
  stylusY_ = y;
  InputEvent input;
  input.kind = kind;
  input.x = x;
  input.y = y;
  out.push_back(input);
}

void SdlBackend::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  if (pad_.Translate(event, out)) return;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) StylusEvent(Kind::StylusDown, event.button.x, event.button.y, out);
      break;
    case SDL_MOUSEMOTION:
      StylusEvent(Kind::StylusMove, event.motion.x, event.motion.y, out);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) StylusEvent(Kind::StylusUp, event.button.x, event.button.y, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The desktop's own repeats are not passed on: held keys repeat at the handheld's
      // pace on our clock instead (AddKeyRepeats).
      if (event.key.repeat != 0) break;
      if (TakeFullscreenKey(event.key)) break;
      std::optional<std::uint32_t> key = DeviceKeyFor(event.key.keysym.sym);
      if (!key) break;
      InputEvent input;
      input.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
      input.key = *key;
      input.modifiers = ModifiersOf(event.key.keysym.mod);
      out.push_back(input);
      break;
    }
    case SDL_TEXTINPUT: {
      InputEvent input;
      input.kind = Kind::Text;
      input.text = ToUtf16(event.text.text);
      if (!input.text.empty()) out.push_back(input);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: {
          InputEvent input;
          input.kind = Kind::FocusGained;
          out.push_back(input);
          break;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST: {
          if (stylusDown_) StylusEvent(Kind::StylusUp, 0, 0, out);
          InputEvent input;
          input.kind = Kind::FocusLost;
          out.push_back(input);
          break;
        }
        case SDL_WINDOWEVENT_CLOSE: {
          InputEvent input;
          input.kind = Kind::Close;
          out.push_back(input);
          break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          Show();
          break;
        default:
          break;
      }
      break;
    case SDL_QUIT: {
      InputEvent input;
      input.kind = Kind::Close;
      out.push_back(input);
      break;
    }
    default:
      break;
  }
}

bool SdlBackend::TakeFullscreenKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  if (key.type == SDL_KEYUP) {
    // The release of a toggle key goes where its press went, whatever Alt does meanwhile.
    auto swallowed = std::find(swallowedKeys_.begin(), swallowedKeys_.end(), sym);
    if (swallowed == swallowedKeys_.end()) return false;
    swallowedKeys_.erase(swallowed);
    return true;
  }
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  const bool toggle = sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER));
  if (!toggle) return false;
  swallowedKeys_.push_back(sym);
  SetFullscreen(!fullscreen_);
  return true;
}

void SdlBackend::SetFullscreen(bool on) {
  fullscreenAtFirstFrame_ = false;
  if (on && !fullscreen_) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    windowedScale_ = FitArea(width, height, areaWidth_, areaHeight_).scale;
  }
  // The desktop's own mode, not a mode change: the picture keeps its whole-number scale,
  // centred, and the mouse maps through the same letterbox as in the window.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    std::fprintf(stderr, "handheld: cannot switch full screen %s: %s\n", on ? "on" : "off", SDL_GetError());
    return;
  }
  fullscreen_ = on;
  if (!on) FitWindowToArea();
  Show();
}

void SdlBackend::FitWindowToArea() {
  // Desktops give back the window as it was before full screen (sized for the area of
  // then) or leave it as large as the screen, and SDL holds back a minimum size set in
  // full screen: the window takes the game's area as it is now.
  SDL_SetWindowMinimumSize(window_, areaWidth_, areaHeight_);
  SDL_SetWindowSize(window_, areaWidth_ * windowedScale_, areaHeight_ * windowedScale_);
}

void SdlBackend::SetWindowArea(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == areaWidth_ && height == areaHeight_) return;
  int outerWidth = 0;
  int outerHeight = 0;
  SDL_GetWindowSize(window_, &outerWidth, &outerHeight);
  int scale = FitArea(outerWidth, outerHeight, areaWidth_, areaHeight_).scale;
  areaWidth_ = width;
  areaHeight_ = height;
  // Full screen goes on filling the desktop; the window takes the new area on its return.
  if (!fullscreen_) {
    SDL_SetWindowMinimumSize(window_, width, height);
    SDL_SetWindowSize(window_, width * scale, height * scale);
  }
  Show();
}

void SdlBackend::SetTitle(std::u16string_view title) {
  if (!title.empty()) SDL_SetWindowTitle(window_, ToUtf8(title).c_str());
}

void SdlBackend::Present(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) {
  if (width <= 0 || height <= 0) return;
  if (texture_ == nullptr || width != textureWidth_ || height != textureHeight_) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    textureWidth_ = width;
    textureHeight_ = height;
    if (texture_ == nullptr) return;
  }
  SDL_UpdateTexture(texture_, nullptr, pixels, static_cast<int>(stride * 4));
  lastChangeMs_ = RealMs();
  Show();
  if (fullscreenAtFirstFrame_) SetFullscreen(true);
}

void SdlBackend::PresentRows(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, int firstRow,
                             int endRow) {
  if (texture_ == nullptr || width != textureWidth_ || height != textureHeight_ || firstRow < 0 || endRow > height ||
      firstRow >= endRow) {
    Present(pixels, width, height, stride);
    return;
  }
  // The texture keeps the rest of the picture: only the changed rows travel to the GPU.
  SDL_Rect rows{0, firstRow, width, endRow - firstRow};
  SDL_UpdateTexture(texture_, &rows, pixels + firstRow * stride, static_cast<int>(stride * 4));
  lastChangeMs_ = RealMs();
  Show();
}

void SdlBackend::Show() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_ != nullptr) {
    int outerWidth = 0;
    int outerHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outerWidth, &outerHeight);
    Letterbox box = FitArea(outerWidth, outerHeight, textureWidth_, textureHeight_);
    SDL_Rect target{box.left, box.top, textureWidth_ * box.scale, textureHeight_ * box.scale};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
}

void SdlBackend::SetTextInput(bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

std::unique_ptr<AudioOutput> SdlBackend::OpenAudioOutput(RenderFunction render, std::string& whyNot) {
  return OpenDesktopAudioOutput(std::move(render), whyNot);
}

void SdlBackend::Raise() {
  SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlBackend::Interrupt() {
  SDL_Event wake{};
  wake.type = wakeEvent_;
  SDL_PushEvent(&wake);
  {
    std::lock_guard lock(wakeMutex_);
    woken_ = true;
  }
  wakeSignal_.notify_one();
}

}  // namespace handheld
