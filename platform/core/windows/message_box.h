// The buttons of each kind of message box and the names the run log and scripts use
// for them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "handheld/window.h"

namespace handheld {

struct MessageBoxButton {
  int id;                  // IDOK, IDCANCEL, ...
  std::string_view label;  // as the desktop shows it
  std::string_view name;   // as the log and scripts write it: "ok", "cancel", ...
};

// The buttons of a box of this type (MB_ flags), in the order they are shown.
std::span<const MessageBoxButton> ButtonsOf(UINT type);
// What a "yes" (ok, yes) or a "no" (cancel, no) means in a box of this type: its first
// button, or the button that declines: Cancel, else No, else the first button. Escape,
// Start and a close from the desktop decline.
int AgreeingAnswer(UINT type);
int DecliningAnswer(UINT type);
std::string_view AnswerName(int answer);
std::string_view BoxKindName(UINT type);
// A box's caption or text (UTF-8) in double quotes for the run log, where each event is one
// line: a quote, a backslash, a line break, a tab and the other control characters are
// written as C writes them in a string (\", \\, \n, \r, \t, \xHH).
std::string QuotedForLog(std::string_view text);

}  // namespace handheld
