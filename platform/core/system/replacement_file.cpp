/*
 * Builds a file's new contents in a temporary beside it, then renames that over the target. Begin
 * claims and prepares a temporary, Write adds to it, and Commit flushes before renaming, so the
 * target's name never leads to contents still waiting to be written. The temporary stays locked
 * through its descriptor for the object's whole life, which is how other writers know to leave it
 * alone. Each step asks the injected faults first and reports them like a real errno.
 */
#include "core/system/replacement_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace handheld {

namespace {

// How many writers of one target may be at work at once (each has its own temporary).
constexpr int kMaxTemporaries = 16;

std::string Reason(int error) { return std::strerror(error); }

// Writes everything or says why not.
bool WriteAll(int fd, const char* bytes, std::size_t size, std::size_t& done, std::string& error) {
  // write may take fewer bytes than asked, so the rest is offered again from where it stopped.
  done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so it is told as a full disk; going round again could
      // loop forever.
      error = Reason(n < 0 ? errno : ENOSPC);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads with pread at its own offset, so the original's file position stays where its user left
// it.
bool CopyContents(int from, int to, std::string& error) {
  std::vector<char> buffer(64 * 1024);
  off_t at = 0;
  for (;;) {
    ssize_t n = ::pread(from, buffer.data(), buffer.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Reason(errno);
      return false;
    }
    // The copy moved the position to the end; it goes back to the start, where users of fd()
    // expect it. A failed lseek leaves `error` empty, and Begin fills it from errno.
    if (n == 0) return ::lseek(to, 0, SEEK_SET) == 0;
    std::size_t done = 0;
    if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(n), done, error)) return false;
    at += n;
  }
}

// The temporary's name holds a ':', which no handheld path can, so a game never sees it.
std::filesystem::path TemporaryName(const std::filesystem::path& target, int attempt) {
  // Attempt 0 on "a.txt" gives "a.txt:saving", attempt 3 gives "a.txt:saving-3".
  std::filesystem::path name = target;
  name += attempt == 0 ? std::string(":saving") : ":saving-" + std::to_string(attempt);
  return name;
}

}  // namespace

ReplacementFile::ReplacementFile(std::filesystem::path target, std::filesystem::path temporary, int fd,
                                 const FileFaults& faults)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd), faults_(faults) {}

ReplacementFile::~ReplacementFile() {
  // The name is removed before the descriptor is closed, while the lock still holds; the other way
  // round another writer could lock the file and then lose its name.
  if (!finished_) Abandon();
  ::close(fd_);
}

std::unique_ptr<ReplacementFile> ReplacementFile::Begin(const std::filesystem::path& target, int original,
                                                        bool keepContents, const FileFaults& faults,
                                                        std::string& error) {
  if (int injected = faults.ErrorAt(FileStep::Create)) {
    error = Reason(injected);
    return nullptr;
  }
  struct stat originalInfo {};
  // Without an original the temporary keeps the mode that open gave it, and keepContents has no
  // effect.
  bool hasOriginal = original >= 0 && ::fstat(original, &originalInfo) == 0;
  // A temporary held by a live writer is locked; one left behind by a crash is not, and
  // is taken over.
  for (int attempt = 0; attempt < kMaxTemporaries; ++attempt) {
    std::filesystem::path temporary = TemporaryName(target, attempt);
    // O_TRUNC is left out on purpose: the file may belong to a live writer, so it is emptied only
    // once the lock is held. O_NOFOLLOW refuses a symbolic link in its place, and O_NONBLOCK keeps
    // the open from hanging on a special file.
    int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
      error = Reason(errno);
      return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      error = "a temporary file's place is taken by something else";
      return nullptr;
    }
    // The lock belongs to this one open, so two writers within the same process also keep each
    // other out.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here the object owns the descriptor and the name, so each failure below cleans up
    // through its destructor.
    auto file = std::unique_ptr<ReplacementFile>(new ReplacementFile(target, temporary, fd, faults));
    if (::ftruncate(fd, 0) != 0 || (hasOriginal && ::fchmod(fd, originalInfo.st_mode & 07777) != 0) ||
        (hasOriginal && keepContents && !CopyContents(original, fd, error))) {
      // errno is read before the return, because the destructor's own calls may change it.
      if (error.empty()) error = Reason(errno);
      return nullptr;
    }
    return file;
  }
  error = "too many saves of one file at once";
  return nullptr;
}

bool ReplacementFile::Write(const void* bytes, std::size_t size, std::size_t& done, std::string& error) {
  done = 0;
  if (int injected = faults_.ErrorAt(FileStep::Write)) {
    error = Reason(injected);
    return false;
  }
  return WriteAll(fd_, static_cast<const char*>(bytes), size, done, error);
}

bool ReplacementFile::Commit(std::string& error) {
  if (finished_) return true;
  int injected = faults_.ErrorAt(FileStep::Commit);
  // An injected error stops the chain before anything reaches the disk or the target.
  if (injected != 0 || ::fsync(fd_) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    // The reason is taken before Abandon, whose unlink may overwrite errno.
    error = Reason(injected != 0 ? injected : errno);
    Abandon();
    return false;
  }
  finished_ = true;
  // The rename itself reaches the disk with the folder.
  int folder = ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The target already has its new contents here, so the folder's flush does not change the
  // result.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

void ReplacementFile::Abandon() {
  finished_ = true;
  ::unlink(temporary_.c_str());
}

bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes, const FileFaults& faults,
                         std::string& error) {
  auto file = ReplacementFile::Begin(target, -1, false, faults, error);
  std::size_t done = 0;
  // Stops at the first refusal; the uncommitted temporary then goes when `file` is destroyed.
  return file != nullptr && file->Write(bytes.data(), bytes.size(), done, error) && file->Commit(error);
}

}  // namespace handheld
