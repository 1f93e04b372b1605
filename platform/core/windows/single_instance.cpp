#include "core/windows/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/system/file_system.h"

namespace handheld {

namespace {

constexpr char kRaiseRequest[] = "raise\n";

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// FNV-1a: a stable name for a key of any length and content.
std::uint64_t HashOf(const std::string& key) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : key) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// What stands in the lock's place, when it is not a regular file of this account's; empty
// when it is one.
std::string Obstacle(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return "is a symbolic link";
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (S_ISFIFO(info.st_mode)) return "is a FIFO";
  if (S_ISSOCK(info.st_mode)) return "is a socket";
  if (!S_ISREG(info.st_mode)) return "is a device";
  if (info.st_uid != ::geteuid()) return "belongs to another account";
  return {};
}

sockaddr_un AddressOf(const std::string& name, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::size_t size = std::min(name.size(), sizeof(address.sun_path) - 1);
  std::memcpy(address.sun_path + 1, name.data(), size);  // abstract: sun_path[0] stays NUL
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
  return address;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& folder, std::string_view game)
    : lockPath_(folder / FileSystem::LockFileName(game)) {
  // The socket's name comes from the game and its folder alone, not from the account or
  // the session, so that any start on the folder can reach the running copy.
  socketName_ = "handheld-games/" + Hex(HashOf(std::string(game) + "\n" + folder.string()));
  // Never through a link, and without blocking on a FIFO.
  int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    const int error = errno;
    // A folder this account cannot write to, or none at all: nothing can be saved there,
    // so two copies cannot spoil each other's saves, and a lock would guard nothing.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return;
    struct stat info {};
    refusal_ = ::lstat(lockPath_.c_str(), &info) == 0 ? Obstacle(info) : std::string();
    if (refusal_.empty()) refusal_ = std::string("cannot be opened (") + std::strerror(error) + ")";
    outcome_ = Outcome::Refused;
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    refusal_ = std::string("cannot be read (") + std::strerror(errno) + ")";
  } else {
    refusal_ = Obstacle(info);
  }
  if (!refusal_.empty()) {
    ::close(fd);
    outcome_ = Outcome::Refused;
    return;
  }
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;  // from the start to the end, however long the file grows
  if (::fcntl(fd, F_SETLK, &whole) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EACCES || error == EAGAIN) {
      outcome_ = Outcome::AnotherRunning;
    } else {
      refusal_ = std::string("cannot be locked (") + std::strerror(error) + ")";
      outcome_ = Outcome::Refused;
    }
    return;
  }
  lockFd_ = fd;
  outcome_ = Outcome::Alone;
}

SingleInstance::SingleInstance(const std::filesystem::path& folder, std::string_view game,
                               std::function<void()> raiseRequested)
    : SingleInstance(folder, game) {
  ListenForRaises(std::move(raiseRequested));
}

void SingleInstance::ListenForRaises(std::function<void()> raiseRequested) {
  if (outcome_ != Outcome::Alone || listener_.joinable() || listenFd_ >= 0) return;
  raiseRequested_ = std::move(raiseRequested);
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  socklen_t length = 0;
  sockaddr_un address = AddressOf(socketName_, length);
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listenFd_, 4) != 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
    // Still the only copy; later starts just cannot raise this one.
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    return;
  }
  listener_ = std::thread([this] { Listen(); });
}

SingleInstance::~SingleInstance() {
  if (listener_.joinable()) {
    char stop = 1;
    [[maybe_unused]] ssize_t written = ::write(stopPipe_[1], &stop, 1);
    listener_.join();
  }
  for (int fd : {listenFd_, stopPipe_[0], stopPipe_[1], lockFd_}) {
    if (fd >= 0) ::close(fd);
  }
}

void SingleInstance::Listen() {
  for (;;) {
    pollfd waits[2] = {{listenFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (::poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (waits[1].revents != 0) return;
    int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    // A caller that connects and says nothing is dropped after a short while.
    pollfd readable{client, POLLIN, 0};
    char request[sizeof kRaiseRequest] = {};
    if (::poll(&readable, 1, 500) > 0) {
      ssize_t got = ::read(client, request, sizeof request - 1);
      if (got == static_cast<ssize_t>(sizeof kRaiseRequest - 1) && std::memcmp(request, kRaiseRequest, got) == 0) {
        if (raiseRequested_) raiseRequested_();
      }
    }
    ::close(client);
  }
}

bool SingleInstance::AskOtherToRaise() const {
  if (outcome_ != Outcome::AnotherRunning) return false;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  socklen_t length = 0;
  sockaddr_un address = AddressOf(socketName_, length);
  bool sent = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
              ::write(fd, kRaiseRequest, sizeof kRaiseRequest - 1) == static_cast<ssize_t>(sizeof kRaiseRequest - 1);
  ::close(fd);
  return sent;
}

}  // namespace handheld
