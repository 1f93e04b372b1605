#include "headless/script.h"

#include <array>
#include <functional>

#include "text/ascii_case.h"
#include "text/line_reader.h"
#include "text/utf_codec.h"
#include "text/whole_numbers.h"
#include "core/windows/key_names.h"
#include "handheld/window.h"

namespace handheld {

namespace {

using Kind = InputEvent::Kind;

struct Line {
  std::string_view verb;
  std::string_view rest;  // after the verb and one run of spaces
};

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

std::string_view NextWord(std::string_view& text) {
  text = TrimLeft(text);
  std::size_t end = text.find_first_of(" \t");
  std::string_view word = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end);
  return word;
}

template <typename Number>
bool ParseNumber(std::string_view word, Number& value) {
  std::optional<Number> parsed = ParseWhole<Number>(word);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

// The arguments of one event, turned into events at `at`; an empty string on success,
// else what is wrong.
using EventParser = std::function<std::string(std::string_view args, std::uint64_t at, std::vector<ScriptEvent>&)>;

std::string ParsePoint(std::string_view args, int& x, int& y) {
  std::string_view xs = NextWord(args);
  std::string_view ys = NextWord(args);
  if (!ParseNumber(xs, x) || !ParseNumber(ys, y) || !TrimLeft(args).empty() || x < -32768 || x > 32767 ||
      y < -32768 || y > 32767) {
    return "expected two whole numbers X Y";
  }
  return {};
}

std::string ParseKey(std::string_view args, std::uint32_t& key, std::uint32_t& modifiers) {
  std::string_view name = NextWord(args);
  if (name.empty() || !TrimLeft(args).empty()) return "expected one key name";
  modifiers = 0;
  constexpr std::array<std::pair<std::string_view, std::uint32_t>, 3> kPrefixes{
      {{"ctrl+", InputEvent::kCtrl}, {"alt+", InputEvent::kAlt}, {"shift+", InputEvent::kShift}}};
  for (bool more = true; more;) {
    more = false;
    for (const auto& [prefix, flag] : kPrefixes) {
      if (name.size() > prefix.size() && SameIgnoringAsciiCase(name.substr(0, prefix.size()), prefix)) {
        modifiers |= flag;
        name.remove_prefix(prefix.size());
        more = true;
      }
    }
  }
  std::optional<std::uint32_t> code = KeyCodeFromName(name);
  if (!code) return "unknown key \"" + std::string(name) + "\"";
  key = *code;
  return {};
}

InputEvent Input(Kind kind) {
  InputEvent event;
  event.kind = kind;
  return event;
}

void Add(std::vector<ScriptEvent>& out, std::uint64_t at, InputEvent input) {
  out.push_back(ScriptEvent{at, std::move(input), 0});
}

// One event of each kind, in order, all at `at` and alike but for their kind.
void AddEach(std::vector<ScriptEvent>& out, std::uint64_t at, const std::vector<Kind>& kinds, InputEvent like) {
  for (Kind kind : kinds) {
    like.kind = kind;
    Add(out, at, like);
  }
}

EventParser Stylus(std::vector<Kind> kinds) {
  return [kinds](std::string_view args, std::uint64_t at, std::vector<ScriptEvent>& out) {
    InputEvent point;
    if (std::string why = ParsePoint(args, point.x, point.y); !why.empty()) return why;
    AddEach(out, at, kinds, point);
    return std::string();
  };
}

EventParser Key(std::vector<Kind> kinds) {
  return [kinds](std::string_view args, std::uint64_t at, std::vector<ScriptEvent>& out) {
    InputEvent key;
    if (std::string why = ParseKey(args, key.key, key.modifiers); !why.empty()) return why;
    AddEach(out, at, kinds, key);
    return std::string();
  };
}

std::string ParseText(std::string_view args, std::uint64_t at, std::vector<ScriptEvent>& out) {
  if (args.empty()) return "expected the text to type";
  InputEvent event = Input(Kind::PanelText);
  event.text = ToUtf16(args);
  Add(out, at, event);
  return {};
}

std::string ParseAnswer(std::string_view args, std::uint64_t at, std::vector<ScriptEvent>& out) {
  constexpr std::array<std::pair<std::string_view, int>, 4> kAnswers{
      {{"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}}};
  std::string_view word = NextWord(args);
  for (const auto& [name, answer] : kAnswers) {
    if (word == name && TrimLeft(args).empty()) {
      out.push_back(ScriptEvent{at, std::nullopt, answer});
      return {};
    }
  }
  return "expected ok, cancel, yes or no";
}

std::string ParseFocus(std::string_view args, std::uint64_t at, std::vector<ScriptEvent>& out) {
  std::string_view word = NextWord(args);
  if (!TrimLeft(args).empty() || (word != "lost" && word != "gained")) return "expected lost or gained";
  Add(out, at, Input(word == "lost" ? Kind::FocusLost : Kind::FocusGained));
  return {};
}

std::string ParseClose(std::string_view args, std::uint64_t at, std::vector<ScriptEvent>& out) {
  if (!TrimLeft(args).empty()) return "close takes no arguments";
  Add(out, at, Input(Kind::Close));
  return {};
}

const std::vector<std::pair<std::string_view, EventParser>>& Parsers() {
  static const std::vector<std::pair<std::string_view, EventParser>> parsers{
      {"tap", Stylus({Kind::StylusDown, Kind::StylusUp})},
      {"down", Stylus({Kind::StylusDown})},
      {"move", Stylus({Kind::StylusMove})},
      {"up", Stylus({Kind::StylusUp})},
      {"key", Key({Kind::KeyDown, Kind::KeyUp})},
      {"keydown", Key({Kind::KeyDown})},
      {"keyup", Key({Kind::KeyUp})},
      {"text", ParseText},
      {"answer", ParseAnswer},
      {"focus", ParseFocus},
      {"close", ParseClose},
  };
  return parsers;
}

}  // namespace

std::optional<std::vector<ScriptEvent>> ParseScript(std::string_view text, std::string_view source,
                                                     std::string& error) {
  std::vector<ScriptEvent> events;
  LineReader lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    auto fail = [&](const std::string& why) {
      error = std::string(source) + ":" + std::to_string(lines.number()) + ": " + why;
      return std::nullopt;
    };
    std::string_view rest = TrimLeft(line);
    if (rest.empty() || rest.front() == '#') continue;
    std::string_view timeWord = NextWord(rest);
    std::uint64_t at = 0;
    if (!ParseNumber(timeWord, at)) return fail("expected a time in milliseconds, found \"" + std::string(timeWord) + "\"");
    std::string_view verb = NextWord(rest);
    if (verb.empty()) return fail("expected an event after the time");
    // The text event keeps its spaces after the one that ends the verb.
    std::string_view args = rest.empty() ? rest : rest.substr(1);
    const EventParser* parser = nullptr;
    for (const auto& [name, candidate] : Parsers()) {
      if (name == verb) parser = &candidate;
    }
    if (parser == nullptr) return fail("unknown event \"" + std::string(verb) + "\"");
    if (std::string why = (*parser)(args, at, events); !why.empty()) return fail(std::string(verb) + ": " + why);
  }
  return events;
}

}  // namespace handheld
