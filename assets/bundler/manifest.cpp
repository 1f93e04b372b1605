/*
 * Turns a manifest's text into a list of resources with their keys, sizes and content hashes.
 * ReadManifest supplies the text and the file lookup; ParseManifest splits each line into tokens,
 * makes keys of the first two fields, and reads the file named by the third. String tables pass
 * through the same tokenizer and add one entry a string. Entries from both routes go through one
 * duplicate check, and the paths found are gathered as the bundle's inputs. Problems are raised as
 * BundleError, so a caller gets a whole bundle or none.
 */
#include "manifest.h"

#include <fstream>
#include <iterator>
#include <set>

#include "icon_wrap.h"
#include "text/ascii_case.h"
#include "text/line_reader.h"
#include "text/quoted_text.h"
#include "text/utf_codec.h"
#include "text/whole_numbers.h"

namespace bundler {

namespace {

struct Token {
  std::string text;
  bool quoted = false;
};

[[noreturn]] void Fail(const std::string& origin, const std::string& message) {
  throw BundleError(origin + ": " + message);
}

// A source file that is not UTF-8 is an error, not a guess.
std::u16string DecodeUtf8(std::string_view text, const std::string& origin) {
  auto decoded = handheld::DecodeUtf8Exactly(text);
  if (!decoded) Fail(origin, "text is not UTF-8");
  return *decoded;
}

// What a quoted text in a manifest or string table may hold: the escapes of C strings a
// resource text needs, and characters by number.
constexpr handheld::QuotedTextRules kQuotedText{.lineEscapes = true, .unicodeEscapes = true};

// `at` is where the reader stopped. For an unknown escape the two characters before it are quoted,
// which counts on the reader having stopped just after the letter that follows the backslash.
std::string QuotedTextMessage(handheld::QuotedTextError error, std::string_view line, std::size_t at) {
  using handheld::QuotedTextError;
  switch (error) {
    case QuotedTextError::kShortUnicode: return "\\u needs four hexadecimal digits";
    case QuotedTextError::kNoCharacter: return "\\u names no character";
    case QuotedTextError::kNotUtf8: return "text is not UTF-8";
    case QuotedTextError::kUnknownEscape: return "unknown escape " + std::string(line.substr(at - 2, 2));
    default: return "unterminated quoted text";
  }
}

// Splits a line into blank-separated words and "quoted texts"; '#' outside quotes ends it.
// Quoted texts are kept as UTF-8, their escapes resolved.
std::vector<Token> Tokenize(std::string_view line, const std::string& origin) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    Token token;
    // A word runs to the next blank, so '#' and '"' have their special meaning only at the start
    // of a token: a#b is one word, while a #b is the word a and a comment.
    if (c != '"') {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token.text += line[i++];
      tokens.push_back(std::move(token));
      continue;
    }
    token.quoted = true;
    std::u16string text;
    // The reader moves `i` itself, and the loop goes on from there. An empty quoted text still
    // makes a token, so it counts as a field.
    handheld::QuotedTextError error = handheld::ReadQuotedText(line, i, kQuotedText, text);
    if (error != handheld::QuotedTextError::kNone) Fail(origin, QuotedTextMessage(error, line, i));
    token.text = handheld::ToUtf8(text);
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// Calls `line(tokens, where)` for every line of `text` that holds any token.
template <class LineFunction>
void ForEachLine(std::string_view text, const std::string& origin, LineFunction line) {
  handheld::LineReader lines(text);
  std::string_view content;
  while (lines.Next(content)) {
    std::string where = origin + ":" + std::to_string(lines.number());
    std::vector<Token> tokens = Tokenize(content, where);
    // Blank and comment-only lines are skipped here, which is why the callbacks may read tokens[0]
    // without a check.
    if (!tokens.empty()) line(tokens, where);
  }
}

// A resource number: up to six decimal digits (larger ones are refused by NumberKey, not
// taken for names).
std::optional<std::uint32_t> DecimalNumber(const std::string& text) {
  // The limit counts characters, leading zeros included: 000055 is the number 55, 65536 is a
  // number that NumberKey refuses, and 1234567 is left to be a name.
  if (text.size() > 6) return std::nullopt;
  return handheld::ParseWhole<std::uint32_t>(text);
}

// RT_ICON and RT_GROUP_ICON: their files may be bare DIBs, wrapped into icon files.
bool IsIconType(const Key& type) { return type.isNumber && (type.number == 3 || type.number == 14); }

Key NumberKey(std::uint32_t value, const std::string& origin) {
  // The range is checked before the narrowing cast; otherwise 65537 would quietly become 1.
  if (value > 0xFFFF) Fail(origin, "number " + std::to_string(value) + " is above 65535");
  Key key;
  key.number = static_cast<std::uint16_t>(value);
  return key;
}

// A name: a number, or a word or quoted text.
Key NameKey(const Token& token, const std::string& origin) {
  // Quoting forces a string: 12 is a number, "12" is a name of two characters.
  if (!token.quoted) {
    if (auto number = DecimalNumber(token.text)) return NumberKey(*number, origin);
  }
  // Only a quoted token can be empty, since a word holds at least one character.
  if (token.text.empty()) Fail(origin, "an empty name");
  Key key;
  key.isNumber = false;
  key.text = DecodeUtf8(token.text, origin);
  return key;
}

// Standard names are matched first, with exact case, then numbers, and what is left becomes a
// string type through NameKey. A quoted token skips all of that, so "RT_ICON" in quotes is a type
// named by that text, not type 3.
Key TypeKey(const Token& token, const std::string& origin) {
  static const std::pair<const char*, std::uint16_t> kStandard[] = {
      {"RT_CURSOR", 1},       {"RT_BITMAP", 2},   {"RT_ICON", 3},          {"RT_MENU", 4},
      {"RT_DIALOG", 5},       {"RT_STRING", 6},   {"RT_FONTDIR", 7},       {"RT_FONT", 8},
      {"RT_ACCELERATOR", 9},  {"RT_RCDATA", 10},  {"RT_MESSAGETABLE", 11}, {"RT_GROUP_CURSOR", 12},
      {"RT_GROUP_ICON", 14},  {"RT_VERSION", 16},
  };
  if (!token.quoted) {
    for (const auto& [name, id] : kStandard) {
      if (token.text == name) return NumberKey(id, origin);
    }
    // A misspelt standard name stops the run here instead of passing as a new string type.
    if (token.text.rfind("RT_", 0) == 0) Fail(origin, "unknown standard type " + token.text);
    if (auto number = DecimalNumber(token.text)) {
      // Zero is refused for types only; a resource name may be 0.
      if (*number == 0) Fail(origin, "type 0 does not exist");
      return NumberKey(*number, origin);
    }
  }
  return NameKey(token, origin);
}

std::string Describe(const Key& key) {
  if (key.isNumber) return std::to_string(key.number);
  std::string out = "\"";
  for (char16_t c : key.text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out + "\"";
}

// Keys as the device compares them: strings without regard to case.
std::pair<bool, std::u16string> Comparable(const Key& key) {
  // The flag keeps the two kinds apart: number 65 and the name "A" hold the same character value
  // but are different keys.
  if (key.isNumber) return {true, std::u16string(1, static_cast<char16_t>(key.number))};
  std::u16string folded = key.text;
  // Only the copy is folded; the entry keeps its text as written. "logo" and "LOGO" therefore
  // clash, but letters outside ASCII must match exactly.
  for (char16_t& c : folded) c = handheld::AsciiUpper(c);
  return {false, folded};
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BundleError(path.string() + ": cannot be read");
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// FNV-1a: each byte is mixed in before the multiplication, which wraps modulo 2^64. With size 0
// `data` is not read and the result is the starting value, so empty contents are allowed.
std::uint64_t Fnv1a64(const std::uint8_t* data, std::size_t size) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

std::vector<std::pair<std::uint16_t, std::u16string>> ParseStringTable(std::string_view text,
                                                                      const std::string& origin) {
  std::vector<std::pair<std::uint16_t, std::u16string>> strings;
  std::set<std::uint16_t> seen;
  ForEachLine(text, origin, [&](const std::vector<Token>& tokens, const std::string& where) {
    auto id = tokens[0].quoted ? std::nullopt : DecimalNumber(tokens[0].text);
    // The count is tested before tokens[1] is touched. The text must be quoted and the id must not
    // be.
    if (tokens.size() != 2 || !id || !tokens[1].quoted) Fail(where, "expected: <id> \"text\"");
    Key key = NumberKey(*id, where);
    if (!seen.insert(key.number).second) Fail(where, "string " + std::to_string(key.number) + " is given twice");
    strings.emplace_back(key.number, DecodeUtf8(tokens[1].text, where));
  });
  return strings;
}

Bundle ParseManifest(std::string_view text, const std::string& origin, const FileFinder& find,
                     const std::function<std::vector<std::uint8_t>(const std::filesystem::path&)>& readFile) {
  Bundle bundle;
  std::set<std::pair<std::pair<bool, std::u16string>, std::pair<bool, std::u16string>>> seen;
  auto add = [&](Entry entry) {
    // The check has to come before the move below, which empties the entry that the message and
    // the keys are read from.
    if (!seen.insert({Comparable(entry.type), Comparable(entry.name)}).second) {
      Fail(entry.origin, "resource " + Describe(entry.type) + " " + Describe(entry.name) + " is given twice");
    }
    bundle.entries.push_back(std::move(entry));
  };
  auto locate = [&](const Token& token, const std::string& where) {
    auto path = find(token.text);
    if (!path) Fail(where, "file not found: " + token.text);
    // Recorded before the file is read, once for each mention, so a file named on two lines
    // appears twice.
    bundle.inputs.push_back(*path);
    return *path;
  };

  ForEachLine(text, origin, [&](const std::vector<Token>& tokens, const std::string& where) {
    // Only the bare word is the keyword; in quotes it would be an ordinary string type with three
    // fields.
    if (!tokens[0].quoted && tokens[0].text == "STRINGTABLE") {
      if (tokens.size() != 2) Fail(where, "expected: STRINGTABLE <file>");
      std::filesystem::path path = locate(tokens[1], where);
      std::vector<std::uint8_t> source = readFile(path);
      // This view points into `source`, which must outlive the parsing; the strings that come back
      // are copies.
      std::string_view sourceText(reinterpret_cast<const char*>(source.data()), source.size());
      // Errors inside the table name the table's own file and line. An id repeated across two
      // tables is caught by `add` instead, and reported at the manifest line.
      for (auto& [id, characters] : ParseStringTable(sourceText, path.filename().string())) {
        Entry entry;
        entry.type = NumberKey(6, where);
        entry.name = NumberKey(id, where);
        entry.origin = where;
        // UTF-16, low byte first, with no terminator or length in front: "Hi" becomes 48 00 69 00
        // in hexadecimal, size 4.
        for (char16_t c : characters) {
          entry.bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
          entry.bytes.push_back(static_cast<std::uint8_t>(c >> 8));
        }
        entry.size = entry.bytes.size();
        entry.hash = Fnv1a64(entry.bytes.data(), entry.bytes.size());
        add(std::move(entry));
      }
      return;
    }

    if (tokens.size() != 3) Fail(where, "expected: <type> <name> <file>");
    Entry entry;
    entry.type = TypeKey(tokens[0], where);
    entry.name = NameKey(tokens[1], where);
    entry.origin = where;
    entry.file = locate(tokens[2], where);
    std::vector<std::uint8_t> contents = readFile(entry.file);
    if (contents.size() > 0xFFFFFFFFu) Fail(where, "file is larger than 4 GiB");
    // Wrapping comes before the size and hash are taken, so both describe the icon file that is
    // stored and not the DIB on disk. The DIB's path stays among the inputs.
    if (IsIconType(entry.type) && !IsIconFile(contents)) {
      std::string why;
      auto icon = WrapDibAsIcon(contents, why);
      if (!icon) Fail(where, "icon " + tokens[2].text + ": " + why);
      // An empty path is what marks an entry as held in `bytes`.
      entry.file.clear();  // the wrapped bytes are stored inline
      entry.bytes = std::move(*icon);
      contents = entry.bytes;
    }
    entry.size = contents.size();
    entry.hash = Fnv1a64(contents.data(), contents.size());
    add(std::move(entry));
  });
  return bundle;
}

Bundle ReadManifest(const std::filesystem::path& path, const std::vector<std::filesystem::path>& searchFolders) {
  std::vector<std::uint8_t> text = ReadBytes(path);
  std::filesystem::path manifestFolder = std::filesystem::absolute(path).parent_path();
  FileFinder find = [&](const std::string& name) -> std::optional<std::filesystem::path> {
    std::filesystem::path given(name);
    std::vector<std::filesystem::path> candidates;
    if (given.is_absolute()) {
      candidates.push_back(given);
    } else {
      // The manifest's own folder wins over the search folders, which are tried in the order
      // given.
      candidates.push_back(manifestFolder / given);
      for (const auto& folder : searchFolders) candidates.push_back(std::filesystem::absolute(folder) / given);
    }
    for (const auto& candidate : candidates) {
      // With an error code, a candidate that cannot be examined counts as not found and the search
      // goes on; the other overload would throw.
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate.lexically_normal();
    }
    return std::nullopt;
  };
  Bundle bundle = ParseManifest(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                                path.filename().string(), find, ReadBytes);
  // The manifest goes in front of the files it names, so a dependency list built from the inputs
  // covers it too.
  bundle.inputs.insert(bundle.inputs.begin(), std::filesystem::absolute(path).lexically_normal());
  return bundle;
}

}  // namespace bundler
