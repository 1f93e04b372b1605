/*
 * Turns the text form of an accelerator table into ACCEL entries and matches key presses against
 * them. Each line is split into words: the last is the command, the one before it the key, and
 * those in front are modifiers. The first bad line ends the parse with an error and no entries.
 * Parsed entries hold virtual key codes, and normalising brings character entries to that form,
 * because the match compares the key with a key code without looking at FVIRTKEY.
 */
#include "core/windows/accelerators.h"

#include <array>

#include "core/backend.h"
#include "text/ascii_case.h"
#include "text/line_reader.h"
#include "text/whole_numbers.h"
#include "core/windows/key_names.h"

namespace handheld {

namespace {

// More entries than any table of a game needs; a longer table is refused as corrupt.
constexpr std::size_t kMaxEntries = 1024;

struct Modifier {
  std::string_view word;
  BYTE flag;
};
constexpr std::array kModifiers = {Modifier{"CTRL", FCONTROL}, Modifier{"CONTROL", FCONTROL},
                                   Modifier{"ALT", FALT}, Modifier{"SHIFT", FSHIFT}};

// The words are views into `line`, so they last only as long as its text. None of them is empty.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::size_t start = i;
    // Takes ' ' with its quotes as one word; splitting at the blank would leave two lone quotes.
    if (line[i] == '\'' && i + 2 < line.size() && line[i + 2] == '\'') {
      i += 3;  // a quoted character may be a space
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A quoted character stands for the key that types it, so ';' in quotes gives VK_OEM_1. Anything
// else must be a key name.
std::optional<std::uint32_t> ParseKey(std::string_view word) {
  if (word.size() == 3 && word.front() == '\'' && word.back() == '\'') return KeyCodeForCharacter(word[1]);
  return KeyCodeFromName(word);
}

std::optional<WORD> ParseCommand(std::string_view word) {
  std::optional<unsigned> value = ParseWhole<unsigned>(word);
  // The command is stored in a WORD: 65536 is refused, as the cast would turn it into 0.
  if (!value || *value > 0xFFFF) return std::nullopt;
  return static_cast<WORD>(*value);
}

}  // namespace

std::optional<std::vector<ACCEL>> ParseAcceleratorTable(std::string_view text, std::string& error) {
  // Resource text may carry a terminating NUL.
  if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  std::vector<ACCEL> entries;
  LineReader lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    std::vector<std::string_view> words = Words(line);
    if (words.empty() || words[0][0] == '#' || words[0][0] == ';') continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lines.number()) + ": " + why;
      return std::nullopt;
    };
    if (words.size() < 2) return fail("expected modifiers, a key and a command number");
    ACCEL entry{FVIRTKEY, 0, 0};
    // Everything before the last two words is a modifier. For "CTRL SHIFT S 101" the loop reads
    // words 0 and 1, leaving S as the key and 101 as the command.
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
      const Modifier* found = nullptr;
      for (const Modifier& modifier : kModifiers) {
        if (SameIgnoringAsciiCase(words[i], modifier.word)) found = &modifier;
      }
      if (found == nullptr) return fail("unknown modifier \"" + std::string(words[i]) + "\"");
      entry.fVirt = static_cast<BYTE>(entry.fVirt | found->flag);
    }
    std::string_view keyWord = words[words.size() - 2];
    std::optional<std::uint32_t> key = ParseKey(keyWord);
    if (!key) return fail("unknown key \"" + std::string(keyWord) + "\"");
    std::optional<WORD> command = ParseCommand(words.back());
    if (!command) return fail("bad command number \"" + std::string(words.back()) + "\"");
    // Checked before adding, so a table of exactly kMaxEntries is accepted.
    if (entries.size() == kMaxEntries) return fail("too many entries");
    entry.key = static_cast<WORD>(*key);
    entry.cmd = *command;
    entries.push_back(entry);
  }
  return entries;
}

// The entry is changed only on success. The character 'a' (0x61) becomes key 0x41 with FVIRTKEY
// set; the modifier flags stay as given, so '+' does not add FSHIFT.
bool NormaliseAccelerator(ACCEL& entry) {
  if ((entry.fVirt & FVIRTKEY) != 0) return true;
  // Must come before the cast to char, which could turn a larger value into some other character.
  if (entry.key > 0x7F) return false;
  std::optional<std::uint32_t> key = KeyCodeForCharacter(static_cast<char>(entry.key));
  if (!key) return false;
  entry.key = static_cast<WORD>(*key);
  entry.fVirt = static_cast<BYTE>(entry.fVirt | FVIRTKEY);
  return true;
}

// Modifiers are compared for equality, so a Ctrl+S entry does not fire for Ctrl+Shift+S.
// `modifiers` must hold no bits besides these three.
bool AcceleratorMatches(const ACCEL& entry, std::uint32_t keyCode, std::uint32_t modifiers) {
  std::uint32_t wanted = ((entry.fVirt & FSHIFT) ? InputEvent::kShift : 0) |
                         ((entry.fVirt & FCONTROL) ? InputEvent::kCtrl : 0) |
                         ((entry.fVirt & FALT) ? InputEvent::kAlt : 0);
  return entry.key == keyCode && wanted == modifiers;
}

}  // namespace handheld
