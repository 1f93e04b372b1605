/*
 * Starts a watch thread that ends the process unless the destructor sets the flag and wakes it
 * within the grace period.
 */
#include "core/thread_grace.h"

#include <cstdio>
#include <cstdlib>

namespace handheld {

ThreadGrace::ThreadGrace(std::chrono::milliseconds grace)
    : watch_([this, grace] {
        std::unique_lock lock(mutex_);
        // Testing the flag under the mutex covers a signal sent before the wait began and wake-ups
        // without one.
        if (ended_.wait_for(lock, grace, [this] { return threadsEnded_; })) return;
        std::fprintf(stderr,
                     "handheld: a thread of the game has not ended %.1f s after the game closed; the process ends "
                     "without it\n",
                     std::chrono::duration<double>(grace).count());
        std::_Exit(kExitStatus);
      }) {}

ThreadGrace::~ThreadGrace() {
  {
    std::lock_guard lock(mutex_);
    threadsEnded_ = true;
  }
  ended_.notify_all();
  watch_.join();
}

}  // namespace handheld
