/*
 * Works out which buttons a message box type has, which of them agrees or declines, and how kinds,
 * answers and texts are spelled as strings. The type lookups go through KindOf and one constant
 * table, so a type's buttons, answers and kind name stay consistent. Quoting text is independent
 * of that table.
 */
#include "core/windows/message_box.h"

#include <array>
#include <cstdio>

namespace handheld {

namespace {

constexpr MessageBoxButton kOk{IDOK, "OK", "ok"};
constexpr MessageBoxButton kCancel{IDCANCEL, "Cancel", "cancel"};
constexpr MessageBoxButton kYes{IDYES, "Yes", "yes"};
constexpr MessageBoxButton kNo{IDNO, "No", "no"};
constexpr MessageBoxButton kAbort{IDABORT, "Abort", "abort"};
constexpr MessageBoxButton kRetry{IDRETRY, "Retry", "retry"};
constexpr MessageBoxButton kIgnore{IDIGNORE, "Ignore", "ignore"};

// The order matters: AgreeingAnswer takes the first button of each set. The spans in kKinds point
// at these arrays, which must therefore outlive them.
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

// The mask drops the other flags in `type`. The range check comes before indexing, since the
// masked value can exceed the table's last index.
const BoxKind& KindOf(UINT type) {
  UINT index = type & MB_TYPEMASK;
  return index < kKinds.size() ? kKinds[index] : kKinds[0];
}

}  // namespace

std::span<const MessageBoxButton> ButtonsOf(UINT type) { return KindOf(type).buttons; }

int AgreeingAnswer(UINT type) { return ButtonsOf(type).front().id; }

// A box with neither Cancel nor No falls back to its first button: OK alone gives IDOK, and
// abort/retry/ignore gives IDABORT.
int DecliningAnswer(UINT type) {
  // Cancel before No: in a yes/no/cancel box, No is an answer and Cancel is backing out.
  for (int id : {IDCANCEL, IDNO}) {
    for (const MessageBoxButton& button : ButtonsOf(type)) {
      if (button.id == id) return id;
    }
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

// Escapes quotes, backslashes and control characters, so the result stays on one line and its
// closing quote can be told from quotes in the text.
std::string QuotedForLog(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
        // control characters. They are copied unchanged, which keeps UTF-8 text intact.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          // Room for a backslash, an x, two digits and the NUL: byte 0x1B becomes \x1B.
          char code[5];
          std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += code;
        } else {
          out += c;
        }
    }
  }
  return out += '"';
}

}  // namespace handheld
