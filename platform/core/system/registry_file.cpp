/*
 * Keeps registry keys in a map ordered by their upper-cased path and converts the whole map to and
 * from text. Parse goes line by line: a key line picks the current key through CreateKey, and the
 * value lines after it are decoded into raw bytes and stored there. Serialize goes the other way
 * and picks for each value the plainest form that gives the same type and bytes back, with a hex
 * list as the last resort. Quote and Unquote, and PlainText and the quoted branch of
 * ParseValueLine, are therefore pairs: a change to one side needs the same change on the other.
 */
#include "core/system/registry_file.h"

#include <cstdio>

#include "core/little_endian.h"
#include "text/ascii_case.h"
#include "text/line_reader.h"
#include "text/quoted_text.h"
#include "text/utf_codec.h"

namespace handheld {

namespace {

// Counts the UTF-16 units of one name in a path, not of the whole path.
constexpr std::size_t kMaxNameLength = 255;
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;

const char16_t* const kRootNames[] = {u"HKEY_CLASSES_ROOT", u"HKEY_CURRENT_USER", u"HKEY_LOCAL_MACHINE",
                                      u"HKEY_USERS"};

// Compares case exactly, so a key line must spell its root in capitals as in the table.
bool IsRoot(std::u16string_view name) {
  for (const char16_t* root : kRootNames) {
    if (name == root) return true;
  }
  return false;
}

// Text in quotes: UTF-8, with \\ \" and \uXXXX for code units that UTF-8 cannot carry
// one by one or that would break a line.
std::string Quote(std::u16string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    // A proper pair goes to ToUtf8 whole; either half alone falls to the escape branch below.
    bool pairedHigh = c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
    if (pairedHigh) {
      out += ToUtf8(text.substr(i, 2));
      ++i;
    } else if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c < 0xE000)) {
      char escape[8];
      std::snprintf(escape, sizeof(escape), "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    } else if (c == u'"' || c == u'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out += ToUtf8(text.substr(i, 1));
    }
  }
  return out + "\"";
}

// Reads text in quotes at `at`; moves past it. Nothing when it is not well formed: only
// well-formed UTF-8 (so that a file reads back as it was written), no raw control
// characters, and \\, \" and \uXXXX for any code unit, as Quote writes them.
std::optional<std::u16string> Unquote(std::string_view line, std::size_t& at) {
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  static constexpr QuotedTextRules kRules{.unicodeEscapes = true, .anyCodeUnit = true, .rawControls = false};
  std::u16string out;
  if (ReadQuotedText(line, at, kRules, out) != QuotedTextError::kNone) return std::nullopt;
  return out;
}

std::optional<std::vector<std::uint8_t>> HexBytes(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  // An empty list is valid: "hex:" is a value with no bytes.
  if (text.empty()) return bytes;
  std::size_t at = 0;
  while (true) {
    // Also catches a trailing comma: after "01," at is 3, the size, and no two digits are left.
    if (at + 2 > text.size()) return std::nullopt;
    int high = HexDigitValue(text[at]);
    int low = HexDigitValue(text[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    at += 2;
    if (at == text.size()) return bytes;
    if (text[at] != ',') return std::nullopt;
    ++at;
  }
}

std::optional<std::uint32_t> HexNumber(std::string_view text, std::size_t maxDigits) {
  // Both callers pass 8 digits, the most that fit in 32 bits, so the sum below cannot overflow.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// The text of a REG_SZ that is exactly some text and one NUL, as the file writes it.
std::optional<std::u16string> PlainText(const RegistryValue& value) {
  const auto& data = value.data;
  // The minimum of 2 bytes guarantees that text.back() below has a unit to read. Anything refused
  // here is still kept, as a hex(1) list.
  if (value.type != kRegSz || data.size() < 2 || data.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  // Low byte first, so 41 00 is "A".
  for (std::size_t i = 0; i + 2 <= data.size(); i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  if (text.back() != 0) return std::nullopt;
  text.pop_back();
  // A NUL inside the text is refused because ParseValueLine refuses it in quoted text too; the hex
  // form carries it instead.
  if (text.find(u'\0') != std::u16string::npos) return std::nullopt;
  return text;
}

std::string HexList(const std::vector<std::uint8_t>& data) {
  std::string out;
  // Holds a comma, two digits and the NUL.
  char byte[4];
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::snprintf(byte, sizeof(byte), i == 0 ? "%02x" : ",%02x", data[i]);
    out += byte;
  }
  return out;
}

std::optional<RegistryValue> ParseValueLine(std::string_view line) {
  RegistryValue value;
  std::size_t at = 0;
  // Reads line[0] without a check, so the line must not be empty; Parse skips empty lines before
  // calling.
  if (line[0] == '@') {
    at = 1;
  } else {
    auto name = Unquote(line, at);
    // The default value is written as @, so an empty name in quotes is refused rather than taken
    // as a second spelling of it.
    if (!name || name->empty()) return std::nullopt;
    value.name = std::move(*name);
  }
  if (at >= line.size() || line[at] != '=') return std::nullopt;
  std::string_view data = line.substr(at + 1);
  if (data.rfind("dword:", 0) == 0) {
    // 14 is the 6 characters of "dword:" and exactly 8 digits, so shorter numbers are refused.
    if (data.size() != 14) return std::nullopt;
    auto number = HexNumber(data.substr(6), 8);
    if (!number) return std::nullopt;
    value.type = kRegDword;
    // Stored low byte first: dword:00000002 becomes 02 00 00 00, the order in which Serialize
    // reads it with ReadLe32.
    for (int shift = 0; shift < 32; shift += 8) value.data.push_back(static_cast<std::uint8_t>(*number >> shift));
  } else if (!data.empty() && data[0] == '"') {
    std::size_t end = 0;
    auto text = Unquote(data, end);
    // After Unquote, `end` stands past the closing quote; anything left on the line makes it
    // unreadable.
    if (!text || end != data.size() || text->find(u'\0') != std::u16string::npos) return std::nullopt;
    value.type = kRegSz;
    for (char16_t c : *text) {
      value.data.push_back(static_cast<std::uint8_t>(c & 0xFF));
      value.data.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    // The NUL that PlainText took off when writing, put back as two zero bytes.
    value.data.push_back(0);
    value.data.push_back(0);
  } else if (data.rfind("hex", 0) == 0) {
    std::size_t colon = data.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // What stands between "hex" and the colon: nothing in "hex:", "(7)" in "hex(7):". The type is
    // read as hexadecimal, as Serialize prints it.
    std::string_view kind = data.substr(3, colon - 3);
    if (kind.empty()) {
      value.type = kRegBinary;
    } else {
      if (kind.size() < 3 || kind.front() != '(' || kind.back() != ')') return std::nullopt;
      auto type = HexNumber(kind.substr(1, kind.size() - 2), 8);
      if (!type) return std::nullopt;
      value.type = *type;
    }
    auto bytes = HexBytes(data.substr(colon + 1));
    if (!bytes) return std::nullopt;
    value.data = std::move(*bytes);
  } else {
    return std::nullopt;
  }
  return value;
}

}  // namespace

// The pointer leads into `values`, so it must not be used after values are added to or removed
// from the key.
RegistryValue* RegistryKey::Find(std::u16string_view name) {
  for (RegistryValue& value : values) {
    if (SameIgnoringAsciiCase(value.name, name)) return &value;
  }
  return nullptr;
}

const char16_t* RegistryData::RootName(std::uint32_t root) {
  // Unsigned on purpose: 0x80000001 gives index 1, HKEY_CURRENT_USER, while a number below
  // 0x80000000 wraps round to a large index and gets null.
  std::uint32_t index = root - 0x80000000u;
  return index < std::size(kRootNames) ? kRootNames[index] : nullptr;
}

// Makes the map's key. Each lookup and insertion in keys_ must go through it, or one key could
// stand in the map under two spellings.
std::u16string RegistryData::Fold(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) c = AsciiUpper(c);  // upper case: it sets the order of keys in the file
  return folded;
}

std::optional<std::u16string> RegistryData::JoinPath(std::u16string_view base, std::u16string_view subKey) {
  std::u16string path(base);
  // One trailing backslash is forgiven, so "Software\" means "Software"; with two, an empty name
  // is left and the path is refused.
  if (!subKey.empty() && subKey.back() == u'\\') subKey.remove_suffix(1);
  if (subKey.empty()) return path;
  std::size_t start = 0;
  while (true) {
    std::size_t end = subKey.find(u'\\', start);
    std::u16string_view name = subKey.substr(start, end == std::u16string_view::npos ? end : end - start);
    if (name.empty() || name.size() > kMaxNameLength) return std::nullopt;
    for (char16_t c : name) {
      // The file writes the path in brackets on a line of its own, so a closing bracket is refused
      // along with the control characters.
      if (c < 0x20 || c == 0x7F || c == u']') return std::nullopt;
    }
    path += u'\\';
    path += name;
    if (end == std::u16string_view::npos) return path;
    start = end + 1;
  }
}

// The pointer stays good while other keys are added, since a std::map does not move its elements.
RegistryKey* RegistryData::FindKey(std::u16string_view path) {
  auto it = keys_.find(Fold(path));
  return it == keys_.end() ? nullptr : &it->second;
}

RegistryKey& RegistryData::CreateKey(std::u16string_view path, bool* created) {
  // Every key above it exists too, as the handheld's registry made them.
  for (std::size_t at = path.find(u'\\'); at != std::u16string_view::npos; at = path.find(u'\\', at + 1)) {
    std::u16string_view above = path.substr(0, at);
    // For "HKEY_USERS\A\B" the loop sees "HKEY_USERS", which is passed over as a root, then
    // "HKEY_USERS\A", which is added if missing. A root gets an entry when it is itself the path
    // asked for.
    if (FindKey(above) == nullptr && !IsRoot(above)) keys_.emplace(Fold(above), RegistryKey{std::u16string(above), {}});
  }
  // try_emplace leaves an existing key alone, with its values and the spelling it was first given.
  auto [it, isNew] = keys_.try_emplace(Fold(path), RegistryKey{std::u16string(path), {}});
  if (created != nullptr) *created = isNew;
  return it->second;
}

std::optional<std::u16string> RegistryData::ParseKeyLine(std::string_view line) {
  // Parse has already seen the opening bracket; the length of 3 rules out "[]".
  if (line.size() < 3 || line.back() != ']') return std::nullopt;
  std::string_view inside = line.substr(1, line.size() - 2);
  auto decodedPath = DecodeUtf8Exactly(inside);
  if (!decodedPath) return std::nullopt;
  std::u16string path = std::move(*decodedPath);
  std::size_t slash = path.find(u'\\');
  std::u16string_view root = std::u16string_view(path).substr(0, slash);
  if (!IsRoot(root)) return std::nullopt;
  std::u16string_view rest = slash == std::u16string::npos ? std::u16string_view() : std::u16string_view(path).substr(slash + 1);
  // JoinPath would let one trailing backslash pass, which a key line may not have.
  if (slash != std::u16string::npos && (rest.empty() || rest.back() == u'\\')) return std::nullopt;
  auto checked = JoinPath(root, rest);
  if (!checked || *checked != path) return std::nullopt;
  return path;
}

std::optional<RegistryData> RegistryData::Parse(std::string_view text, std::size_t* skipped) {
  if (skipped != nullptr) *skipped = 0;
  if (text.size() > kMaxFileBytes) return std::nullopt;
  RegistryData data;
  // Points into data's map and survives later CreateKey calls. Null before the first key line and
  // after an unreadable one, which makes the value lines that follow count as skipped.
  RegistryKey* current = nullptr;
  LineReader lines(text);
  std::string_view line;
  auto skip = [&] {
    if (skipped != nullptr) ++*skipped;
  };
  while (lines.Next(line)) {
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      auto path = ParseKeyLine(line);
      // A key line that repeats an earlier path, in whatever case, goes on filling the same key.
      current = path ? &data.CreateKey(*path, nullptr) : nullptr;
      if (!path) skip();
      continue;
    }
    auto value = current != nullptr ? ParseValueLine(line) : std::nullopt;
    if (!value) {
      skip();
      continue;
    }
    // When a name comes twice, the later line wins, its spelling included, but keeps the earlier
    // one's place.
    if (RegistryValue* existing = current->Find(value->name)) {
      *existing = std::move(*value);
    } else {
      current->values.push_back(std::move(*value));
    }
  }
  return data;
}

std::string RegistryData::Serialize() const {
  std::string out = "; The handheld's registry, kept by the device. Rewritten whole on every change.\n";
  // Map order puts a key before the keys below it, as its path is the start of theirs.
  for (const auto& [folded, key] : keys_) {
    out += "[" + ToUtf8(key.path) + "]\n";
    for (const RegistryValue& value : key.values) {
      out += value.name.empty() ? std::string("@") : Quote(value.name);
      out += '=';
      // The size matters as well as the type: a REG_DWORD of 2 bytes does not fit this form and is
      // written as hex(4): with its bytes.
      if (value.type == kRegDword && value.data.size() == 4) {
        char number[16];
        std::snprintf(number, sizeof(number), "dword:%08x", ReadLe32(value.data.data()));
        out += number;
      } else if (auto text = PlainText(value)) {
        out += Quote(*text);
      } else if (value.type == kRegBinary) {
        out += "hex:" + HexList(value.data);
      } else {
        char kind[24];
        std::snprintf(kind, sizeof(kind), "hex(%x):", value.type);
        out += kind + HexList(value.data);
      }
      out += '\n';
    }
  }
  return out;
}

bool RegistryData::operator==(const RegistryData& other) const {
  if (keys_.size() != other.keys_.size()) return false;
  // Both maps are sorted by folded path, so equal registries match entry by entry. Spelling and
  // the order of values count too: the same values in another order are not equal.
  for (auto a = keys_.begin(), b = other.keys_.begin(); a != keys_.end(); ++a, ++b) {
    if (a->first != b->first || a->second.path != b->second.path) return false;
    const auto& x = a->second.values;
    const auto& y = b->second.values;
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (x[i].name != y[i].name || x[i].type != y[i].type || x[i].data != y[i].data) return false;
    }
  }
  return true;
}

}  // namespace handheld
