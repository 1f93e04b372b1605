#include "core/input/key_repeat.h"

#include <algorithm>
#include <array>

#include "handheld/window.h"

namespace handheld {

namespace {

using Kind = InputEvent::Kind;

// The direction pad, buttons A, B and C, and Backspace (erasing a name held down). Start
// is the pause and menu button: held, it asks its question once.
constexpr std::array<std::uint32_t, 8> kRepeatingKeys{VK_LEFT, VK_UP,   VK_RIGHT, VK_DOWN,
                                                      VK_APP1, VK_APP2, VK_APP3,  VK_BACK};

}  // namespace

bool KeyRepeat::Repeats(std::uint32_t key) {
  return std::find(kRepeatingKeys.begin(), kRepeatingKeys.end(), key) != kRepeatingKeys.end();
}

void KeyRepeat::Observe(const InputEvent& input, std::uint64_t nowMs) {
  switch (input.kind) {
    case Kind::KeyDown:
      if (input.repeat) return;
      if (Repeats(input.key)) {
        held_ = input;
        held_->repeat = true;
        dueMs_ = nowMs + kDelayMs;
      } else {
        held_.reset();
      }
      return;
    case Kind::KeyUp:
      if (held_ && held_->key == input.key) held_.reset();
      return;
    case Kind::Text:
    case Kind::PanelText:
    case Kind::FocusLost:
      held_.reset();
      return;
    default:
      return;
  }
}

std::optional<std::uint64_t> KeyRepeat::NextDue() const {
  if (!held_) return std::nullopt;
  return dueMs_;
}

std::optional<InputEvent> KeyRepeat::TakeDue(std::uint64_t nowMs) {
  if (!held_ || nowMs < dueMs_) return std::nullopt;
  dueMs_ += kIntervalMs;
  if (dueMs_ <= nowMs) dueMs_ = nowMs + kIntervalMs;
  return held_;
}

}  // namespace handheld
