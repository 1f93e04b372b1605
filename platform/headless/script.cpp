/*
 * Turns the text of an input script into a list of timed events, ordered by time. ReadScriptFile
 * loads the file as one string; ParseScript takes a time and a verb from each line and hands the
 * rest to the parser that Parsers() pairs with the verb. That parser appends its events at the
 * line's time, or returns a message that ends the whole parse. HoldPresses runs last, once all
 * events are known, because how long a tap or key stays down depends on what follows it.
 */
#include "headless/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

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

// Takes the next word off the front of the text. What is left still starts with the space or tab
// that ended the word, which lets ParseScript drop exactly one; with no word left, both are empty.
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
  // The range test comes last, so it reads x and y only once both have parsed; 32767 passes, and
  // 32768 gets the same message as a word that is no number.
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
  // Prefixes may come in any order, so passes repeat until one strips nothing: shift+ctrl+a loses
  // shift+ in the first pass and ctrl+ in the second. A prefix with nothing after it stays as the
  // key name.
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

// Input carries 0 as its box answer; ParseAnswer leaves the input empty instead, which is how
// HoldPresses tells the two apart.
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

// The kinds are captured by copy because the returned parser lives on in the static table of
// Parsers(). A bad point adds no events.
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

// Takes the arguments untrimmed, so extra spaces are typed too: with two spaces between the verb
// and hi, the text is one space and hi.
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
    // Matched by exact case, unlike the key prefixes; a second word makes the line fail.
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

// Built on the first call and shared afterwards. A verb that makes a press and a release in one
// line also has to be named in ParseScript, or HoldPresses leaves both at the same time.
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

namespace {

bool IsStylus(Kind kind) { return kind == Kind::StylusDown || kind == Kind::StylusMove || kind == Kind::StylusUp; }
bool IsKey(Kind kind) { return kind == Kind::KeyDown || kind == Kind::KeyUp; }

// The release half of a tap or key: a stylus or key release that follows its own press in
// the same millisecond.
bool IsHeldRelease(const std::vector<ScriptEvent>& events, std::size_t i) {
  if (i == 0 || !events[i].input || !events[i - 1].input) return false;
  const InputEvent& release = *events[i].input;
  const InputEvent& press = *events[i - 1].input;
  const bool stylus = release.kind == Kind::StylusUp && press.kind == Kind::StylusDown;
  const bool key = release.kind == Kind::KeyUp && press.kind == Kind::KeyDown && release.key == press.key;
  return (stylus || key) && events[i].atMs == events[i - 1].atMs;
}

// Holds each tap and key press for kPressHoldMs, or until just before the next event of the
// same device (stylus or keys), and orders the events by time, script order within a time.
std::vector<ScriptEvent> HoldPresses(std::vector<ScriptEvent> events, const std::vector<bool>& paired) {
  struct Timed {
    std::uint64_t at;
    int before;  // 0: a release moved to a later event's time goes first there
    std::size_t order;
    ScriptEvent event;
  };
  // Each device's events by (time, script order), to find what follows a press.
  using Stamp = std::pair<std::uint64_t, std::size_t>;
  std::vector<Stamp> stylusEvents;
  std::vector<Stamp> keyEvents;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (!events[i].input) continue;
    if (IsStylus(events[i].input->kind)) stylusEvents.emplace_back(events[i].atMs, i);
    if (IsKey(events[i].input->kind)) keyEvents.emplace_back(events[i].atMs, i);
  }
  // Script lines need not be in time order, and the binary search below needs sorted stamps.
  std::sort(stylusEvents.begin(), stylusEvents.end());
  std::sort(keyEvents.begin(), keyEvents.end());
  std::vector<Timed> timed;
  for (std::size_t i = 0; i < events.size(); ++i) {
    std::uint64_t at = events[i].atMs;
    int before = 1;
    // Releases from up and keyup lines fail the first test and keep their own time, even straight
    // after a press.
    if (paired[i] && IsHeldRelease(events, i)) {
      const std::vector<Stamp>& device = IsStylus(events[i].input->kind) ? stylusEvents : keyEvents;
      std::uint64_t release = at + kPressHoldMs;
      // The first later event of the device: later in time, or later in the script at the
      // same time.
      const auto next = std::upper_bound(device.begin(), device.end(), Stamp{at, i});
      // With a hold of 50 ms, say, a tap at 100 followed by a down at 120 is let go at 120, ahead
      // of that down. With two taps at 100, the first release stays at 100 in script order, so the
      // stylus still goes down, up, down, up.
      if (next != device.end()) release = std::min(release, next->first);
      if (release > at) {
        at = release;
        before = 0;
      }
    }
    // IsHeldRelease may look back at this slot on the next pass, after the move, so the time, kind
    // and key it reads have to survive being moved from.
    timed.push_back(Timed{at, before, i, std::move(events[i])});
  }
  std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) {
    return a.at != b.at ? a.at < b.at : (a.before != b.before ? a.before < b.before : a.order < b.order);
  });
  std::vector<ScriptEvent> out;
  for (Timed& t : timed) {
    t.event.atMs = t.at;
    out.push_back(std::move(t.event));
  }
  return out;
}

}  // namespace

std::string LatestRunMessage(std::string_view time) {
  return std::string(time) + " is past the latest time a run can reach (" + std::to_string(kLatestRunMs) + " ms)";
}

// The checks run on the open descriptor, so they concern the very file that is then read. An empty
// file gives an empty string; only a failure gives no value.
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error) {
  // Gives back nullopt so that a caller can set the error and return in one statement.
  auto fail = [&](const std::string& why) {
    error = "cannot read the script " + path + " (" + why + ")";
    return std::nullopt;
  };
  // Without blocking: a FIFO with no writer would hold the run before it starts.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(std::strerror(errno));
  // A folder can be opened for reading, so it gets this far and is turned down here.
  if (S_ISDIR(info.st_mode)) return fail("it is a folder");
  if (!S_ISREG(info.st_mode)) return fail("it is not a regular file");
  const std::string tooLarge = "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
  if (static_cast<std::uint64_t>(info.st_size) > kMaxScriptBytes) return fail(tooLarge);
  std::string text;
  char buffer[64 * 1024];
  for (;;) {
    // A read may fill only part of the buffer, so the loop goes on until one returns 0, the end of
    // the file; a read interrupted by a signal is repeated.
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(std::strerror(errno));
    if (n == 0) return text;
    // It may grow while it is read.
    if (text.size() + static_cast<std::size_t>(n) > kMaxScriptBytes) return fail(tooLarge);
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

// Stops at the first bad line and returns none of the events before it. For "100 tap 20 30" the
// time is 100, the verb tap and the arguments "20 30", which become a StylusDown and a StylusUp,
// both at 100 until HoldPresses parts them.
std::optional<std::vector<ScriptEvent>> ParseScript(std::string_view text, std::string_view source,
                                                     std::string& error) {
  std::vector<ScriptEvent> events;
  std::vector<bool> paired;  // per event: the release half of a tap or key line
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
    if (at > kLatestRunMs) return fail(LatestRunMessage(timeWord));
    std::string_view verb = NextWord(rest);
    if (verb.empty()) return fail("expected an event after the time");
    // The text event keeps its spaces after the one that ends the verb.
    std::string_view args = rest.empty() ? rest : rest.substr(1);
    const EventParser* parser = nullptr;
    for (const auto& [name, candidate] : Parsers()) {
      if (name == verb) parser = &candidate;
    }
    if (parser == nullptr) return fail("unknown event \"" + std::string(verb) + "\"");
    const std::size_t first = events.size();
    if (std::string why = (*parser)(args, at, events); !why.empty()) return fail(std::string(verb) + ": " + why);
    // Only the two halves that one tap or key line makes are held apart.
    paired.resize(events.size(), false);
    // A tap or key line that parsed has added exactly two events, press then release, so first + 1
    // is the release.
    if (verb == "tap" || verb == "key") paired[first + 1] = true;
  }
  return HoldPresses(std::move(events), paired);
}

}  // namespace handheld
