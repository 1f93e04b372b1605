// The time the program's threads have to end once the game has closed. A thread that
// never returns would otherwise leave the process running for ever, its window gone:
// when the grace period passes first, one line on stderr says so and the process ends
// (status 3, as a run that cannot go on), without waiting for the thread or running the
// exit handlers it might be in the way of.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace handheld {

class ThreadGrace {
 public:
  static constexpr int kExitStatus = 3;

  // The period starts now.
  explicit ThreadGrace(std::chrono::milliseconds grace);
  // The threads ended in time.
  ~ThreadGrace();
  ThreadGrace(const ThreadGrace&) = delete;
  ThreadGrace& operator=(const ThreadGrace&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool threadsEnded_ = false;
  std::thread watch_;
};

}  // namespace handheld
