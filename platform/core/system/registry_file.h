// The registry's contents and the text file that keeps them, e.g.
//
//   ; The handheld's registry, kept by the device. Rewritten whole on every change.
//   [HKEY_CURRENT_USER\Software\Marnix\Tumbalo]
//   "Level"=dword:00000002
//   "Title"="Tumbalo"
//   @=hex:01,02,ff
//
// One key a section, its full path in brackets; one value a line: its name in quotes
// (@ for the default value), then dword:XXXXXXXX for a 4-byte REG_DWORD, "text" for a
// REG_SZ that is exactly its text and one NUL, and hex(T):bytes (hex: for REG_BINARY)
// for anything else. Names and text are UTF-8 with the escapes \\ \" and \uXXXX (for
// control characters and unpaired surrogates), so every value reads back exactly.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace handheld {

struct RegistryValue {
  std::u16string name;  // as first written; empty for the default value
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
};

struct RegistryKey {
  std::u16string path;  // "HKEY_CURRENT_USER\Software\Marnix\Tumbalo", as first written
  std::vector<RegistryValue> values;

  RegistryValue* Find(std::u16string_view name);
};

class RegistryData {
 public:
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // The names of the four roots, in the file and in key paths.
  static const char16_t* RootName(std::uint32_t root);

  // A key path made of a root and a subkey, checked: nothing when a name in it is empty,
  // longer than 255 characters or holds a control character.
  static std::optional<std::u16string> JoinPath(std::u16string_view base, std::u16string_view subKey);

  RegistryKey* FindKey(std::u16string_view path);
  // Creates the key and every key above it that is missing; `created` says whether the
  // key itself is new.
  RegistryKey& CreateKey(std::u16string_view path, bool* created);

  // Reads a registry file, keeping every line that reads. A line that does not is
  // skipped, and so are the values after a key line that does not (they have no key to
  // go to); `skipped` counts them. Nothing when the text is larger than kMaxFileBytes.
  static std::optional<RegistryData> Parse(std::string_view text, std::size_t* skipped = nullptr);
  std::string Serialize() const;

  bool operator==(const RegistryData& other) const;

 private:
  static std::u16string Fold(std::u16string_view text);
  // The key path of a "[path]" line; nothing when it is not one.
  static std::optional<std::u16string> ParseKeyLine(std::string_view line);
  std::map<std::u16string, RegistryKey> keys_;  // by folded path
};

}  // namespace handheld
