// Headless runs: the threads a game starts take turns with the thread that moves the
// virtual clock, one running at a time, so that a run is the same every time however the
// host schedules its threads or however loaded it is.
//
// A new thread runs at once, until it ends or blocks: in Sleep, which waits on the virtual
// clock, or in WaitForSingleObject on a thread that has not ended. Only then does the
// thread that started it go on. A blocked thread is ready again when the clock reaches its
// wake time or the thread it waits for ends. The clock's thread lets every ready thread
// run, one after the other, whenever the clock moves and whenever it starts or waits for a
// thread, before it goes on itself. Ready threads run in a fixed order: threads woken by
// the clock by wake time, then start order; a thread that ended lets the threads waiting
// for it go in start order; a thread that starts another goes on right after it.
//
// The clock's thread is any thread that is not one of these (the one running WinMain, or
// a test's). The real-time backend has no turns: its threads are the desktop's.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace handheld {

struct ThreadObject;

class ThreadTurns {
 public:
  // `now` reads the virtual clock; `passTime` moves it on to a time (the clock's thread
  // waiting for a thread that sleeps).
  ThreadTurns(std::function<std::uint64_t()> now, std::function<void(std::uint64_t)> passTime);
  // Lets every thread run to its end on its own (see Release) and joins it.
  ~ThreadTurns();
  ThreadTurns(const ThreadTurns&) = delete;
  ThreadTurns& operator=(const ThreadTurns&) = delete;

  // Whether the calling thread is one of those started here.
  static bool OnStartedThread();

  // Starts `body` on a thread of its own that reports its end through `object`, and runs
  // it until it ends or blocks.
  void Start(std::shared_ptr<ThreadObject> object, std::function<std::uint32_t()> body);
  // A started thread's Sleep: blocks it until the clock has moved `milliseconds` on. A
  // sleep of 0 waits for the clock's least step, 1 ms, as time passes on the desktop while
  // a thread gives up its turn: a thread polling with Sleep(0) would otherwise keep the
  // turn, and the clock would never move.
  void Sleep(std::uint32_t milliseconds);
  // WaitForSingleObject on one of these threads (WAIT_OBJECT_0 or WAIT_TIMEOUT), the
  // timeout on the virtual clock. The clock's thread moves the clock while it waits; it
  // throws HeadlessStall when the thread can never end.
  std::uint32_t Wait(ThreadObject& thread, std::uint32_t milliseconds);
  // The clock has moved: threads whose wake time has come run.
  void ClockMoved(std::uint64_t nowMs);
  // The earliest wake time of a blocked thread.
  std::optional<std::uint64_t> NextWake();
  // Runs the threads until each has ended, moving the clock for their sleeps, or until
  // those left wait for something that never comes.
  void Settle();
  // Shutting down: the turns end and every thread runs freely to its end (its sleeps end
  // at once, its waits are real), and is joined, threads it starts meanwhile too.
  void Release();

 private:
  struct Turn;
  using Lock = std::unique_lock<std::mutex>;

  // Hands the turn to the next ready thread, or back to the clock's thread.
  void PassOn();
  // Blocks the caller until it is `self`'s turn (null: the clock's thread's).
  void WaitForTurn(Lock& lock, const Turn* self);
  // The clock's thread: lets the ready threads run until none is left.
  void RunReady(Lock& lock);
  void Unblock(Turn& turn);
  std::optional<std::uint64_t> NextWakeLocked() const;
  bool ThreadEnded(ThreadObject& thread);
  void JoinEnded(Lock& lock);
  void Body(Turn* turn, const std::function<std::uint32_t()>& body);
  // Once the turns are let go: a plain wait for the thread's end, in real time.
  static std::uint32_t WaitInRealTime(ThreadObject& thread, std::uint32_t milliseconds);

  std::function<std::uint64_t()> now_;
  std::function<void(std::uint64_t)> passTime_;
  std::mutex mutex_;
  std::condition_variable turnChanged_;
  std::vector<std::unique_ptr<Turn>> turns_;  // in start order
  std::deque<Turn*> ready_;
  const Turn* running_ = nullptr;  // null: the clock's thread runs
  bool released_ = false;          // shutting down: every thread runs freely
  std::uint64_t nextOrder_ = 0;
};

}  // namespace handheld
