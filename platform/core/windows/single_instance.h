// One running copy of a game per data folder, whoever starts it: the first start holds a
// lock on a file in the data folder itself for the whole run, so a start from another
// session, account or shell (su, ssh, cron, another XDG_RUNTIME_DIR) finds it too. The
// lock is a record lock, which belongs to the process that took it: a child process does
// not share it, and it goes when the process ends, however it ends. A later start finds
// the lock taken and can ask the first, through a local socket, to bring its window to the
// front. The lock file stays in the folder between runs (taking it away while another
// start opens it would let two copies lock two files); nothing is left anywhere else.
// Runs with their own data folders (tests, tools) never meet.
//
// The lock's place must hold a regular file of this account's, or nothing: anything else
// there (a link, a folder, a FIFO, another account's file) is refused, rather than run
// unlocked beside another copy. A folder this account cannot write to needs no lock, as
// nothing can be saved there either.
//
// A record lock is the process's whatever descriptor took it, and closing any descriptor
// of the file lets it go: only this object opens the lock file (the game's file calls
// cannot reach it), and one process takes it once.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "handheld/types.h"

namespace handheld {

class SingleInstance {
 public:
  enum class Outcome {
    Alone,           // this copy holds the lock
    AnotherRunning,  // another copy holds it
    Refused,         // something other than our lock file stands in its place
    Unlocked,        // the folder cannot be written: no lock, and none needed
  };

  // The handle FindWindowW gives for the other copy's window (even, like our handles).
  static HWND OtherWindow() { return reinterpret_cast<HWND>(std::uintptr_t{0x7FFE0000}); }

  // Takes the lock. `folder` is the game's data folder, spelled canonically (every
  // spelling of one folder must give one lock and one socket); `game` names the game, so
  // that two games sharing a folder each run once.
  SingleInstance(const std::filesystem::path& folder, std::string_view game);
  // Takes the lock and, when it has it, listens for raises at once (see ListenForRaises).
  SingleInstance(const std::filesystem::path& folder, std::string_view game, std::function<void()> raiseRequested);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Outcome outcome() const { return outcome_; }
  // Another copy held the lock when this one started.
  bool AnotherIsRunning() const { return outcome_ == Outcome::AnotherRunning; }
  // Refused: what stands in the lock's place, as the end of a sentence ("is a folder").
  const std::string& refusal() const { return refusal_; }
  const std::filesystem::path& lockFile() const { return lockPath_; }

  // The copy that holds the lock listens for later starts asking it to come to the front;
  // `raiseRequested` then runs on a thread of this object's own. Once only.
  void ListenForRaises(std::function<void()> raiseRequested);
  // Asks the other copy to come to the front; false when it cannot be reached.
  bool AskOtherToRaise() const;

 private:
  void Listen();

  std::filesystem::path lockPath_;
  std::string socketName_;  // abstract socket address, without its leading NUL
  Outcome outcome_ = Outcome::Unlocked;
  std::string refusal_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  int stopPipe_[2] = {-1, -1};
  std::function<void()> raiseRequested_;
  std::thread listener_;
};

}  // namespace handheld
