#include "core/system/file_system.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "core/device.h"
#include "core/system/path_mapping.h"
#include "text/ascii_case.h"

namespace handheld {

namespace {

std::filesystem::path DefaultDataFolder(const std::string& gameName) {
  std::filesystem::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr && home[0] != '\0' ? home : ".") / ".local" / "share";
  }
  return base / "handheld-games" / (gameName.empty() ? std::string("game") : gameName);
}

// The C library's mode for a handheld mode: "r", "w" or "a", then "+", "b", "t" in any
// order. Nothing for anything else.
std::optional<std::string> HostMode(std::string_view mode) {
  if (mode.empty() || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) return std::nullopt;
  bool update = false;
  for (char c : mode.substr(1)) {
    if (c == '+') {
      update = true;
    } else if (c != 'b' && c != 't') {
      return std::nullopt;
    }
  }
  std::string host(1, mode[0]);
  if (update) host += '+';
  host += 'b';
  return host;
}

}  // namespace

OpenFile::OpenFile(int fd, std::uint32_t access, std::uint32_t share, std::string display)
    : fd(fd), access(access), share(share), display(std::move(display)) {}

OpenFile::~OpenFile() { ::close(fd); }

FileSystem::FileSystem(Device& device)
    : device_(device),
      folder_(device.options().dataDir.empty() ? DefaultDataFolder(device.options().gameName)
                                               : std::filesystem::path(device.options().dataDir)) {}

FileSystem::~FileSystem() = default;

bool FileSystem::EnsureDataFolder() {
  std::error_code ec;
  if (std::filesystem::is_directory(folder_, ec)) return true;
  std::filesystem::create_directories(folder_, ec);
  if (!ec && std::filesystem::is_directory(folder_)) return true;
  if (!failureReported_) {
    failureReported_ = true;
    std::string reason = ec ? ec.message() : std::string("it is not a folder");
    std::fprintf(stderr, "handheld: cannot create the data folder %s (%s); the game runs on without saving\n",
                 folder_.c_str(), reason.c_str());
  }
  return false;
}

std::optional<MappedPath> FileSystem::Map(std::u16string_view handheldPath) {
  if (!EnsureDataFolder()) return std::nullopt;
  auto names = SplitHandheldPath(handheldPath);
  if (!names) return std::nullopt;
  if (names->size() == 1 && names->front().size() >= kDeviceFilePrefix.size() &&
      SameIgnoringAsciiCase(std::string_view(names->front()).substr(0, kDeviceFilePrefix.size()), kDeviceFilePrefix)) {
    return std::nullopt;
  }
  MappedPath mapped;
  mapped.host = ResolveInFolder(folder_, *names);
  for (const auto& name : mapped.host.lexically_relative(folder_)) {
    mapped.display += '\\';
    mapped.display += name.string();
  }
  return mapped;
}

void FileSystem::NoteChange(OpenFile& file) {
  if (file.changeLogged) return;
  file.changeLogged = true;
  NoteChange(file.display);
}

void FileSystem::NoteChange(std::string_view display, std::string_view what) {
  std::string detail(what);
  detail += ' ';
  detail += display;
  device_.Log("file", detail);
}

std::FILE* FileSystem::OpenStream(std::u16string_view path, std::string_view mode) {
  auto hostMode = HostMode(mode);
  if (!hostMode) return nullptr;
  auto mapped = Map(path);
  if (!mapped) return nullptr;
  std::error_code ec;
  if (std::filesystem::is_directory(mapped->host, ec)) return nullptr;
  std::FILE* stream = std::fopen(mapped->host.c_str(), hostMode->c_str());
  if (stream != nullptr && (*hostMode)[0] != 'r') NoteChange(mapped->display);
  return stream;
}

}  // namespace handheld
