// The game-facing file calls: CreateFileW and the calls on its handles, FindFirstFileW,
// DeleteFileW and the run-time's fopen, over the device's FileSystem.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "core/device.h"
#include "core/system/crt_state.h"
#include "core/system/file_system.h"
#include "core/system/path_mapping.h"
#include "handheld/files.h"
#include "text/ascii_case.h"
#include "text/utf_codec.h"

namespace handheld {
namespace {

FileSystem& Files() { return Device::Get().files(); }
HandleTable& Handles() { return Device::Get().crt().handles(); }

std::u16string_view View(LPCWSTR text) { return text == nullptr ? std::u16string_view() : std::u16string_view(text); }

// Two opens of one file get along when each allows what the other does.
bool SharingAllows(const OpenFile& open, DWORD access, DWORD share) {
  // The test runs both ways: the first two lines ask whether the earlier handle lets the newcomer
  // in, the last two whether the newcomer tolerates the earlier one. For example, a reader that
  // shares only reading turns away a new GENERIC_WRITE open at the second line, and a new open
  // with share 0 fails against a handle that reads or writes.
  if ((access & GENERIC_READ) && !(open.share & FILE_SHARE_READ)) return false;
  if ((access & GENERIC_WRITE) && !(open.share & FILE_SHARE_WRITE)) return false;
  if ((open.access & GENERIC_READ) && !(share & FILE_SHARE_READ)) return false;
  if ((open.access & GENERIC_WRITE) && !(share & FILE_SHARE_WRITE)) return false;
  return true;
}

// Handles on one file: the same file on the disk, or the same name for a file that a
// handle is still about to create.
bool SharingConflict(const FileTarget& target, const struct stat* info, DWORD access, DWORD share) {
  for (const auto& open : Handles().All<OpenFile>()) {
    // Device and inode recognise one file under two names. A file still being created is not at
    // its place on the disk until its handle commits, so a second open finds no stat data and the
    // host paths are compared instead, with "A.sav" and "a.sav" taken as the same.
    bool sameFile = info != nullptr ? open->device == info->st_dev && open->inode == info->st_ino
                                    : SameIgnoringAsciiCase(open->host.string(), target.host.string());
    if (sameFile && !SharingAllows(*open, access, share)) return true;
  }
  return false;
}

// 100-nanosecond intervals since 1601, as the handheld counted file times.
FILETIME ToFileTime(const struct timespec& time) {
  constexpr std::uint64_t kSecondsFrom1601To1970 = 11644473600ULL;
  // One second and 500 nanoseconds after the start of 1970 gives 116444736000000000 + 10000000 + 5
  // ticks. The shift to 1601 comes before the multiplication, while both values are still whole
  // seconds.
  std::uint64_t ticks = (static_cast<std::uint64_t>(time.tv_sec) + kSecondsFrom1601To1970) * 10000000ULL +
                        static_cast<std::uint64_t>(time.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

void CopyName(std::u16string_view name, WCHAR (&out)[MAX_PATH]) {
  // A longer name is cut to MAX_PATH - 1 units, which leaves room for the terminating zero.
  std::size_t n = std::min<std::size_t>(name.size(), MAX_PATH - 1);
  std::copy_n(name.begin(), n, out);
  out[n] = 0;
}

}  // namespace
}  // namespace handheld

using handheld::FileSearch;
using handheld::FileTarget;
using handheld::OpenFile;

// The call goes from path to target to sharing check, and only then starts a replacement, so a
// refused open leaves the game's file untouched. From the point where original is opened, each
// early return has to close it.
HANDLE CreateFileW(LPCWSTR fileName, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD,
                   HANDLE) {
  using namespace handheld;
  using Kind = FileTarget::Kind;
  // The range check relies on the five dispositions being consecutive values from CREATE_NEW to
  // TRUNCATE_EXISTING.
  if (fileName == nullptr || disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING) return INVALID_HANDLE_VALUE;
  if (disposition == TRUNCATE_EXISTING && !(access & GENERIC_WRITE)) return INVALID_HANDLE_VALUE;
  FileSystem& files = Files();
  // An open that may write is a save on its way: each way it can fail is told, so that no
  // save is lost unnoticed. The answers the game asked for (CREATE_NEW on a file that is
  // there, OPEN_EXISTING on one that is not) are not failures.
  const bool writeIntent = (access & GENERIC_WRITE) != 0 || disposition != OPEN_EXISTING;
  std::string whyNot;
  auto mapped = files.Map(View(fileName), &whyNot);
  if (!mapped) {
    // There is no mapped->display when mapping fails, so the log name is made from the game's own
    // path.
    if (writeIntent) files.NoteFailure(DisplayHandheldPath(View(fileName)), whyNot);
    return INVALID_HANDLE_VALUE;
  }
  auto fail = [&](std::string_view why) {
    if (writeIntent) files.NoteFailure(mapped->display, why);
    return INVALID_HANDLE_VALUE;
  };

  FileTarget target = files.Inspect(*mapped);
  bool exists = target.kind == Kind::Regular;
  // CREATE_ALWAYS sets creates for a missing file and empties for one that is there. OPEN_ALWAYS
  // on an existing file sets neither, so it gets a replacement only when GENERIC_WRITE was asked
  // for.
  bool creates = !exists && (disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS);
  bool empties = exists && (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING);
  // A handle that may change the file works on a replacement (the handheld empties even
  // for a handle without write access).
  bool replaces = (access & GENERIC_WRITE) != 0 || creates || empties;
  if (target.kind == Kind::Refused) return fail(target.why);
  if (target.kind == Kind::Folder) return fail("it is a folder");
  if (target.kind == Kind::NoFolder) return fail("its folder does not exist");
  if (exists && disposition == CREATE_NEW) return INVALID_HANDLE_VALUE;
  if (!exists && (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING)) return INVALID_HANDLE_VALUE;

  int original = exists ? FileSystem::OpenRegular(target.host, &whyNot) : -1;
  struct stat info {};
  if (exists && original < 0) return fail(whyNot);
  // The identity is read from the descriptor rather than by name again, so it belongs to the very
  // file that was opened.
  if (exists && ::fstat(original, &info) != 0) {
    whyNot = std::strerror(errno);
    ::close(original);
    return fail(whyNot);
  }
  if (SharingConflict(target, exists ? &info : nullptr, access, share)) {
    if (original >= 0) ::close(original);
    return fail("it is open on another handle that does not share it");
  }

  std::shared_ptr<OpenFile> file;
  if (replaces) {
    auto replacement = files.BeginReplacement(target, original, !empties, mapped->display);
    if (original >= 0) ::close(original);
    // BeginReplacement has already told its failure, and going through fail here would log it
    // twice.
    if (replacement == nullptr) return INVALID_HANDLE_VALUE;
    file = std::make_shared<OpenFile>(files, std::move(replacement), access, share, mapped->display);
    // A file that was created or emptied counts as changed before the first write, so opening with
    // CREATE_ALWAYS and closing at once still leaves an empty file in place.
    file->changed = creates || empties;
  } else {
    file = std::make_shared<OpenFile>(files, original, access, share, mapped->display);
  }
  file->host = target.host;
  // These identify the file at the game's path, not the temporary that fd refers to, because
  // SharingConflict compares them with what a later open finds there.
  file->device = exists ? info.st_dev : 0;
  file->inode = exists ? info.st_ino : 0;
  return Handles().Add(std::move(file));
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED overlapped) {
  if (read != nullptr) *read = 0;
  auto file = handheld::Handles().Get<OpenFile>(handle);
  if (!file || !(file->access & GENERIC_READ) || overlapped != nullptr || (buffer == nullptr && toRead > 0)) {
    return FALSE;
  }
  auto* bytes = static_cast<char*>(buffer);
  DWORD done = 0;
  // A single read may return less than asked, so the loop goes on until the count is met or the
  // file ends. Asking for 10 bytes with 6 left returns TRUE with *read at 6, and the next call
  // returns TRUE with 0.
  while (done < toRead) {
    ssize_t n = ::read(file->fd, bytes + done, toRead - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FALSE;
    if (n == 0) break;
    done += static_cast<DWORD>(n);
  }
  if (read != nullptr) *read = done;
  return TRUE;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPOVERLAPPED overlapped) {
  if (written != nullptr) *written = 0;
  auto file = handheld::Handles().Get<OpenFile>(handle);
  // A handle opened without GENERIC_WRITE can still own a replacement, when the open created or
  // emptied the file, so both the access and the replacement are checked.
  if (!file || !(file->access & GENERIC_WRITE) || file->replacement == nullptr || overlapped != nullptr ||
      (buffer == nullptr && toWrite > 0)) {
    return FALSE;
  }
  // Returning before changed is set keeps an empty write from making the close commit.
  if (toWrite == 0) return TRUE;
  std::size_t done = 0;
  std::string error;
  bool ok = file->replacement->Write(buffer, toWrite, done, error);
  // The count is handed over even when the write failed, so the caller sees how much was taken.
  if (written != nullptr) *written = static_cast<DWORD>(done);
  // One failed write spoils the whole save: the close keeps the file as it was.
  if (!ok && file->failure.empty()) file->failure = error;
  file->changed = true;
  return ok ? TRUE : FALSE;
}

DWORD SetFilePointer(HANDLE handle, LONG distance, LONG* distanceHigh, DWORD method) {
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  auto file = handheld::Handles().Get<OpenFile>(handle);
  // method indexes kWhence, which follows the order FILE_BEGIN, FILE_CURRENT, FILE_END, so larger
  // values must be turned away first.
  if (!file || method > FILE_END) return INVALID_SET_FILE_POINTER;
  std::int64_t offset = distance;
  if (distanceHigh != nullptr) {
    // With a high half, distance is only the low 32 bits and must not be sign-extended: high 1 and
    // low 0 mean 4294967296, high -1 and low -1 mean -1. Without one, distance keeps its own sign,
    // so -4 moves back four bytes.
    offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(*distanceHigh)) << 32) |
                                       static_cast<std::uint32_t>(distance));
  }
  off_t at = ::lseek(file->fd, static_cast<off_t>(offset), kWhence[method]);
  if (at < 0) return INVALID_SET_FILE_POINTER;
  // A position of 5368709120 comes back as 1 in *distanceHigh and 1073741824 as the result.
  if (distanceHigh != nullptr) *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(at) >> 32);
  return static_cast<DWORD>(at);
}

DWORD GetFileSize(HANDLE handle, LPDWORD sizeHigh) {
  auto file = handheld::Handles().Get<OpenFile>(handle);
  struct stat info {};
  // For a handle with a replacement this measures the temporary copy, so the size includes writes
  // that are not yet in the file's place.
  if (!file || ::fstat(file->fd, &info) != 0) return INVALID_FILE_SIZE;
  auto size = static_cast<std::uint64_t>(info.st_size);
  if (sizeHigh != nullptr) *sizeHigh = static_cast<DWORD>(size >> 32);
  return static_cast<DWORD>(size);
}

HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData) {
  using namespace handheld;
  if (fileName == nullptr || findData == nullptr) return INVALID_HANDLE_VALUE;
  auto mapped = Files().Map(View(fileName));
  if (!mapped) return INVALID_HANDLE_VALUE;
  FileTarget target = Files().Inspect(*mapped);
  struct stat info {};
  // A missing file, a missing folder and a refused target all look the same to the game: nothing
  // was found.
  if ((target.kind != FileTarget::Kind::Regular && target.kind != FileTarget::Kind::Folder) ||
      ::stat(target.host.c_str(), &info) != 0) {
    return INVALID_HANDLE_VALUE;
  }
  *findData = WIN32_FIND_DATAW{};
  findData->dwFileAttributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (!(info.st_mode & S_IWUSR)) findData->dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
  // The stat data holds no creation time, so the last modification stands in for it.
  findData->ftCreationTime = ToFileTime(info.st_mtim);
  findData->ftLastAccessTime = ToFileTime(info.st_atim);
  findData->ftLastWriteTime = ToFileTime(info.st_mtim);
  auto size = static_cast<std::uint64_t>(info.st_size);
  findData->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  findData->nFileSizeLow = static_cast<DWORD>(size);
  // The name comes from mapped->host, not target.host: for a link within the folder the game sees
  // the link's own name, with the size and times of the file it leads to.
  CopyName(ToUtf16(mapped->host.filename().string()), findData->cFileName);
  return Handles().Add(std::make_shared<FileSearch>());
}

// FindFirstFileW has already delivered the single match, so there is nothing further to give and
// findData stays untouched.
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW) {
  (void)find;
  return FALSE;
}

BOOL FindClose(HANDLE find) {
  auto& handles = handheld::Handles();
  // The lookup by type keeps this call from removing a handle that belongs to an open file or a
  // thread.
  if (!handles.Get<FileSearch>(find)) return FALSE;
  handles.Remove(find);
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR fileName) {
  using namespace handheld;
  if (fileName == nullptr) return FALSE;
  auto mapped = Files().Map(View(fileName));
  struct stat info {};
  // lstat looks at the name itself, so a link is refused just as a folder is, and the file it
  // leads to stays.
  if (!mapped || ::lstat(mapped->host.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return FALSE;
  if (::unlink(mapped->host.c_str()) != 0) return FALSE;
  Files().NoteWritten(mapped->display, "delete");
  return TRUE;
}

namespace handheld::crt {

std::FILE* fopen(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  return Files().OpenStream(ToUtf16(path), mode);
}

std::FILE* _wfopen(const WCHAR* path, const WCHAR* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  // Both forms of fopen meet in OpenStream, which takes the path as UTF-16 and the mode as narrow
  // text.
  return Files().OpenStream(path, ToUtf8(mode));
}

}  // namespace handheld::crt
