/*
 * Turns handheld paths into desktop paths inside one data folder and settles how a save reaches
 * the disk. Map makes sure the folder exists and yields a host path, Inspect judges where that
 * path leads, and OpenRegular or BeginReplacement acts on the answer. Map has to come first,
 * because EnsureDataFolder sets canonical_, the boundary Inspect measures against. Closing an
 * OpenFile commits or abandons its replacement and reports through its FileSystem, which must
 * therefore outlive it.
 */
#include "core/system/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "core/device.h"
#include "core/system/data_folder.h"
#include "core/system/path_mapping.h"
#include "text/ascii_case.h"

namespace handheld {

// The registry name is matched as a prefix, so "REGISTRY.TXT" and "registry.txt.old" are both kept
// back, while the lock file's name has to match as a whole.
bool FileSystem::IsDeviceFile(std::string_view name) const {
  return (name.size() >= kDeviceFilePrefix.size() &&
          SameIgnoringAsciiCase(name.substr(0, kDeviceFilePrefix.size()), kDeviceFilePrefix)) ||
         SameIgnoringAsciiCase(name, LockFileName(device_.options().gameName));
}

OpenFile::OpenFile(FileSystem& files, int fd, std::uint32_t access, std::uint32_t share, std::string display)
    : files(files), fd(fd), access(access), share(share), display(std::move(display)) {}

// fd is read through this->replacement because the parameter of that name has already been moved
// from. This depends on the member replacement being declared before fd, since members are
// initialised in declaration order.
OpenFile::OpenFile(FileSystem& files, std::unique_ptr<ReplacementFile> replacement, std::uint32_t access,
                   std::uint32_t share, std::string display)
    : files(files), replacement(std::move(replacement)), fd(this->replacement->fd()), access(access), share(share),
      display(std::move(display)) {}

OpenFile::~OpenFile() {
  // A handle still open when the program ends is closed as the handheld closed it.
  Close();
  // Without a replacement the descriptor belongs to this object; otherwise fd is only borrowed
  // from the replacement.
  if (replacement == nullptr) ::close(fd);
}

bool OpenFile::Close() {
  if (closed) return true;
  // Set before the commit so that the destructor, which calls Close again, neither commits nor
  // reports a second time.
  closed = true;
  if (replacement == nullptr) return true;
  // An earlier write failure takes precedence: Commit is skipped and that first reason is the one
  // told.
  std::string error = failure;
  if (error.empty() && !changed) return true;  // nothing to put in place: the file stays as it was
  if (error.empty() && replacement->Commit(error)) {
    files.NoteWritten(display);
    return true;
  }
  files.NoteFailure(display, error);
  return false;
}

FileSystem::FileSystem(Device& device)
    : device_(device),
      folder_(device.options().dataDir.empty()
                  ? DefaultDataFolder(device.options().gameName).value_or(std::filesystem::path())
                  : std::filesystem::path(device.options().dataDir)) {}

FileSystem::~FileSystem() = default;

bool FileSystem::EnsureDataFolder() {
  std::error_code ec;
  if (folder_.empty()) {
    ec = std::make_error_code(std::errc::no_such_file_or_directory);
  } else {
    if (!std::filesystem::is_directory(folder_, ec)) std::filesystem::create_directories(folder_, ec);
    if (!ec && std::filesystem::is_directory(folder_, ec)) {
      // Resolved once and then kept, so the boundary stays the same for the rest of the run even
      // though the folder's existence is checked again on every call.
      if (canonical_.empty()) canonical_ = std::filesystem::canonical(folder_, ec);
      if (!canonical_.empty()) return true;
    }
  }
  std::string reason = ec ? ec.message() : std::string("it is not a folder");
  folderFailure_ = "the data folder cannot be made (" + reason + ")";
  // The message goes to stderr once, but folderFailure_ is renewed each time so that Map can pass
  // on the current reason.
  if (!folderFailureReported_) {
    folderFailureReported_ = true;
    std::fprintf(stderr, "handheld: cannot create the data folder %s (%s); the game runs on without saving\n",
                 folder_.c_str(), reason.c_str());
  }
  return false;
}

std::filesystem::path FileSystem::CanonicalFolder() {
  return canonical_.empty() ? CanonicalSpelling(folder_) : canonical_;
}

std::filesystem::path FileSystem::CanonicalSpelling(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
  return ec ? folder.lexically_normal() : absolute;
}

// The comparison is purely lexical, so the argument must already be canonical. With /data/game as
// the boundary, /data/game/a gives "a" and is inside, while /data/game2 gives "../game2" and is
// not, which a plain prefix test would get wrong.
bool FileSystem::Inside(const std::filesystem::path& canonical) {
  if (canonical_.empty()) return false;
  std::filesystem::path relative = canonical.lexically_relative(canonical_);
  return !relative.empty() && *relative.begin() != "..";
}

std::optional<MappedPath> FileSystem::Map(std::u16string_view handheldPath, std::string* whyNot) {
  auto refuse = [&](std::string why) {
    if (whyNot != nullptr) *whyNot = std::move(why);
    return std::nullopt;
  };
  if (!EnsureDataFolder()) return refuse(folderFailure_);
  auto names = SplitHandheldPath(handheldPath);
  if (!names) return refuse("the name is refused");
  // Only a single name is checked, because the device's files lie at the top of the folder; the
  // same name in a subfolder remains open to the game.
  if (names->size() == 1 && IsDeviceFile(names->front())) return refuse("the name is kept for the device's own files");
  MappedPath mapped;
  mapped.host = ResolveInFolder(folder_, *names);
  // The display is built from the resolved host path, so folder_/Saves/a.sav is logged as
  // "\Saves\a.sav".
  for (const auto& name : mapped.host.lexically_relative(folder_)) {
    mapped.display += '\\';
    mapped.display += name.string();
  }
  return mapped;
}

FileTarget FileSystem::Inspect(const MappedPath& mapped) { return Inspect(mapped.host); }

FileTarget FileSystem::Inspect(const std::filesystem::path& host) {
  using Kind = FileTarget::Kind;
  std::error_code ec;
  // The folders on the way, however reached, must lie within the data folder.
  std::filesystem::path folder = std::filesystem::canonical(host.parent_path(), ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) return {Kind::NoFolder, host, {}};
  if (folder != canonical_ && !Inside(folder)) return {Kind::Refused, host, "it lies outside the data folder"};
  // Only the parent is resolved at this point. The last name is joined on as it stands, so that
  // lstat can still see whether it is a link.
  std::filesystem::path at = folder / host.filename();
  struct stat info {};
  if (::lstat(at.c_str(), &info) != 0) return {Kind::Missing, at, {}};
  if (S_ISLNK(info.st_mode)) {
    // A link is followed only while it stays within the folder.
    std::filesystem::path resolved = std::filesystem::canonical(at, ec);
    if (ec) return {Kind::Refused, at, "it is a link that leads nowhere"};
    if (!Inside(resolved)) return {Kind::Refused, at, "it is a link out of the data folder"};
    // This refills info for the link's target, which the type checks below rely on. at moves there
    // too, so a save replaces the target and not the link.
    if (::lstat(resolved.c_str(), &info) != 0) return {Kind::Refused, at, "it is a link that leads nowhere"};
    at = resolved;
  }
  if (S_ISREG(info.st_mode)) return {Kind::Regular, at, {}};
  if (S_ISDIR(info.st_mode)) return {Kind::Folder, at, {}};
  return {Kind::Refused, at, "it is not a regular file"};
}

int FileSystem::OpenRegular(const std::filesystem::path& host, std::string* whyNot) {
  // O_NONBLOCK keeps the open from waiting for a writer if the name is a FIFO, and is taken off
  // again once the file proves regular. O_NOFOLLOW makes the open fail if the name has become a
  // link since Inspect looked.
  int fd = ::open(host.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (whyNot != nullptr) *whyNot = std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (whyNot != nullptr) *whyNot = "it is not a regular file";
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// A null result has already been reported here, so callers return without a NoteFailure of their
// own.
std::unique_ptr<ReplacementFile> FileSystem::BeginReplacement(const FileTarget& target, int original,
                                                             bool keepContents, std::string_view display) {
  std::string error;
  // Renaming over a file needs only the folder's permission: ask the file's too, as
  // writing it in place would have.
  if (target.kind == FileTarget::Kind::Regular && ::access(target.host.c_str(), W_OK) != 0) {
    error = std::strerror(errno);
  } else if (auto replacement = ReplacementFile::Begin(target.host, original, keepContents, faults_, error)) {
    return replacement;
  }
  NoteFailure(display, error);
  return nullptr;
}

void FileSystem::NoteWritten(std::string_view display, std::string_view what) {
  std::string detail(what);
  detail += ' ';
  detail += display;
  device_.Log("file", detail);
}

void FileSystem::NoteFailure(std::string_view display, std::string_view why) {
  std::string detail = "failed write ";
  detail += display;
  detail += ": ";
  detail += why;
  device_.Log("file", detail);
  if (saveFailureReported_) return;
  saveFailureReported_ = true;
  // The views need not end in a zero, hence the explicit lengths in the format.
  std::fprintf(stderr, "handheld: cannot save %.*s in %s (%.*s); the file keeps its earlier contents\n",
               static_cast<int>(display.size()), display.data(), folder_.c_str(), static_cast<int>(why.size()),
               why.data());
}

}  // namespace handheld
