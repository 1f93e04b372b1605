#include "core/windows/message_box.h"

#include <array>

namespace handheld {

namespace {

constexpr MessageBoxButton kOk{IDOK, "OK", "ok"};
constexpr MessageBoxButton kCancel{IDCANCEL, "Cancel", "cancel"};
constexpr MessageBoxButton kYes{IDYES, "Yes", "yes"};
constexpr MessageBoxButton kNo{IDNO, "No", "no"};
constexpr MessageBoxButton kAbort{IDABORT, "Abort", "abort"};
constexpr MessageBoxButton kRetry{IDRETRY, "Retry", "retry"};
constexpr MessageBoxButton kIgnore{IDIGNORE, "Ignore", "ignore"};

constexpr std::array kOkOnly{kOk};
constexpr std::array kOkCancel{kOk, kCancel};
constexpr std::array kAbortRetryIgnore{kAbort, kRetry, kIgnore};
constexpr std::array kYesNoCancel{kYes, kNo, kCancel};
constexpr std::array kYesNo{kYes, kNo};
constexpr std::array kRetryCancel{kRetry, kCancel};

struct BoxKind {
  std::string_view name;
  std::span<const MessageBoxButton> buttons;
};

// Indexed by type & MB_TYPEMASK; other values show OK alone.
constexpr std::array<BoxKind, 6> kKinds{{
    {"ok", kOkOnly},
    {"okcancel", kOkCancel},
    {"abortretryignore", kAbortRetryIgnore},
    {"yesnocancel", kYesNoCancel},
    {"yesno", kYesNo},
    {"retrycancel", kRetryCancel},
}};

const BoxKind& KindOf(UINT type) {
  UINT index = type & MB_TYPEMASK;
  return index < kKinds.size() ? kKinds[index] : kKinds[0];
}

}  // namespace

std::span<const MessageBoxButton> ButtonsOf(UINT type) { return KindOf(type).buttons; }

int AgreeingAnswer(UINT type) { return ButtonsOf(type).front().id; }

int DecliningAnswer(UINT type) {
  for (const MessageBoxButton& button : ButtonsOf(type)) {
    if (button.id == IDNO || button.id == IDCANCEL) return button.id;
  }
  return AgreeingAnswer(type);
}

std::string_view AnswerName(int answer) {
  for (const MessageBoxButton& button : {kOk, kCancel, kYes, kNo, kAbort, kRetry, kIgnore}) {
    if (button.id == answer) return button.name;
  }
  return "none";
}

std::string_view BoxKindName(UINT type) { return KindOf(type).name; }

}  // namespace handheld
