// The game's threads: handles, exit codes, the interlocked operations, and the turns they
// take headless (one at a time, on the virtual clock), against real threads in real time.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/system/crt_state.h"
#include "handheld/clock.h"
#include "handheld/threads.h"
#include "platform/audio/realtime_device.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

using ThreadsTest = testing::HeadlessDeviceTest;

// What the threads did, each step stamped with the device clock (ms since the start).
struct Journal {
  std::vector<std::string> lines;
  void Note(const std::string& what) {
    lines.push_back(what + "@" + std::to_string(GetTickCount() - Device::Get().options().tickBase));
  }
};

// A thread that notes each step and sleeps the given times between them.
struct Sleeper {
  std::string name;
  std::vector<DWORD> sleeps;
  Journal* journal = nullptr;
};

DWORD RunSleeper(LPVOID parameter) {
  auto* sleeper = static_cast<Sleeper*>(parameter);
  for (std::size_t step = 0; step < sleeper->sleeps.size(); ++step) {
    sleeper->journal->Note(sleeper->name + std::to_string(step));
    Sleep(sleeper->sleeps[step]);
  }
  sleeper->journal->Note(sleeper->name + " ends");
  return static_cast<DWORD>(sleeper->sleeps.size());
}

HANDLE Start(Sleeper& sleeper) { return CreateThread(nullptr, 0, RunSleeper, &sleeper, 0, nullptr); }

TEST_F(ThreadsTest, AThreadRunsAtOnceUntilItBlocksAndIsWaitedForOnTheVirtualClock) {
  Journal journal;
  Sleeper sleeper{"a", {50}, &journal};
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, RunSleeper, &sleeper, 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a0@0"})) << "it ran up to its sleep before CreateThread returned";
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
  EXPECT_EQ(backend().NowMs(), 20u) << "a timed wait passes virtual time";
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(backend().NowMs(), 50u) << "the clock moved on to the thread's wake time";
  EXPECT_EQ(journal.lines.back(), "a ends@50");
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 1u);
  EXPECT_TRUE(CloseHandle(thread));
  EXPECT_FALSE(CloseHandle(thread));
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_FAILED);
  EXPECT_EQ(CreateThread(nullptr, 0, RunSleeper, &sleeper, CREATE_SUSPENDED, nullptr), nullptr);
  EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}

// Threads started one after the other, each running until it sleeps; then the program
// sleeps 100 ms and the threads wake in turn as the clock passes their times.
TEST_F(ThreadsTest, SleepingThreadsTakeTheirTurnsInAFixedOrder) {
  struct Case {
    const char* what;
    std::vector<std::vector<DWORD>> sleeps;  // one list a thread, named a, b, c
    std::vector<std::string> expected;        // the program's own steps are "main"
  };
  const Case cases[] = {
      {"a thread that never sleeps ends before its starter goes on", {{}}, {"a ends@0", "main@0"}},
      {"wake times interleave",
       {{30}, {10, 30}},
       {"a0@0", "main@0", "b0@0", "main@0", "b1@10", "a ends@30", "b ends@40"}},
      {"equal wake times go in start order",
       {{20, 5}, {20}, {25}},
       {"a0@0", "main@0", "b0@0", "main@0", "c0@0", "main@0", "a1@20", "b ends@20", "a ends@25", "c ends@25"}},
      {"a sleep of 0 gives up the turn for the clock's least step",
       {{0, 0}},
       {"a0@0", "main@0", "a1@1", "a ends@2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::HeadlessDevice handheld;
    Journal journal;
    std::vector<Sleeper> sleepers;
    for (std::size_t i = 0; i < c.sleeps.size(); ++i) {
      sleepers.push_back({std::string(1, static_cast<char>('a' + i)), c.sleeps[i], &journal});
    }
    for (Sleeper& sleeper : sleepers) {
      CloseHandle(Start(sleeper));
      journal.Note("main");
    }
    Sleep(100);
    EXPECT_EQ(journal.lines, c.expected);
  }
}

// A thread that waits for another, with and without a timeout, and a thread that starts one.
struct Waiter {
  HANDLE awaited = nullptr;
  DWORD timeout = INFINITE;
  Journal* journal = nullptr;
  DWORD result = 0;
};

DWORD RunWaiter(LPVOID parameter) {
  auto* waiter = static_cast<Waiter*>(parameter);
  waiter->journal->Note("w waits");
  waiter->result = WaitForSingleObject(waiter->awaited, waiter->timeout);
  waiter->journal->Note("w goes on");
  return 0;
}

DWORD RunParent(LPVOID parameter) {
  auto* sleeper = static_cast<Sleeper*>(parameter);
  sleeper->journal->Note("parent starts a child");
  CloseHandle(Start(*sleeper));
  sleeper->journal->Note("parent goes on");
  return 0;
}

TEST_F(ThreadsTest, AWaitingThreadGoesOnWhenTheOtherEndsOrItsTimeRunsOut) {
  Journal journal;
  Sleeper sleeper{"s", {20}, &journal};
  HANDLE sleeping = Start(sleeper);
  Waiter patient{sleeping, INFINITE, &journal};
  Waiter hasty{sleeping, 5, &journal};
  HANDLE first = CreateThread(nullptr, 0, RunWaiter, &patient, 0, nullptr);
  HANDLE second = CreateThread(nullptr, 0, RunWaiter, &hasty, 0, nullptr);
  journal.Note("main");
  EXPECT_EQ(WaitForSingleObject(first, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"s0@0", "w waits@0", "w waits@0", "main@0", "w goes on@5",
                                                     "s ends@20", "w goes on@20"}));
  EXPECT_EQ(hasty.result, static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(patient.result, static_cast<DWORD>(WAIT_OBJECT_0));
  for (HANDLE handle : {sleeping, first, second}) CloseHandle(handle);

  journal.lines.clear();
  Sleeper child{"child", {}, &journal};
  CloseHandle(CreateThread(nullptr, 0, RunParent, &child, 0, nullptr));
  journal.Note("main");
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"parent starts a child@20", "child ends@20", "parent goes on@20", "main@20"}));
}

TEST_F(ThreadsTest, JoinStartedMovesTheClockForTheThreadsSleeps) {
  Journal journal;
  Sleeper sleeper{"a", {300}, &journal};
  CloseHandle(Start(sleeper));
  device().crt().JoinStarted();
  EXPECT_EQ(journal.lines.back(), "a ends@300");
}

// A loop that polls with Sleep(0), on a thread the game started or on the program's own,
// lets the clock move as the desktop's scheduler lets time pass: the flag it waits for is
// set by a thread that sleeps 30 ms.
struct Flag {
  std::atomic<bool> set{false};
  Journal* journal = nullptr;
};

DWORD SetFlagLater(LPVOID parameter) {
  Sleep(30);
  static_cast<Flag*>(parameter)->set.store(true);
  return 0;
}

DWORD PollFlag(LPVOID parameter) {
  auto* flag = static_cast<Flag*>(parameter);
  while (!flag->set.load()) Sleep(0);
  flag->journal->Note("poller sees it");
  return 0;
}

TEST_F(ThreadsTest, PollingWithSleepZeroLetsTheVirtualClockMove) {
  Journal journal;
  Flag flag{.journal = &journal};
  HANDLE poller = CreateThread(nullptr, 0, PollFlag, &flag, 0, nullptr);
  CloseHandle(CreateThread(nullptr, 0, SetFlagLater, &flag, 0, nullptr));
  EXPECT_EQ(WaitForSingleObject(poller, INFINITE), WAIT_OBJECT_0);
  // Woken at 30 before the setter (started first), it looks once more at 31.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"poller sees it@31"}));
  CloseHandle(poller);

  Flag later;
  CloseHandle(CreateThread(nullptr, 0, SetFlagLater, &later, 0, nullptr));
  while (!later.set.load()) Sleep(0);
  EXPECT_EQ(backend().NowMs(), 61u);
}

// A thread still asleep when the device stops runs to its end, sleeping again and reading
// the clock on its way, while everything it calls still stands; in real time as headless.
struct Late {
  std::atomic<bool> asleep{false};
  std::atomic<bool> ended{false};
  DWORD firstSleep = 0;
};

DWORD SleepTwiceAcrossTheStop(LPVOID parameter) {
  auto* late = static_cast<Late*>(parameter);
  late->asleep.store(true);
  Sleep(late->firstSleep);
  Sleep(5);
  GetTickCount();
  late->ended.store(true);
  return 0;
}

TEST(ThreadsAtShutdown, AThreadAsleepWhenTheDeviceStopsRunsToItsEnd) {
  Late headless{.firstSleep = 1000000};
  {
    testing::HeadlessDevice handheld;
    CloseHandle(CreateThread(nullptr, 0, SleepTwiceAcrossTheStop, &headless, 0, nullptr));
    EXPECT_TRUE(headless.asleep.load());
    EXPECT_FALSE(headless.ended.load());
  }
  EXPECT_TRUE(headless.ended.load());

  Late realTime{.firstSleep = 20};
  {
    testing::RealTimeDevice handheld;
    CloseHandle(CreateThread(nullptr, 0, SleepTwiceAcrossTheStop, &realTime, 0, nullptr));
    while (!realTime.asleep.load()) std::this_thread::yield();
  }
  EXPECT_TRUE(realTime.ended.load());
}

// The gallery's sound requests: the newest id waits in one word until a sound thread
// takes it. Headless each thread takes its request as it starts, so none is lost.
struct SoundRequests {
  LONG pending = 0;
  std::vector<LONG> taken;
};

DWORD TakeSound(LPVOID parameter) {
  auto* requests = static_cast<SoundRequests*>(parameter);
  requests->taken.push_back(InterlockedExchange(&requests->pending, 0));
  return 0;
}

TEST_F(ThreadsTest, EachSoundRequestIsTakenByTheThreadStartedForIt) {
  SoundRequests requests;
  for (LONG id : {3, 5, 5}) {
    InterlockedExchange(&requests.pending, id);
    CloseHandle(CreateThread(nullptr, 0, TakeSound, &requests, 0, nullptr));
  }
  EXPECT_EQ(requests.taken, (std::vector<LONG>{3, 5, 5}));

  LONG counter = 5;
  EXPECT_EQ(InterlockedIncrement(&counter), 6);
  EXPECT_EQ(InterlockedDecrement(&counter), 5);
  EXPECT_EQ(InterlockedCompareExchange(&counter, 9, 4), 5);
  EXPECT_EQ(counter, 5);
  EXPECT_EQ(InterlockedCompareExchange(&counter, 9, 5), 5);
  EXPECT_EQ(counter, 9);
}

// In real time a thread runs alongside the one that started it: here it waits at a gate
// the test opens after CreateThread has returned.
struct Gate {
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  std::atomic<int> ran{0};
};

DWORD WaitAtGate(LPVOID parameter) {
  auto* gate = static_cast<Gate*>(parameter);
  gate->opened.wait();
  gate->ran.fetch_add(1);
  return 42;
}

TEST(ThreadsInRealTime, AThreadRunsAlongsideItsStarterAndIsWaitedForAtTheEnd) {
  Gate gate;
  Gate unopened;
  {
    testing::RealTimeDevice handheld;
    HANDLE thread = CreateThread(nullptr, 0, WaitAtGate, &gate, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    gate.open.set_value();
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    CloseHandle(thread);
    // One whose handle was closed runs on and is waited for when the device stops.
    CloseHandle(CreateThread(nullptr, 0, WaitAtGate, &unopened, 0, nullptr));
    unopened.open.set_value();
  }
  EXPECT_EQ(gate.ran.load() + unopened.ran.load(), 2);
}

}  // namespace
}  // namespace handheld
