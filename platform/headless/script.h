// Headless input scripts: one timed event a line, "<ms> <event> [arguments]":
//   tap X Y | down X Y | move X Y | up X Y        the stylus, in device pixels
//   key NAME | keydown NAME | keyup NAME          NAME as in core/windows/key_names.h,
//                                                 optionally after ctrl+, alt+, shift+
//   text STRING                                   typed text (the rest of the line), each
//                                                 character as the input panel sent it:
//                                                 its key down, the character, its key up
//   answer ok|cancel|yes|no                       the answer to the next message box
//   focus lost|gained                             the desktop window's focus
//   close                                         the desktop window's close button
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/backend.h"

namespace handheld {

struct ScriptEvent {
  std::uint64_t atMs = 0;
  // Input that arrives at atMs; without input, the answer to the next message box.
  std::optional<InputEvent> input;
  int answer = 0;
};

// Nothing for a malformed script, with `error` naming the line: "<source>:<line>: why".
std::optional<std::vector<ScriptEvent>> ParseScript(std::string_view text, std::string_view source,
                                                     std::string& error);

}  // namespace handheld
