// The input lock and the per-state tick frame.
#include "conduo_fixture.h"
#include "linkpuzzle/game_state.h"
#include "linkpuzzle/input_lock.h"

namespace conduo::testing {
namespace {

using InputLockTest = ConduoTest;

TEST_F(InputLockTest, TimedLockEndsExactlyAtItsDuration) {
  LockInput(150);
  Wait(149);
  EXPECT_TRUE(IsInputLocked());
  Wait(1);
  EXPECT_FALSE(IsInputLocked());
}

// The durations do not add up: the first lock is replaced at 900 ms and input is free at 1050. In
// the second half the 150 ms lock would have ended long before, but the longer one holds.
TEST_F(InputLockTest, NewerTimedLockReplacesTheRunningOne) {
  LockInput(1000);
  Wait(900);
  LockInput(150);
  Wait(150);
  EXPECT_FALSE(IsInputLocked());

  LockInput(150);
  Wait(100);
  LockInput(1000);
  Wait(500);
  EXPECT_TRUE(IsInputLocked());
}

TEST_F(InputLockTest, ForcedLockOutlastsAnyTimeAndReleasesAtOnce) {
  LockInput(10);
  ForceLock();
  Wait(100000);
  EXPECT_TRUE(IsInputLocked());
  ReleaseLock();
  EXPECT_FALSE(IsInputLocked());
}

TEST(InputLockClockTest, TimedLockAcrossTheClockWrapEndsOnTime) {
  handheld::Options options;
  // The lock starts at 0xFFFFFFCE and ends 100 ms after the wrap, where the clock reads 100. A
  // plain comparison of the end with the current time would go wrong there.
  options.tickBase = 0xFFFFFFFFu - 49;  // the 32-bit clock wraps 50 ms from now
  handheld::testing::HeadlessDevice device(options);
  InputLock lock;
  // A lock of its own is passed in, so the game's shared one plays no part.
  LockInput(150, lock);
  device.backend().Advance(149);
  EXPECT_TRUE(IsInputLocked(lock));
  device.backend().Advance(1);
  EXPECT_FALSE(IsInputLocked(lock));
}

TEST_F(InputLockTest, ChangingStateRestartsAtTickZeroEvenForTheSameState) {
  gameState = StatePlayMission;
  // Values left over from a running game, which the change must clear even though the state stays
  // the same.
  stateTick = 812;
  flowSubTick = 37;
  ChangeState(StatePlayMission);
  EXPECT_EQ(gameState, StatePlayMission);
  EXPECT_EQ(stateTick, 0);
  EXPECT_EQ(flowSubTick, 0);
}

TEST_F(InputLockTest, TickEnteredFromInsideATickIsDropped) {
  // Holds the guard until the test ends, as a tick handler does while it runs.
  TickGuard outer;
  ASSERT_TRUE(outer.Entered());
  {
    TickGuard inner;
    EXPECT_FALSE(inner.Entered());
  }
  // Leaving the inner handler does not free the guard the outer one holds.
  TickGuard again;
  EXPECT_FALSE(again.Entered());
}

}  // namespace
}  // namespace conduo::testing
