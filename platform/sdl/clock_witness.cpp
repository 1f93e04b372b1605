/*
 * Samples a caller-supplied clock on a background thread and aborts the process when a reading is
 * lower than the one before it; equal readings pass. The constructor starts the thread, and the
 * destructor raises stopping_ under the mutex, wakes the wait and joins.
 */
#include "sdl/clock_witness.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace handheld {

std::unique_ptr<ClockWitness> ClockWitness::FromEnvironment(std::function<std::uint64_t()> readClock) {
  const char* setting = std::getenv("HH_CLOCK_WITNESS");
  if (setting == nullptr || std::string_view(setting).empty() || std::string_view(setting) == "0") return nullptr;
  return std::make_unique<ClockWitness>(std::move(readClock));
}

// thread_ is declared last, so the clock, mutex and flag exist before Watch touches them.
ClockWitness::ClockWitness(std::function<std::uint64_t()> readClock)
    : readClock_(std::move(readClock)), thread_([this] { Watch(); }) {}

ClockWitness::~ClockWitness() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

void ClockWitness::Watch() {
  std::uint64_t last = readClock_();
  std::unique_lock lock(mutex_);
  while (!stop_.wait_for(lock, std::chrono::milliseconds(1), [this] { return stopping_; })) {
    const std::uint64_t now = readClock_();
    if (now < last) {
      std::fprintf(stderr, "handheld: the device clock went back from %llu ms to %llu ms\n",
                   static_cast<unsigned long long>(last), static_cast<unsigned long long>(now));
      std::abort();
    }
    last = now;
  }
}

}  // namespace handheld
