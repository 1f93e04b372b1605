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
#include "handheld/files.h"
#include "text/utf_codec.h"

namespace handheld {
namespace {

FileSystem& Files() { return Device::Get().files(); }
HandleTable& Handles() { return Device::Get().crt().handles(); }

std::u16string_view View(LPCWSTR text) { return text == nullptr ? std::u16string_view() : std::u16string_view(text); }

// Two opens of one file get along when each allows what the other does.
bool SharingAllows(const OpenFile& open, DWORD access, DWORD share) {
  if ((access & GENERIC_READ) && !(open.share & FILE_SHARE_READ)) return false;
  if ((access & GENERIC_WRITE) && !(open.share & FILE_SHARE_WRITE)) return false;
  if ((open.access & GENERIC_READ) && !(share & FILE_SHARE_READ)) return false;
  if ((open.access & GENERIC_WRITE) && !(share & FILE_SHARE_WRITE)) return false;
  return true;
}

bool SharingConflict(const struct stat& info, DWORD access, DWORD share) {
  for (const auto& open : Handles().All<OpenFile>()) {
    if (open->device == info.st_dev && open->inode == info.st_ino && !SharingAllows(*open, access, share)) return true;
  }
  return false;
}

int HostOpenFlags(DWORD access) {
  bool read = (access & GENERIC_READ) != 0;
  bool write = (access & GENERIC_WRITE) != 0;
  if (read && write) return O_RDWR;
  return write ? O_WRONLY : O_RDONLY;
}

// 100-nanosecond intervals since 1601, as the handheld counted file times.
FILETIME ToFileTime(const struct timespec& time) {
  constexpr std::uint64_t kSecondsFrom1601To1970 = 11644473600ULL;
  std::uint64_t ticks = (static_cast<std::uint64_t>(time.tv_sec) + kSecondsFrom1601To1970) * 10000000ULL +
                        static_cast<std::uint64_t>(time.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

void CopyName(std::u16string_view name, WCHAR (&out)[MAX_PATH]) {
  std::size_t n = std::min<std::size_t>(name.size(), MAX_PATH - 1);
  std::copy_n(name.begin(), n, out);
  out[n] = 0;
}

}  // namespace
}  // namespace handheld

using handheld::FileSearch;
using handheld::OpenFile;

HANDLE CreateFileW(LPCWSTR fileName, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD,
                   HANDLE) {
  using namespace handheld;
  if (fileName == nullptr || disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING) return INVALID_HANDLE_VALUE;
  if (disposition == TRUNCATE_EXISTING && !(access & GENERIC_WRITE)) return INVALID_HANDLE_VALUE;
  FileSystem& files = Files();
  auto mapped = files.Map(View(fileName));
  if (!mapped) return INVALID_HANDLE_VALUE;

  struct stat info {};
  bool exists = ::stat(mapped->host.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) return INVALID_HANDLE_VALUE;
  if (exists && disposition == CREATE_NEW) return INVALID_HANDLE_VALUE;
  if (!exists && (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING)) return INVALID_HANDLE_VALUE;
  if (exists && SharingConflict(info, access, share)) return INVALID_HANDLE_VALUE;

  int flags = HostOpenFlags(access) | O_CLOEXEC;
  if (disposition == CREATE_NEW) flags |= O_CREAT | O_EXCL;
  if (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) flags |= O_CREAT;
  bool empties = exists && (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING);
  int fd = ::open(mapped->host.c_str(), flags, 0666);
  if (fd < 0) return INVALID_HANDLE_VALUE;
  // Emptying needs a writable descriptor; the handheld empties even for a read-only handle.
  if (empties && ::truncate(mapped->host.c_str(), 0) != 0) {
    ::close(fd);
    return INVALID_HANDLE_VALUE;
  }
  auto file = std::make_shared<OpenFile>(fd, access, share, mapped->display);
  struct stat opened {};
  if (::fstat(fd, &opened) == 0) {
    file->device = opened.st_dev;
    file->inode = opened.st_ino;
  }
  if (!exists || empties) files.NoteChange(*file);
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
  if (!file || !(file->access & GENERIC_WRITE) || overlapped != nullptr || (buffer == nullptr && toWrite > 0)) {
    return FALSE;
  }
  handheld::Files().NoteChange(*file);
  const auto* bytes = static_cast<const char*>(buffer);
  DWORD done = 0;
  while (done < toWrite) {
    ssize_t n = ::write(file->fd, bytes + done, toWrite - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (written != nullptr) *written = done;
      return FALSE;
    }
    done += static_cast<DWORD>(n);
  }
  if (written != nullptr) *written = done;
  return TRUE;
}

DWORD SetFilePointer(HANDLE handle, LONG distance, LONG* distanceHigh, DWORD method) {
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  auto file = handheld::Handles().Get<OpenFile>(handle);
  if (!file || method > FILE_END) return INVALID_SET_FILE_POINTER;
  std::int64_t offset = distance;
  if (distanceHigh != nullptr) {
    offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(*distanceHigh)) << 32) |
                                       static_cast<std::uint32_t>(distance));
  }
  off_t at = ::lseek(file->fd, static_cast<off_t>(offset), kWhence[method]);
  if (at < 0) return INVALID_SET_FILE_POINTER;
  if (distanceHigh != nullptr) *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(at) >> 32);
  return static_cast<DWORD>(at);
}

DWORD GetFileSize(HANDLE handle, LPDWORD sizeHigh) {
  auto file = handheld::Handles().Get<OpenFile>(handle);
  struct stat info {};
  if (!file || ::fstat(file->fd, &info) != 0) return INVALID_FILE_SIZE;
  auto size = static_cast<std::uint64_t>(info.st_size);
  if (sizeHigh != nullptr) *sizeHigh = static_cast<DWORD>(size >> 32);
  return static_cast<DWORD>(size);
}

HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData) {
  using namespace handheld;
  if (fileName == nullptr || findData == nullptr) return INVALID_HANDLE_VALUE;
  auto mapped = Files().Map(View(fileName));
  struct stat info {};
  if (!mapped || ::stat(mapped->host.c_str(), &info) != 0) return INVALID_HANDLE_VALUE;
  *findData = WIN32_FIND_DATAW{};
  findData->dwFileAttributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (!(info.st_mode & S_IWUSR)) findData->dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
  findData->ftCreationTime = ToFileTime(info.st_mtim);
  findData->ftLastAccessTime = ToFileTime(info.st_atim);
  findData->ftLastWriteTime = ToFileTime(info.st_mtim);
  auto size = static_cast<std::uint64_t>(info.st_size);
  findData->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  findData->nFileSizeLow = static_cast<DWORD>(size);
  CopyName(ToUtf16(mapped->host.filename().string()), findData->cFileName);
  return Handles().Add(std::make_shared<FileSearch>());
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW) {
  (void)find;
  return FALSE;
}

BOOL FindClose(HANDLE find) {
  auto& handles = handheld::Handles();
  if (!handles.Get<FileSearch>(find)) return FALSE;
  handles.Remove(find);
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR fileName) {
  using namespace handheld;
  if (fileName == nullptr) return FALSE;
  auto mapped = Files().Map(View(fileName));
  struct stat info {};
  if (!mapped || ::lstat(mapped->host.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return FALSE;
  if (::unlink(mapped->host.c_str()) != 0) return FALSE;
  Files().NoteChange(mapped->display, "delete");
  return TRUE;
}

namespace handheld::crt {

std::FILE* fopen(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  return Files().OpenStream(ToUtf16(path), mode);
}

std::FILE* _wfopen(const WCHAR* path, const WCHAR* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  return Files().OpenStream(path, ToUtf8(mode));
}

}  // namespace handheld::crt
