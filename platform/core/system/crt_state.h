// The system state that belongs to the device rather than to any one call: the two
// random generators, the handle table of files and threads, the threads the game
// started, wcstok's saved position and the input panel's state.
#pragma once

#include <condition_variable>
#include <functional>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "core/system/handle_table.h"
#include "core/system/thread_turns.h"

namespace handheld {

class Device;

// A thread started by CreateThread, as its handle and WaitForSingleObject see it.
struct ThreadObject : KernelObject {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::uint32_t exitCode = 0;
};

class CrtState {
 public:
  explicit CrtState(Device& device);
  // Stops the threads (StopThreads) if that was not done.
  ~CrtState();
  CrtState(const CrtState&) = delete;
  CrtState& operator=(const CrtState&) = delete;

  // The run-time's rand/srand: 15-bit results of the classic generator.
  int Rand();
  void SeedRand(std::uint32_t seed) { randState_ = seed; }

  // The core library's Random: 32-bit results of a permuted congruential generator.
  std::uint32_t NextRandom();
  void SeedRandom(std::uint64_t seed);

  HandleTable& handles() { return handles_; }

  // Starts `body` on a thread of its own that reports its end through `object`. The
  // thread is joined once it has ended, at the latest when the device stops. Headless,
  // the threads take turns on the virtual clock (core/system/thread_turns.h).
  void StartThread(std::shared_ptr<ThreadObject> object, std::function<std::uint32_t()> body);
  // Waits until every thread started so far has ended, whether its handle was closed or
  // not (a test settles what a start-up set going before it looks at the event log).
  // Headless, the clock moves on for the threads' sleeps, and threads that wait for
  // something that never comes are left waiting.
  void JoinStarted();
  // The device stops: every thread the game started runs to its end, freely (headless:
  // its sleeps end at once), and is joined, while all it may call still stands.
  void StopThreads();
  // The headless turns of the game's threads; null in real time.
  ThreadTurns* Turns() { return turns_.get(); }

  // Whether the calling thread is one the game started (CreateThread).
  static bool OnStartedThread();
  // Sleep on such a thread: headless on the virtual clock while the others take their
  // turns, in real time a plain sleep (the window manager is the program's own thread's).
  void SleepStartedThread(std::uint32_t milliseconds);

  // wcstok's two-argument form goes on from here.
  char16_t*& TokenPosition() { return tokenPosition_; }

  // The handheld's input panel (its on-screen keyboard).
  bool InputPanelOn() const { return inputPanelOn_; }
  void SetInputPanelOn(bool on) { inputPanelOn_ = on; }

 private:
  struct RunningThread {
    std::thread thread;
    std::shared_ptr<ThreadObject> object;
  };
  void JoinEnded();

  Device& device_;
  std::uint32_t randState_ = 1;
  std::uint64_t randomState_ = 0;
  std::uint64_t randomIncrement_ = 1;
  HandleTable handles_;
  std::mutex threadsMutex_;
  std::vector<RunningThread> threads_;
  std::unique_ptr<ThreadTurns> turns_;
  int timeListener_ = 0;
  char16_t* tokenPosition_ = nullptr;
  bool inputPanelOn_ = false;
};

}  // namespace handheld
