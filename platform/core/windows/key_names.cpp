/*
 * Finds virtual key codes in two ways: from a key's name, or from a character the key types. Both
 * give letters and digits their upper-case ASCII code and search constant tables for the rest, so
 * lookups share no changing state. Input that matches no key gives nothing, and reporting it is
 * left to the caller.
 */
#include "core/windows/key_names.h"

#include <array>
#include <utility>

#include "text/ascii_case.h"
#include "text/whole_numbers.h"
#include "handheld/window.h"

namespace handheld {

namespace {

struct NamedKey {
  std::string_view name;
  std::uint32_t code;
};

// Several names may share a code, as ENTER and RETURN do. A name needs at least two characters,
// because KeyCodeFromName settles single characters before it searches here.
constexpr std::array kNamedKeys = {
    NamedKey{"LEFT", VK_LEFT},        NamedKey{"UP", VK_UP},
    NamedKey{"RIGHT", VK_RIGHT},      NamedKey{"DOWN", VK_DOWN},
    NamedKey{"ENTER", VK_RETURN},     NamedKey{"RETURN", VK_RETURN},
    NamedKey{"BACKSPACE", VK_BACK},   NamedKey{"BACK", VK_BACK},
    NamedKey{"SPACE", VK_SPACE},      NamedKey{"ESCAPE", VK_ESCAPE},
    NamedKey{"ESC", VK_ESCAPE},       NamedKey{"TAB", VK_TAB},
    NamedKey{"DELETE", VK_DELETE},    NamedKey{"INSERT", VK_INSERT},
    NamedKey{"HOME", VK_HOME},        NamedKey{"END", VK_END},
    NamedKey{"PAGEUP", VK_PRIOR},     NamedKey{"PRIOR", VK_PRIOR},
    NamedKey{"PAGEDOWN", VK_NEXT},    NamedKey{"NEXT", VK_NEXT},
    NamedKey{"BUTTON-A", VK_APP1},    NamedKey{"BUTTON-B", VK_APP2},
    NamedKey{"BUTTON-C", VK_APP3},    NamedKey{"START", VK_APP4},
};

// US-layout punctuation and the key that types it.
constexpr std::array<std::pair<char, std::uint32_t>, 21> kPunctuation = {{
    {' ', VK_SPACE},     {';', VK_OEM_1},     {':', VK_OEM_1},      {'=', VK_OEM_PLUS},
    {'+', VK_OEM_PLUS},  {',', VK_OEM_COMMA}, {'<', VK_OEM_COMMA},  {'-', VK_OEM_MINUS},
    {'_', VK_OEM_MINUS}, {'.', VK_OEM_PERIOD}, {'>', VK_OEM_PERIOD}, {'/', VK_OEM_2},
    {'?', VK_OEM_2},     {'`', VK_OEM_3},     {'~', VK_OEM_3},      {'[', VK_OEM_4},
    {'{', VK_OEM_4},     {'\\', VK_OEM_5},    {']', VK_OEM_6},      {'}', VK_OEM_6},
    {'\'', VK_OEM_7},
}};

}  // namespace

std::optional<std::uint32_t> KeyCodeFromName(std::string_view name) {
  if (name.size() == 1) {
    char c = AsciiUpper(name[0]);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<std::uint32_t>(c);
    // Punctuation is not a name: ";" gives nothing here, while KeyCodeForCharacter finds its key.
    return std::nullopt;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (SameIgnoringAsciiCase(name, key.name)) return key.code;
  }
  if (name.size() >= 2 && AsciiUpper(name[0]) == 'F') {
    std::optional<unsigned> number = ParseWhole<unsigned>(name.substr(1));
    // "F4" gives VK_F1 + 3. F0 and F13 fall through and end as unknown.
    if (number && *number >= 1 && *number <= 12) return VK_F1 + *number - 1;
  }
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    std::optional<unsigned> code = ParseWhole<unsigned>(name.substr(2), 16);
    // Code 0 and codes above 0xFF are refused; "0x1B" gives 27.
    if (code && *code > 0 && *code < 0x100) return *code;
  }
  return std::nullopt;
}

// Tells the key but not whether Shift is needed: 'a' and 'A' give the same code, as do ';' and
// ':'.
std::optional<std::uint32_t> KeyCodeForCharacter(char c) {
  char upper = AsciiUpper(c);
  if ((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9')) return static_cast<std::uint32_t>(upper);
  for (const auto& [character, code] : kPunctuation) {
    if (character == c) return code;
  }
  return std::nullopt;
}

}  // namespace handheld
