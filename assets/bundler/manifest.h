// The resource bundler's input: a readable manifest naming each resource of a program.
//
// One resource a line, three fields separated by blanks, '#' starting a comment:
//
//   <type>  <name>  <file>
//
//   type  a number (55), a standard type (RT_BITMAP, RT_ICON, RT_GROUP_ICON, RT_MENU,
//         RT_DIALOG, RT_STRING, RT_ACCELERATOR, RT_RCDATA, ...), or any other word or
//         "quoted text", which is a type named by that string ("GIF", "WAVE", "FILE")
//   name  a number from 0 to 65535, or a word or "quoted text" naming the resource
//   file  the file whose bytes are the resource, stored as they are (accelerator tables
//         and dialog templates are readable text files, kept as written); relative to
//         the manifest's folder, else to each search folder in turn (where generators
//         write); an icon (RT_ICON, RT_GROUP_ICON) is an icon file, or an 8-bit packed
//         DIB whose index 0 is transparent, which is wrapped into one (icon_wrap.h)
//
// and string tables, whose strings become one RT_STRING resource each:
//
//   STRINGTABLE  <file>
//
// where the file holds one string a line: its id and the text in double quotes, with
// \\ \" \n \t \r and \uXXXX escapes, UTF-8 otherwise; '#' starts a comment line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bundler {

// A manifest or string table that cannot be used; the message names the file and line.
class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A type or a name: a number, or a string.
struct Key {
  bool isNumber = true;
  std::uint16_t number = 0;
  std::u16string text;
  bool operator==(const Key&) const = default;
};

struct Entry {
  Key type;
  Key name;
  std::string origin;               // "manifest.txt:12", for messages
  std::filesystem::path file;       // the resource's bytes; empty when `bytes` holds them
  std::vector<std::uint8_t> bytes;  // inline contents (string table strings)
  std::uint64_t size = 0;
  std::uint64_t hash = 0;           // of the contents, so that the output changes with them
};

struct Bundle {
  std::vector<Entry> entries;
  std::vector<std::filesystem::path> inputs;  // every file read: the manifest, tables, resources
};

// Finds a file named in a manifest; nothing when it does not exist.
using FileFinder = std::function<std::optional<std::filesystem::path>(const std::string& name)>;

// Parses a manifest's text. `origin` names it in messages; `readFile` gives the bytes of
// a file that `find` found.
Bundle ParseManifest(std::string_view text, const std::string& origin, const FileFinder& find,
                     const std::function<std::vector<std::uint8_t>(const std::filesystem::path&)>& readFile);

// Reads the manifest at `path`, looking for files beside it and then in `searchFolders`.
Bundle ReadManifest(const std::filesystem::path& path, const std::vector<std::filesystem::path>& searchFolders);

// A string table's strings, in the order written.
std::vector<std::pair<std::uint16_t, std::u16string>> ParseStringTable(std::string_view text,
                                                                      const std::string& origin);

std::uint64_t Fnv1a64(const std::uint8_t* data, std::size_t size);

}  // namespace bundler
