// One running copy of a game: the first start holds a lock file; a later start finds the
// lock taken and can ask the first, through a local socket, to bring its window to the
// front. A game is "the same" when its name and its data folder are the same, so runs
// with their own data folders (tests, tools) never meet.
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

  // The key of a game and its data folder (spelled canonically, so that every spelling of
  // one folder gives one key).
  static std::string KeyFor(std::string_view game, const std::filesystem::path& folder) {
    return std::string(game) + "\n" + folder.string();
  }

  // `key` names the game and its data folder. `raiseRequested` runs on a thread of
  // this object's own when another start asks us to come to the front.
  SingleInstance(const std::string& key, std::function<void()> raiseRequested);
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
