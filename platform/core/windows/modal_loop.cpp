// Modal loops, as dialogs and message boxes run them, and the input handlers they give
// the desktop's input to.
#include <algorithm>
#include <utility>

#include "core/device.h"
#include "core/event_log.h"
#include "core/gdi/dialog_box.h"
#include "core/windows/message_box.h"
#include "core/windows/window_manager.h"
#include "core/windows/window_records.h"
#include "text/utf_codec.h"

namespace handheld {

void WindowManager::RunModalLoop(HWND owner, const std::function<bool()>& done,
                                 const std::function<void()>& cancel) {
  // A box opened while a close is on its way is dismissed at once.
  if (closeOnItsWay_) cancel();
  ++modalDepth_;
  modalCancels_.push_back(cancel);
  const std::function<bool()>* outerDone = std::exchange(modalDone_, &done);
  HWND giveBack = focus_ != nullptr ? focus_ : lastFocus_;
  ChangeFocus(nullptr);
  bool ownerWasEnabled = IsWindow(owner) && !EnableWindow(owner, false);

  bool quit = false;
  int quitCode = 0;
  while (!done()) {
    MSG message;
    if (!Fetch(message, nullptr, 0, 0, true)) {
      // Taking input in may have been what the loop waited for.
      if (!done()) WaitForMessage();
      continue;
    }
    if (message.message == WM_QUIT) {
      quit = true;
      quitCode = static_cast<int>(message.wParam);
      continue;
    }
    DispatchMessage(message);
  }

  --modalDepth_;
  modalCancels_.pop_back();
  modalDone_ = outerDone;
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, true);
  if (quit) PostQuitMessage(quitCode);
  if (modalDepth_ > 0) return;
  HandBackReleases();
  for (InputEvent& close : heldCloses_) QueueInput(std::move(close));
  heldCloses_.clear();
  if (desktopFocused_ && focus_ == nullptr) {
    HWND target = IsWindow(giveBack) ? giveBack : main_;
    if (target != nullptr) ChangeFocus(target);
  }
}

bool WindowManager::HeldFromABox(const QueueEntry& entry) {
  using Kind = InputEvent::Kind;
  const InputEvent& input = entry.input;
  if (modalDepth_ > 0) NoteReleaseOnABox(input);
  if (entry.lostRelease) return false;
  if (input.kind != Kind::KeyDown && input.kind != Kind::KeyUp) return false;
  auto found = std::find(boxKeys_.begin(), boxKeys_.end(), input.key);
  if (modalDepth_ > 0) {
    // The loop's handler takes it; a press is noted, and a release forgets it.
    if (input.kind == Kind::KeyDown && !input.repeat && found == boxKeys_.end()) boxKeys_.push_back(input.key);
    if (input.kind == Kind::KeyUp && found != boxKeys_.end()) boxKeys_.erase(found);
    return false;
  }
  if (found == boxKeys_.end()) return false;
  // A fresh press is the game's again (its release was lost on the way).
  if (input.kind == Kind::KeyDown && !input.repeat) {
    boxKeys_.erase(found);
    return false;
  }
  if (input.kind == Kind::KeyUp) boxKeys_.erase(found);
  return true;
}

void WindowManager::NoteWhatTheGameSaw(const InputEvent& input) {
  using Kind = InputEvent::Kind;
  switch (input.kind) {
    case Kind::KeyDown:
      if (std::find(gameKeys_.begin(), gameKeys_.end(), input.key) == gameKeys_.end()) gameKeys_.push_back(input.key);
      break;
    case Kind::KeyUp:
      std::erase(gameKeys_, input.key);
      break;
    case Kind::StylusDown:
    case Kind::StylusUp:
      gameStylusDown_ = input.kind == Kind::StylusDown;
      break;
    default:
      break;
  }
}

void WindowManager::NoteReleaseOnABox(const InputEvent& input) {
  using Kind = InputEvent::Kind;
  // The game goes on seeing it held until the release is handed back; one release each.
  bool lost = (input.kind == Kind::KeyUp && std::find(gameKeys_.begin(), gameKeys_.end(), input.key) != gameKeys_.end()) ||
              (input.kind == Kind::StylusUp && gameStylusDown_);
  auto same = [&](const InputEvent& noted) { return noted.kind == input.kind && noted.key == input.key; };
  if (lost && std::none_of(lostReleases_.begin(), lostReleases_.end(), same)) lostReleases_.push_back(input);
}

void WindowManager::HandBackReleases() {
  // At the head of the queue, in the order they were let go. A key pressed again on the
  // box and still held is the box's now: its own release stays the box's.
  for (auto it = lostReleases_.rbegin(); it != lostReleases_.rend(); ++it) {
    QueueEntry entry;
    entry.isInput = true;
    entry.input = *it;
    entry.lostRelease = true;
    entry.message.time = device_.TickCount();
    queue_.push_front(std::move(entry));
  }
  lostReleases_.clear();
}

int WindowManager::PushInputHandler(InputHandler handler) {
  int id = nextInputHandlerId_++;
  inputHandlers_.emplace_back(id, std::move(handler));
  return id;
}

void WindowManager::RemoveInputHandler(int id) {
  std::erase_if(inputHandlers_, [id](const auto& entry) { return entry.first == id; });
}

int WindowManager::MessageBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type) {
  // Logged as: "caption" "text" kind, on one line whatever the text holds.
  std::string line;
  for (std::u16string_view quoted : {caption, text}) line.append(QuotedForLog(ToUtf8(quoted))).append(" ");
  line.append(BoxKindName(type));
  device_.Log("msgbox", line);
  if (messageBoxOpen_) {
    // The desktop shows one box at a time; a box asked for from inside another's loop
    // takes its first button at once.
    int answer = AgreeingAnswer(type);
    device_.Log("answer", std::string(AnswerName(answer)) + " (another box was up)");
    return answer;
  }
  messageBoxOpen_ = true;
  // The box is drawn in the game's window and answered there; the backend may answer it
  // from outside (a headless script).
  backend_.OpenMessageBox(text, caption, type);
  int answer = gdi::DialogBox::RunMessageBox(owner, text, caption, type, [this] { return backend_.MessageBoxAnswer(); });
  backend_.CloseMessageBox();
  messageBoxOpen_ = false;
  device_.Log("answer", std::string(AnswerName(answer)));
  return answer;
}

}  // namespace handheld
