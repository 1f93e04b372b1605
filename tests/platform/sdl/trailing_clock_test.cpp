// The desktop's device clock: how it trails the desktop's clock, and that no reader ever
// sees it go back while several threads read it and waits set it ahead, as a game's thread
// and its sound threads do.
#include "sdl/trailing_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace handheld {
namespace {

TEST(TrailingClock, TrailsTheDesktopAndStandsWhereAWaitSetIt) {
  TrailingClock clock(5);
  struct Step {
    bool wait;             // a wait ending at `ms`, else a reading of the desktop's clock at `ms`
    std::uint64_t ms;
    std::uint64_t clockMs;  // the clock it gives
  };
  const Step steps[] = {
      {false, 0, 0},  {false, 6, 0},   {false, 10, 4},  // up to the trail and a millisecond behind
      {true, 20, 20},                                   // a wait's deadline, ahead of the desktop
      {false, 21, 20}, {false, 26, 20},                 // stands there until the desktop is ahead again
      {false, 30, 24}, {true, 22, 24},                  // a deadline that has passed moves nothing
      {false, 25, 24},                                  // nor an older reading of the desktop
  };
  for (const Step& step : steps) {
    EXPECT_EQ(step.wait ? clock.Advance(step.ms) : clock.Follow(step.ms), step.clockMs)
        << (step.wait ? "wait to " : "desktop at ") << step.ms;
  }
}

TEST(TrailingClock, NoReaderEverSeesItGoBackWhileThreadsReadItAndWaitsSetItAhead) {
  constexpr std::uint64_t kTrailMs = 5;
  constexpr int kThreads = 6;
  constexpr int kReadings = 200000;
  TrailingClock clock(kTrailMs);
  std::atomic<std::uint64_t> desktop{0};  // the desktop's clock, a step on at every reading
  std::atomic<std::uint64_t> newest{0};   // the newest reading any thread has finished
  std::atomic<int> wentBack{0};
  std::atomic<int> fellBehind{0};
  std::atomic<bool> go{false};
  auto read = [&](int thread) {
    while (!go.load()) std::this_thread::yield();
    for (int i = 0; i < kReadings; ++i) {
      const std::uint64_t before = newest.load();
      const std::uint64_t desktopMs = desktop.fetch_add(1) + 1;
      // Every other thread waits now and then, and its wait sets the clock a little ahead.
      const bool waits = thread % 2 == 1 && i % 4 == 0;
      const std::uint64_t now = waits ? clock.Advance(desktopMs + kTrailMs) : clock.Follow(desktopMs);
      if (now < before) wentBack.fetch_add(1);
      if (now + kTrailMs + 1 < desktopMs) fellBehind.fetch_add(1);
      std::uint64_t seen = newest.load();
      while (seen < now && !newest.compare_exchange_weak(seen, now)) {
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(read, t);
  go = true;
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wentBack.load(), 0) << "readings older than one another thread had already taken";
  EXPECT_EQ(fellBehind.load(), 0) << "readings further behind the desktop than the trail";
}

}  // namespace
}  // namespace handheld
