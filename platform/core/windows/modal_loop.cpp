// Modal loops, as dialogs and message boxes run them, and the input handlers they give
// the desktop's input to.
#include "core/device.h"
#include "core/event_log.h"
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
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, true);
  if (quit) PostQuitMessage(quitCode);
  if (modalDepth_ > 0) return;
  for (InputEvent& close : heldCloses_) QueueInput(std::move(close));
  heldCloses_.clear();
  if (desktopFocused_ && focus_ == nullptr) {
    HWND target = IsWindow(giveBack) ? giveBack : main_;
    if (target != nullptr) ChangeFocus(target);
  }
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
  // Logged as: "caption" "text" kind
  std::string line;
  for (std::u16string_view quoted : {caption, text}) {
    line.append(1, '"').append(ToUtf8(quoted)).append("\" ");
  }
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
  backend_.OpenMessageBox(text, caption, type);
  int answer = 0;
  RunModalLoop(
      owner,
      [&] {
        if (answer == 0) answer = backend_.MessageBoxAnswer();
        return answer != 0;
      },
      [&] {
        // Dismissed as the box's close button would.
        if (answer != 0) return;
        backend_.CloseMessageBox();
        answer = DecliningAnswer(type);
      });
  messageBoxOpen_ = false;
  device_.Log("answer", std::string(AnswerName(answer)));
  return answer;
}

}  // namespace handheld
