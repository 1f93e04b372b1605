/*
 * Turns a UTF-16 path into checked UTF-8 names, then into a host path below a folder.
 * SplitHandheldPath does the checking without touching the disk, and ResolveInFolder relies on it,
 * since it joins the names it gets without checking them again. DisplayHandheldPath stands apart:
 * it takes refused paths too, and its result is for showing, not for opening.
 */
#include "core/system/path_mapping.h"

#include <system_error>

#include "text/ascii_case.h"
#include "text/utf_codec.h"

namespace handheld {

namespace {

constexpr std::size_t kMaxPathCharacters = 259;  // MAX_PATH less the terminating NUL
constexpr std::size_t kMaxNameBytes = 255;       // what desktop file systems hold

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool RefusedInName(char16_t c) {
  if (c < 0x20) return true;
  switch (c) {
    case u'<': case u'>': case u':': case u'"': case u'|': case u'?': case u'*':
      return true;
    default:
      return false;
  }
}

// True when every surrogate is part of a pair, so that the UTF-8 name is exact.
bool SurrogatesPaired(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00) {
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] >= 0xE000) return false;
      // Steps over the low half of the pair, which the next turn would otherwise refuse as a lone
      // surrogate.
      ++i;
    } else if (c >= 0xDC00 && c < 0xE000) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> SplitHandheldPath(std::u16string_view path) {
  if (path.empty() || path.size() > kMaxPathCharacters || !SurrogatesPaired(path)) return std::nullopt;
  std::size_t start = 0;
  if (IsSeparator(path[0])) {
    if (path.size() > 1 && IsSeparator(path[1])) return std::nullopt;  // a network path
    start = 1;
  }
  std::vector<std::string> names;
  // For "\dir\name", start is 1 and end stops at 4, giving "dir"; then start is 5 and end reaches
  // 9, the size, giving "name". A trailing separator leaves an empty last name, so "dir\" is
  // refused, as is "\" alone.
  while (true) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) {
      if (RefusedInName(path[end])) return std::nullopt;
      ++end;
    }
    std::u16string_view name = path.substr(start, end - start);
    if (name.empty() || name == u"." || name == u"..") return std::nullopt;
    std::string utf8 = ToUtf8(name);
    // Counted in bytes after conversion: 86 characters of three bytes each make 258 and are
    // refused, though the path is short enough.
    if (utf8.size() > kMaxNameBytes) return std::nullopt;
    names.push_back(std::move(utf8));
    if (end == path.size()) break;
    start = end + 1;
  }
  return names;
}

std::string DisplayHandheldPath(std::u16string_view path) {
  std::u16string shown;
  if (path.empty() || !IsSeparator(path[0])) shown += u'\\';
  for (char16_t c : path.substr(0, kMaxPathCharacters)) {
    shown += c < 0x20 || c == 0x7F ? u'?' : IsSeparator(c) ? u'\\' : c;
  }
  return ToUtf8(shown);
}

std::filesystem::path ResolveInFolder(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  std::filesystem::path at = folder;
  for (const std::string& name : names) {
    std::error_code ec;
    std::filesystem::path exact = at / name;
    // symlink_status does not follow links, so a link whose target is gone still counts as an
    // exact match.
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) {
      at = std::move(exact);
      continue;
    }
    // The first match in name order, so that the choice does not depend on the folder's order.
    std::string found;
    // When `at` cannot be opened, the iterator starts at its end and the name is used as given.
    for (const auto& entry : std::filesystem::directory_iterator(at, ec)) {
      std::string candidate = entry.path().filename().string();
      if (SameIgnoringAsciiCase(candidate, name) && (found.empty() || candidate < found)) found = candidate;
    }
    at /= found.empty() ? name : found;
  }
  return at;
}

}  // namespace handheld
