// The thread's message queue: desktop input, posted messages, WM_QUIT, paints and
// timers in the handheld's order; waiting without spinning; dispatch, the default window
// procedure, accelerators and Sleep (modal loops: modal_loop.cpp).
#include <algorithm>
#include <limits>

#include "core/device.h"
#include "core/event_log.h"
#include "core/gdi/graphics.h"
#include "core/gdi/screen_turn.h"
#include "core/windows/accelerators.h"
#include "core/windows/key_names.h"
#include "core/windows/message_box.h"
#include "core/windows/rect_math.h"
#include "core/windows/single_instance.h"
#include "core/windows/window_manager.h"
#include "core/windows/window_records.h"
#include "handheld/gdi.h"
#include "text/utf_codec.h"

namespace handheld {

namespace {

using Kind = InputEvent::Kind;

// Sleep keeps the desktop responsive and the picture moving in slices this long.
constexpr std::uint64_t kSleepSliceMs = 16;
constexpr std::uint64_t kForever = std::numeric_limits<std::uint64_t>::max();

bool IsText(Kind kind) { return kind == Kind::Text || kind == Kind::PanelText; }

bool IsUserInput(Kind kind) {
  return kind == Kind::StylusDown || kind == Kind::StylusMove || kind == Kind::StylusUp || kind == Kind::KeyDown ||
         kind == Kind::KeyUp || IsText(kind);
}

// The character TranslateMessage makes of a key that types a control character.
char16_t ControlCharacterOf(WPARAM key) {
  switch (key) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    default: return 0;
  }
}

// The key that types a character of panel text, if it has one.
std::optional<std::uint32_t> PanelKeyOf(const InputEvent& input, std::size_t index) {
  char16_t c = input.text[index];
  if (input.kind != Kind::PanelText || c >= 0x80) return std::nullopt;
  return KeyCodeForCharacter(static_cast<char>(c));
}

// The first step at or after `step` that makes a message: a character's key down and
// up are passed over when it has no key. Past the text's end when none is left.
std::size_t SettleTextStep(const InputEvent& input, std::size_t step) {
  while (step / 3 < input.text.size() && step % 3 != 1 && !PanelKeyOf(input, step / 3)) ++step;
  return step;
}

}  // namespace

MSG WindowManager::MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
  return MSG{window, message, wParam, lParam, device_.TickCount(), POINT{0, 0}};
}

// --- Taking input in -----------------------------------------------------------------

void WindowManager::PumpInput() {
  std::vector<InputEvent> events;
  backend_.PollInput(events);
  for (InputEvent& event : events) {
    const gdi::Presenter& presenter = device_.graphics().presenter();
    if (presenter.turned()) gdi::TurnStylusBack(event, presenter.shownHeight());
    QueueInput(std::move(event));
  }
}

void WindowManager::QueueInput(InputEvent input) {
  QueueEntry entry;
  entry.isInput = true;
  entry.input = std::move(input);
  entry.textStep = SettleTextStep(entry.input, 0);
  entry.message.time = device_.TickCount();
  queue_.push_back(std::move(entry));
}

// Focus changes and raises act when they reach the head of the queue, and so does a
// close while a modal loop runs (it waits for the loop to end).
bool WindowManager::ActsOnArrival(const InputEvent& input) const {
  return input.kind == Kind::FocusGained || input.kind == Kind::FocusLost || input.kind == Kind::Raise ||
         (input.kind == Kind::Close && modalDepth_ > 0);
}

void WindowManager::TakeAction(const InputEvent& input) {
  switch (input.kind) {
    case Kind::FocusGained:
    case Kind::FocusLost:
      DesktopFocus(input.kind == Kind::FocusGained);
      break;
    case Kind::Raise:
      device_.Log("window", "raise");
      backend_.Raise();
      break;
    case Kind::Close: {
      // The close ends the boxes in its way, innermost first, then reaches the window.
      heldCloses_.push_back(input);
      closeOnItsWay_ = true;
      std::vector<std::function<void()>> cancels = modalCancels_;  // a cancel may run code that changes the list
      for (auto it = cancels.rbegin(); it != cancels.rend(); ++it) (*it)();
      break;
    }
    default:
      break;
  }
}

// Offers the input at the head of the queue to the top input handler; during a modal
// loop, input the handler does not take is dropped. True when the head went.
bool WindowManager::OfferHeadToHandler() {
  QueueEntry& head = queue_.front();
  if (head.offered || !IsUserInput(head.input.kind) || (modalDepth_ == 0 && inputHandlers_.empty())) return false;
  QueueEntry entry = std::move(head);
  queue_.pop_front();
  bool taken = false;
  if (!inputHandlers_.empty()) {
    InputHandler handler = inputHandlers_.back().second;  // it may remove itself
    taken = handler(entry.input);
  }
  if (taken || modalDepth_ > 0) return true;
  entry.offered = true;
  queue_.push_front(std::move(entry));
  return false;
}

std::optional<MSG> WindowManager::Resolve(const QueueEntry& entry) const {
  if (!entry.isInput) return entry.message;
  const InputEvent& input = entry.input;
  MSG message = entry.message;
  HWND keyTarget = IsWindow(focus_) ? focus_ : main_;
  switch (input.kind) {
    case Kind::StylusDown:
    case Kind::StylusMove:
    case Kind::StylusUp: {
      if (main_ == nullptr) return std::nullopt;
      message.hwnd = main_;
      message.message = input.kind == Kind::StylusDown   ? WM_LBUTTONDOWN
                        : input.kind == Kind::StylusMove ? WM_MOUSEMOVE
                                                         : WM_LBUTTONUP;
      message.wParam = input.kind == Kind::StylusUp ? 0 : MK_LBUTTON;
      message.lParam = MAKELPARAM(input.x, input.y);
      RECT area = ScreenRectOf(*Find(main_));
      message.pt = POINT{area.left + input.x, area.top + input.y};
      return message;
    }
    case Kind::KeyDown:
    case Kind::KeyUp: {
      if (keyTarget == nullptr) return std::nullopt;
      bool alt = (input.modifiers & InputEvent::kAlt) != 0;
      bool down = input.kind == Kind::KeyDown;
      message.hwnd = keyTarget;
      message.message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
      message.wParam = input.key;
      // Repeat count 1; bit 29 for Alt; bit 30 when the key was already down (a repeat,
      // or a release); bit 31 for a release.
      DWORD flags = 1u | (alt ? 1u << 29 : 0u) | (down ? 0u : 1u << 31) | (!down || input.repeat ? 1u << 30 : 0u);
      message.lParam = static_cast<LPARAM>(flags);
      return message;
    }
    case Kind::Text:
    case Kind::PanelText: {
      std::size_t index = entry.textStep / 3;
      if (keyTarget == nullptr || index >= input.text.size()) return std::nullopt;
      message.hwnd = keyTarget;
      switch (entry.textStep % 3) {
        case 0:
          message.message = WM_KEYDOWN;
          message.wParam = *PanelKeyOf(input, index);
          message.lParam = 1;
          break;
        case 1:
          message.message = WM_CHAR;
          message.wParam = input.text[index];
          message.lParam = 1;
          break;
        default:
          message.message = WM_KEYUP;
          message.wParam = *PanelKeyOf(input, index);
          message.lParam = static_cast<LPARAM>(1u | (1u << 30) | (1u << 31));
          break;
      }
      return message;
    }
    case Kind::Close:
      if (main_ == nullptr) return std::nullopt;
      message.hwnd = main_;
      message.message = WM_CLOSE;
      message.wParam = 0;
      message.lParam = 0;
      return message;
    default:
      return std::nullopt;
  }
}

bool WindowManager::MatchesFilter(HWND window, UINT message, HWND filter, UINT filterMin, UINT filterMax) const {
  if (filter != nullptr) {
    const Window* record = Find(window);
    while (record != nullptr && record->handle != filter) record = Find(record->parent);
    if (record == nullptr) return false;
  }
  return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

bool WindowManager::Fetch(MSG& out, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  PumpInput();

  // Input acts on reaching the head: actions happen, handlers see it, and what has no
  // window to go to is dropped.
  while (!queue_.empty() && queue_.front().isInput) {
    // A box that has its answer takes no more: the rest is for what runs after it.
    if (modalDone_ != nullptr && (*modalDone_)()) return false;
    if (ActsOnArrival(queue_.front().input)) {
      // Off the queue first: the action sends messages, whose handlers may look at it.
      InputEvent action = std::move(queue_.front().input);
      queue_.pop_front();
      TakeAction(action);
      continue;
    }
    if (HeldFromABox(queue_.front())) {
      queue_.pop_front();
      continue;
    }
    if (OfferHeadToHandler()) continue;
    if (!Resolve(queue_.front())) {
      queue_.pop_front();
      continue;
    }
    break;
  }

  // Posted messages and input, in the order they came.
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    std::optional<MSG> message = Resolve(*it);
    if (!message || !MatchesFilter(message->hwnd, message->message, filter, filterMin, filterMax)) continue;
    out = *message;
    if (remove) {
      if (it->isInput) NoteWhatTheGameSaw(it->input);
      if (it->isInput && (it->input.kind == Kind::KeyDown || it->input.kind == Kind::KeyUp)) {
        keyModifiers_ = it->input.modifiers;
      }
      if (it->isInput && it->input.kind == Kind::Close) {
        device_.Log("window", "close");
        closeOnItsWay_ = false;
      }
      if (it->isInput && IsText(it->input.kind)) keyModifiers_ = 0;
      if (it->isInput && IsText(it->input.kind) &&
          (it->textStep = SettleTextStep(it->input, it->textStep + 1)) / 3 < it->input.text.size()) {
        // The rest of the text stays at the head.
      } else {
        queue_.erase(it);
      }
    }
    return true;
  }

  // WM_QUIT comes whatever the filter says.
  if (quitPending_) {
    out = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(quitCode_), 0);
    if (remove) quitPending_ = false;
    return true;
  }

  // A paint stays until its window is validated.
  for (const auto& window : windows_) {
    if (window->destroying || IsEmpty(window->update)) continue;
    if (!MatchesFilter(window->handle, WM_PAINT, filter, filterMin, filterMax)) continue;
    out = MakeMessage(window->handle, WM_PAINT, 0, 0);
    return true;
  }

  timers_.Update(backend_.NowMs());
  std::optional<Timer> timer = timers_.NextReady(
      [&](const Timer& candidate) {
        return MatchesFilter(candidate.window, WM_TIMER, filter, filterMin, filterMax);
      },
      remove);
  if (timer) {
    out = MakeMessage(timer->window, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->procedure));
    return true;
  }
  return false;
}

// --- Waiting -------------------------------------------------------------------------

void WindowManager::WaitForNextMillisecond() {
  Graphics& graphics = device_.graphics();
  graphics.PresentIfChanged();
  const std::uint64_t next = backend_.NowMs() + 1;
  // What the device itself has due: the next timer, a picture the display's refresh held back.
  std::uint64_t due = timers_.NextDue().value_or(kForever);
  if (std::optional<std::uint64_t> present = graphics.PresentDueMs()) due = std::min(due, *present);
  backend_.WaitForPoll(next, std::max(due, next));
}

void WindowManager::WaitForMessage() {
  Graphics& graphics = device_.graphics();
  graphics.PresentIfChanged();
  // Wake for the next timer, and for a picture the display's refresh held back.
  std::uint64_t deadline = timers_.NextDue().value_or(kForever);
  if (std::optional<std::uint64_t> present = graphics.PresentDueMs()) deadline = std::min(deadline, *present);
  backend_.WaitUntil(deadline);
}

bool WindowManager::PeekMessage(MSG& message, HWND filter, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (filter != nullptr && !IsWindow(filter)) return false;
  if (Fetch(message, filter, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0)) return true;
  // Nothing can change for the game before the clock's next millisecond or new input.
  WaitForNextMillisecond();
  return false;
}

int WindowManager::GetMessage(MSG& message, HWND filter, UINT filterMin, UINT filterMax) {
  if (filter != nullptr && !IsWindow(filter)) return -1;
  while (!Fetch(message, filter, filterMin, filterMax, true)) WaitForMessage();
  return message.message == WM_QUIT ? 0 : 1;
}

void WindowManager::Sleep(std::uint32_t milliseconds) {
  Graphics& graphics = device_.graphics();
  std::uint64_t deadline = backend_.NowMs() + milliseconds;
  for (;;) {
    PumpInput();
    graphics.PresentIfChanged();
    std::uint64_t now = backend_.NowMs();
    if (now >= deadline) return;
    std::uint64_t wake = std::min(deadline, now + kSleepSliceMs);
    if (std::optional<std::uint64_t> present = graphics.PresentDueMs()) wake = std::min(wake, std::max(*present, now + 1));
    backend_.WaitUntil(wake);
  }
}

// --- Sending and dispatching -----------------------------------------------------------

bool WindowManager::TranslateMessage(const MSG& message) {
  bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  bool keyUp = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
  if (keyDown) {
    if (char16_t character = ControlCharacterOf(message.wParam); character != 0) {
      // The character comes next, before any later input.
      QueueEntry entry;
      entry.message = MakeMessage(message.hwnd, message.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, character,
                                  message.lParam);
      queue_.push_front(std::move(entry));
    }
  }
  return keyDown || keyUp;
}

LRESULT WindowManager::DispatchMessage(const MSG& message) {
  if (message.message == WM_TIMER && message.lParam != 0) {
    // Only a procedure of a live timer is called, never an address from the message.
    const Timer* timer = timers_.Find(message.hwnd, message.wParam);
    if (timer != nullptr && reinterpret_cast<LPARAM>(timer->procedure) == message.lParam) {
      TIMERPROC procedure = timer->procedure;
      procedure(message.hwnd, WM_TIMER, message.wParam, device_.TickCount());
    }
    return 0;
  }
  if (!IsWindow(message.hwnd)) return 0;
  LRESULT result = SendMessage(message.hwnd, message.message, message.wParam, message.lParam);
  if (message.message == WM_PAINT) device_.graphics().PresentIfChanged();
  return result;
}

LRESULT WindowManager::SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Window* record = Find(window);
  if (record == nullptr) return 0;
  WNDPROC procedure = record->procedure;
  return procedure(window, message, wParam, lParam);
}

bool WindowManager::PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window != nullptr && !IsWindow(window)) return false;
  QueueEntry entry;
  entry.message = MakeMessage(window, message, wParam, lParam);
  queue_.push_back(std::move(entry));
  return true;
}

void WindowManager::PostQuitMessage(int exitCode) {
  quitPending_ = true;
  quitCode_ = exitCode;
}

LRESULT WindowManager::DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* record = Find(window);
  if (record == nullptr) return 0;
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_PAINT:
      ValidateRect(window, nullptr);
      return 0;
    case WM_ERASEBKGND: {
      // The class's background brush fills the client area.
      HBRUSH brush = record->windowClass->info.hbrBackground;
      if (brush == nullptr || wParam == 0) return 0;
      RECT client{};
      GetClientRect(window, client);
      return FillRect(reinterpret_cast<HDC>(wParam), &client, brush) != 0 ? 1 : 0;
    }
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4) SendMessage(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_SETICON: {
      HICON& slot = wParam == ICON_SMALL ? record->smallIcon : record->bigIcon;
      HICON previous = slot;
      slot = reinterpret_cast<HICON>(lParam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(wParam == ICON_SMALL ? record->smallIcon : record->bigIcon);
    case WM_SETTEXT:
      SetText(window, lParam == 0 ? std::u16string_view() : std::u16string_view(reinterpret_cast<LPCWSTR>(lParam)));
      return TRUE;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(record->title.size());
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<WCHAR*>(lParam);
      if (buffer == nullptr || wParam == 0) return 0;
      std::size_t count = std::min<std::size_t>(record->title.size(), wParam - 1);
      std::copy_n(record->title.data(), count, buffer);
      buffer[count] = 0;
      return static_cast<LRESULT>(count);
    }
    default:
      return 0;
  }
}

// --- Timers ----------------------------------------------------------------------------

UINT_PTR WindowManager::SetTimer(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC procedure) {
  if (window != nullptr && !IsWindow(window)) return 0;
  return timers_.Set(window, id, periodMs, procedure, backend_.NowMs());
}

bool WindowManager::KillTimer(HWND window, UINT_PTR id) { return timers_.Kill(window, id); }

// --- Accelerators ----------------------------------------------------------------------

HACCEL WindowManager::CreateAcceleratorTable(std::vector<ACCEL> entries) {
  std::erase_if(entries, [](ACCEL& entry) { return !NormaliseAccelerator(entry); });
  auto handle = reinterpret_cast<HACCEL>(nextAccelerator_);
  nextAccelerator_ += 4;
  accelerators_.emplace(handle, std::move(entries));
  return handle;
}

bool WindowManager::DestroyAcceleratorTable(HACCEL table) { return accelerators_.erase(table) > 0; }

bool WindowManager::TranslateAccelerator(HWND window, HACCEL table, const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  auto found = accelerators_.find(table);
  if (found == accelerators_.end() || !IsWindow(window)) return false;
  for (const ACCEL& entry : found->second) {
    if (AcceleratorMatches(entry, static_cast<std::uint32_t>(message.wParam), keyModifiers_)) {
      SendMessage(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
      return true;
    }
  }
  return false;
}

// --- One running copy ------------------------------------------------------------------

void WindowManager::StartSingleInstance(const std::filesystem::path& folder, std::string_view game) {
  UseSingleInstance(std::make_unique<SingleInstance>(folder, game));
}

void WindowManager::UseSingleInstance(std::unique_ptr<SingleInstance> instance) {
  singleInstance_ = std::move(instance);
  singleInstance_->ListenForRaises([this] {
    InputEvent raise;
    raise.kind = Kind::Raise;
    backend_.PostFromAnyThread(std::move(raise));
  });
}

}  // namespace handheld
