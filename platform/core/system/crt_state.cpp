/*
 * Holds the device's two random generators and runs the threads the game starts. With a headless
 * backend ThreadTurns schedules them on the virtual clock; otherwise each is a std::thread kept in
 * threads_ until it is joined. StopThreads ends both arrangements and also runs from the
 * destructor.
 */
#include "core/system/crt_state.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <random>
#include <thread>

#include "core/device.h"

namespace handheld {

namespace {
// Headless runs draw the same Random sequence every time.
constexpr std::uint64_t kHeadlessRandomSeed = 0x853C49E6748FEA9BULL;
constexpr std::uint64_t kPcgMultiplier = 6364136223846793005ULL;

// Set by the wrapper in StartThread, so it stays false on threads started elsewhere.
thread_local bool tStartedThread = false;
}  // namespace

CrtState::CrtState(Device& device) : device_(device) {
  if (device_.backend().Headless()) {
    // The game's threads take turns with the clock, which only this device moves.
    Backend& backend = device_.backend();
    turns_ = std::make_unique<ThreadTurns>([&backend] { return backend.NowMs(); },
                                           [&backend](std::uint64_t ms) { backend.PassVirtualTime(ms); });
    timeListener_ = device_.AddTimeListener([this](std::uint64_t nowMs) { turns_->ClockMoved(nowMs); });
  }
  // This follows the option, not the backend: a run given a headless backend without --headless
  // still gets a varying seed.
  if (device_.options().headless) {
    SeedRandom(kHeadlessRandomSeed);
  } else {
    std::random_device entropy;
    SeedRandom((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy() ^
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
}

CrtState::~CrtState() { StopThreads(); }

// The listener captures `this` and uses turns_, so it goes first. Clearing its id lets a second
// call skip the removal.
void CrtState::StopThreads() {
  if (turns_ && timeListener_ != 0) {
    device_.RemoveTimeListener(timeListener_);
    timeListener_ = 0;
  }
  if (turns_) turns_->Release();
  JoinStarted();
}

void CrtState::JoinStarted() {
  if (turns_) turns_->Settle();
  // A thread may start another while it is waited for.
  for (;;) {
    // The list is swapped out so that joining happens without the lock, which a running thread
    // needs to start another.
    std::vector<RunningThread> threads;
    {
      std::lock_guard lock(threadsMutex_);
      threads.swap(threads_);
    }
    if (threads.empty()) return;
    for (RunningThread& running : threads) running.thread.join();
  }
}

bool CrtState::OnStartedThread() { return tStartedThread; }

void CrtState::SleepStartedThread(std::uint32_t milliseconds) {
  if (turns_) {
    turns_->Sleep(milliseconds);
  } else if (milliseconds == 0) {
    std::this_thread::yield();
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
}

// Results lie in 0 to 32767; a state of 1 becomes 2745024 and returns 41.
int CrtState::Rand() {
  randState_ = randState_ * 214013u + 2531011u;
  return static_cast<int>((randState_ >> 16) & 0x7FFFu);
}

std::uint32_t CrtState::NextRandom() {
  std::uint64_t old = randomState_;
  randomState_ = old * kPcgMultiplier + randomIncrement_;
  auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, undefined for this type, into 0 when the rotation is 0.
  return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

void CrtState::SeedRandom(std::uint64_t seed) {
  randomState_ = 0;
  // The increment must be odd for the generator's full period, and must be set before NextRandom
  // uses it.
  randomIncrement_ = (seed << 1u) | 1u;
  NextRandom();
  randomState_ += seed;
  NextRandom();
}

void CrtState::StartThread(std::shared_ptr<ThreadObject> object, std::function<std::uint32_t()> body) {
  auto marked = [body = std::move(body)] {
    tStartedThread = true;
    return body();
  };
  if (turns_) {
    turns_->Start(std::move(object), std::move(marked));
    return;
  }
  JoinEnded();
  std::thread thread([object, body = std::move(marked)] {
    std::uint32_t code = body();
    {
      // Code and flag change under one lock, so a waiter that sees `done` also sees the exit code.
      std::lock_guard lock(object->mutex);
      object->exitCode = code;
      object->done = true;
    }
    object->finished.notify_all();
  });
  std::lock_guard lock(threadsMutex_);
  threads_.push_back({std::move(thread), std::move(object)});
}

void CrtState::JoinEnded() {
  std::vector<RunningThread> ended;
  {
    std::lock_guard lock(threadsMutex_);
    // Finished threads move to the back, to be joined after the lock is released.
    auto it = std::partition(threads_.begin(), threads_.end(), [](RunningThread& running) {
      std::lock_guard objectLock(running.object->mutex);
      return !running.object->done;
    });
    std::move(it, threads_.end(), std::back_inserter(ended));
    threads_.erase(it, threads_.end());
  }
  for (RunningThread& running : ended) running.thread.join();
}

}  // namespace handheld
