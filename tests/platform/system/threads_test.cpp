#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "core/system/crt_state.h"
#include "handheld/threads.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

using ThreadsTest = testing::HeadlessDeviceTest;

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

TEST_F(ThreadsTest, AThreadRunsItsRoutineAndCanBeWaitedFor) {
  Gate gate;
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, WaitAtGate, &gate, 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  gate.open.set_value();
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_EQ(gate.ran.load(), 1);
  EXPECT_TRUE(CloseHandle(thread));
  EXPECT_FALSE(CloseHandle(thread));
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_FAILED);
  EXPECT_EQ(CreateThread(nullptr, 0, WaitAtGate, &gate, CREATE_SUSPENDED, nullptr), nullptr);
  EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}

TEST(ThreadsAtShutdown, AThreadWhoseHandleWasClosedRunsOnAndIsWaitedForWhenTheDeviceStops) {
  Gate gate;
  {
    testing::HeadlessDevice handheld;
    HANDLE thread = CreateThread(nullptr, 0, WaitAtGate, &gate, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(CloseHandle(thread));
    EXPECT_EQ(gate.ran.load(), 0);
    gate.open.set_value();
  }
  EXPECT_EQ(gate.ran.load(), 1);
}

TEST_F(ThreadsTest, JoinStartedWaitsForThreadsWhoseHandlesWereClosed) {
  Gate gate;
  for (int i = 0; i < 2; ++i) {
    HANDLE thread = CreateThread(nullptr, 0, WaitAtGate, &gate, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(CloseHandle(thread));
  }
  gate.open.set_value();
  device().crt().JoinStarted();
  EXPECT_EQ(gate.ran.load(), 2);
}

// The gallery's sound requests: the newest id waits in one word until a sound thread takes it.
struct SoundRequests {
  LONG pending = 0;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<LONG> taken[2] = {-1, -1};
  std::atomic<int> next{0};
};

DWORD TakeSound(LPVOID parameter) {
  auto* requests = static_cast<SoundRequests*>(parameter);
  requests->released.wait();
  requests->taken[requests->next.fetch_add(1)] = InterlockedExchange(&requests->pending, 0);
  return 0;
}

TEST_F(ThreadsTest, InterlockedExchangeHandsTheNewestRequestToExactlyOneThread) {
  SoundRequests requests;
  InterlockedExchange(&requests.pending, 3);
  HANDLE first = CreateThread(nullptr, 0, TakeSound, &requests, 0, nullptr);
  InterlockedExchange(&requests.pending, 5);  // replaces 3 before any thread took it
  HANDLE second = CreateThread(nullptr, 0, TakeSound, &requests, 0, nullptr);
  requests.release.set_value();
  WaitForSingleObject(first, INFINITE);
  WaitForSingleObject(second, INFINITE);
  CloseHandle(first);
  CloseHandle(second);
  std::multiset<LONG> taken = {requests.taken[0].load(), requests.taken[1].load()};
  EXPECT_EQ(taken, (std::multiset<LONG>{0, 5}));

  LONG counter = 5;
  EXPECT_EQ(InterlockedIncrement(&counter), 6);
  EXPECT_EQ(InterlockedDecrement(&counter), 5);
  EXPECT_EQ(InterlockedCompareExchange(&counter, 9, 4), 5);
  EXPECT_EQ(counter, 5);
  EXPECT_EQ(InterlockedCompareExchange(&counter, 9, 5), 5);
  EXPECT_EQ(counter, 9);
}

}  // namespace
}  // namespace handheld
