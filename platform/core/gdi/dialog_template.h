// Dialog templates: the readable text that a dialog resource holds, and the dialog it
// describes. The resource bundler stores the text as written; it is outside input, so the
// reader refuses anything malformed with a reason instead of guessing.
//
// The format, one statement a line ('#' starts a comment; keywords in any case; strings in
// double quotes with \" and \\ escapes, UTF-8; numbers in dialog units, 4 a character wide
// and 8 a line high):
//
//   DIALOG x y width height           the first statement
//   CAPTION "About Conduo"            optional
//   FONT 8 "System"                   optional; the system font is used whatever it says
//   ICON 101 11 17 20 20              icon resource, x, y, width, height
//   LTEXT "text" 40 10 70 8           static text, left aligned (CTEXT centred, RTEXT right)
//   PUSHBUTTON "Cancel" 2 10 40 50 14 button: text, command id, x, y, width, height
//   DEFPUSHBUTTON "OK" 1 70 40 50 14  the button Enter presses
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace handheld::gdi {

struct DialogControl {
  enum class Kind { Icon, LeftText, CentreText, RightText, Button, DefaultButton };
  Kind kind = Kind::LeftText;
  std::u16string text;
  int id = 0;  // icon resource or button command; -1 for static text
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct DialogTemplate {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::u16string caption;
  std::vector<DialogControl> controls;
};

struct DialogParseResult {
  std::optional<DialogTemplate> dialog;
  std::string error;  // "line N: ..." when refused
};

// Limits that keep a hostile template small.
constexpr int kMaxDialogUnits = 10000;
constexpr std::size_t kMaxDialogControls = 64;
constexpr std::size_t kMaxDialogText = 256;

DialogParseResult ParseDialogTemplate(std::string_view text);

}  // namespace handheld::gdi
