// Headless input scripts: one timed event a line, "<ms> <event> [arguments]":
//   tap X Y | down X Y | move X Y | up X Y        the stylus, in device pixels
//   key NAME | keydown NAME | keyup NAME          NAME as in core/windows/key_names.h,
//                                                 optionally after ctrl+, alt+, shift+
//   A tap or key is held for kPressHoldMs (as long as a person's press, longer than
//   any game's input tick, so a game that polls its input sees it), or released just
//   before the next stylus or key event if that comes sooner. down/up and
//   keydown/keyup give exact timing.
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

inline constexpr std::uint64_t kPressHoldMs = 100;
// The latest time a script's event, --until or --shot-at may name: about 115 days, past
// two wraps of the 49.7-day tick count (which a run may well want to reach), and far from
// where the run's own sums wrap (its close a quiet while after the last event, the frames
// of its sound).
inline constexpr std::uint64_t kLatestRunMs = 10'000'000'000;
// A script longer than this is no script a person wrote or a tool would need (a day of
// events a millisecond apart is a few megabytes less).
inline constexpr std::uint64_t kMaxScriptBytes = 16 << 20;

struct ScriptEvent {
  std::uint64_t atMs = 0;
  // Input that arrives at atMs; without input, the answer to the next message box.
  std::optional<InputEvent> input;
  int answer = 0;
};

// "<time> is past the latest time a run can reach (<kLatestRunMs> ms)": the one way a
// script line or an option names a time too late.
std::string LatestRunMessage(std::string_view time);

// The text of the script file `path`: only a regular file of at most kMaxScriptBytes is
// read (a device or a FIFO could feed a run for ever, a folder reads as nothing). Nothing,
// with the one line that says why in `error`, otherwise.
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error);

// Nothing for a malformed script, with `error` naming the line: "<source>:<line>: why".
// A time past kLatestRunMs is malformed.
std::optional<std::vector<ScriptEvent>> ParseScript(std::string_view text, std::string_view source,
                                                     std::string& error);

}  // namespace handheld
