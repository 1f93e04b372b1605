// One running copy of a game per data folder, whoever starts it: the first start holds an
// advisory lock on a file in the data folder itself for the whole run, so a start from
// another session, account or shell (su, ssh, cron, another XDG_RUNTIME_DIR) finds it too.
// A later start finds the lock taken and can ask the first, through a local socket, to
// bring its window to the front. The lock file stays in the folder between runs (taking
// it away while another start opens it would let two copies lock two files); nothing is
// left anywhere else. Runs with their own data folders (tests, tools) never meet.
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
  // The handle FindWindowW gives for the other copy's window (even, like our handles).
  static HWND OtherWindow() { return reinterpret_cast<HWND>(std::uintptr_t{0x7FFE0000}); }

  // `folder` is the game's data folder, spelled canonically (every spelling of one folder
  // must give one lock and one socket); `game` names the game, so that two games sharing
  // a folder each run once. `raiseRequested` runs on a thread of this object's own when
  // another start asks us to come to the front.
  SingleInstance(const std::filesystem::path& folder, std::string_view game, std::function<void()> raiseRequested);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Another copy held the lock when this one started.
  bool AnotherIsRunning() const { return anotherRunning_; }
  // Asks the other copy to come to the front; false when it cannot be reached.
  bool AskOtherToRaise() const;

 private:
  void Listen();

  std::string socketName_;  // abstract socket address, without its leading NUL
  int lockFd_ = -1;
  int listenFd_ = -1;
  int stopPipe_[2] = {-1, -1};
  bool anotherRunning_ = false;
  std::function<void()> raiseRequested_;
  std::thread listener_;
};

}  // namespace handheld
