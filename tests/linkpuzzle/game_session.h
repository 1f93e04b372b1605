// The whole game running on a headless device with its real resources: started as the
// program starts it, its messages dispatched as its own loop does, input given through
// the device as a player gives it, and the game's values reset for a fresh start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/headless_device.h"

namespace conduo::testing {

class GameSession {
 public:
  // A fresh data folder, or the given one (kept, so that another session can read what
  // this one saved).
  explicit GameSession(const std::filesystem::path& dataDir = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  handheld::HeadlessBackend& backend() { return device_->backend(); }
  const std::filesystem::path& dataDir() const { return device_->dataDir(); }
  // Milliseconds since the session started.
  std::uint64_t Now() { return backend().NowMs(); }

  // Dispatches the game's messages until `done` holds (checked after every message);
  // false when `limitMs` of device time pass first or the game ends.
  bool RunUntil(const std::function<bool()>& done, std::uint64_t limitMs);
  void RunFor(std::uint64_t ms);
  // Runs until the game is in `state` and its first tick there has run.
  bool RunUntilState(std::int32_t state, std::uint64_t limitMs);
  bool Ended() const { return ended_; }

  // Input arriving now.
  void Tap(int x, int y);
  void Press(int keyCode, std::uint32_t modifiers = 0);
  void PressDown(int x, int y);
  void Lift(int x, int y);

  // Sounds played ("play resource 105"), in order.
  std::vector<std::string> Sounds() const;
  // The run log's details of one kind ("sound", "dialog", "shell", ...).
  std::vector<std::string> Logged(std::string_view kind) const;

 private:
  std::unique_ptr<handheld::testing::HeadlessDevice> device_;
  void* accelerators_ = nullptr;
  bool ended_ = false;
};

}  // namespace conduo::testing
