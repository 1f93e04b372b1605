// A thread that reads the device clock beside the game, for the games' desktop runs among
// the threaded tests (the environment variable HH_CLOCK_WITNESS turns it on). The clock
// must be safe to read from any thread and never go back, but a game whose own threads
// never read it would not show a fault there: with the witness reading it too, a clock
// that is not safe fails every game's run under ThreadSanitizer, and one that goes back
// for the witness ends the run with a line saying so.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace handheld {

class ClockWitness {
 public:
  // A witness when HH_CLOCK_WITNESS is set (to anything but "" or "0"); null otherwise.
  static std::unique_ptr<ClockWitness> FromEnvironment(std::function<std::uint64_t()> readClock);

  // Reads the clock every millisecond until destroyed.
  explicit ClockWitness(std::function<std::uint64_t()> readClock);
  ~ClockWitness();
  ClockWitness(const ClockWitness&) = delete;
  ClockWitness& operator=(const ClockWitness&) = delete;

 private:
  void Watch();

  std::function<std::uint64_t()> readClock_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace handheld
