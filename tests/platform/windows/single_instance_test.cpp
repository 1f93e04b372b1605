#include "core/windows/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/windows/window_manager.h"
#include "handheld/files.h"
#include "handheld/window.h"
#include "other_copy.h"
#include "support/headless_device.h"
#include "support/scoped_env.h"

namespace handheld::testing {
namespace {

namespace fs = std::filesystem;

using Outcome = SingleInstance::Outcome;

// Waits, on real time because another thread delivers it, until `done` holds.
template <typename Condition>
bool Eventually(Condition done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool IsEmptyFolder(const fs::path& folder) { return fs::is_empty(folder); }

// Starts from two sessions (each with its own run-time folder, or none and its own /tmp)
// on one data folder: the second finds the first and reaches it; the lock lives in the
// data folder and nothing is left in the sessions' folders.
TEST(SingleInstance, OneCopyPerDataFolderWhoeverStartsIt) {
  TempDir data, otherData, desktopRuntime, shellTmp;
  {
    ScopedEnv runtime("XDG_RUNTIME_DIR", desktopRuntime.path().c_str());
    OtherCopy first(data.path(), "game");
    ASSERT_TRUE(first.running());

    // su, ssh or cron: another run-time folder, or none.
    ScopedEnv noRuntime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv tmp("TMPDIR", shellTmp.path().c_str());
    SingleInstance second(data.path(), "game");
    SingleInstance elsewhere(otherData.path(), "game");
    SingleInstance otherGame(data.path(), "other");
    EXPECT_EQ(second.outcome(), Outcome::AnotherRunning);
    EXPECT_EQ(elsewhere.outcome(), Outcome::Alone);
    EXPECT_EQ(otherGame.outcome(), Outcome::Alone);
    EXPECT_TRUE(second.AskOtherToRaise());
    EXPECT_TRUE(first.RaisedAtLeast(1));
    EXPECT_TRUE(fs::is_regular_file(data.path() / ".game.lock"));
  }
  EXPECT_TRUE(IsEmptyFolder(desktopRuntime.path()));
  EXPECT_TRUE(IsEmptyFolder(shellTmp.path()));

  // With the first gone, the next start is the only one, and the lock file left behind
  // does not stand in its way.
  SingleInstance later(data.path(), "game", [] {});
  EXPECT_EQ(later.outcome(), Outcome::Alone);
  EXPECT_FALSE(later.AskOtherToRaise());
  OtherCopy again(data.path(), "game");
  EXPECT_TRUE(again.askedTheRunningCopy());

  // A folder that is not there cannot be saved in: it needs no lock, and every start runs.
  EXPECT_EQ(SingleInstance(data.path() / "missing", "game").outcome(), Outcome::Unlocked);
}

// A process started by the running copy does not share its lock: once the copy has ended,
// the next start runs, even while that process lives on (as the desktop's own message box
// once did, a copy of the program that outlived it and kept its lock).
TEST(SingleInstance, AChildOfTheRunningCopyDoesNotHoldItsLock) {
  TempDir data;
  auto running = std::make_unique<SingleInstance>(data.path(), "game", [] {});
  ASSERT_EQ(running->outcome(), Outcome::Alone);
  int hold[2];
  ASSERT_EQ(::pipe2(hold, O_CLOEXEC), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Everything the parent had open, the lock file's descriptor among them, until told.
    ::close(hold[1]);
    char ignored;
    [[maybe_unused]] ssize_t got = ::read(hold[0], &ignored, 1);
    ::_exit(0);
  }
  ::close(hold[0]);
  {
    OtherCopy second(data.path(), "game");
    EXPECT_TRUE(second.askedTheRunningCopy()) << "the child must not stand for the running copy";
  }
  running.reset();
  {
    OtherCopy next(data.path(), "game");
    EXPECT_TRUE(next.running()) << "the running copy's child kept the lock";
  }
  ::close(hold[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
}

// The lock file is the device's own: the game's file calls cannot open, find or delete it,
// in any case of its name.
TEST(SingleInstance, TheLockFileIsNoSave) {
  Options options;
  options.gameName = "demo";
  HeadlessDevice device(options);
  device.device().windows().StartSingleInstance(device.dataDir(), "demo");
  ASSERT_TRUE(fs::exists(device.dataDir() / ".demo.lock"));
  for (const char16_t* name : {u"\\.demo.lock", u".DEMO.LOCK"}) {
    EXPECT_EQ(CreateFileW(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
    WIN32_FIND_DATAW found;
    EXPECT_EQ(FindFirstFileW(name, &found), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(DeleteFileW(name));
  }
  EXPECT_TRUE(fs::exists(device.dataDir() / ".demo.lock"));
}

TEST(SingleInstance, FindWindowStandsForTheRunningCopyAndARaiseReachesIt) {
  TempDir data, other;
  {
    OtherCopy running(data.path(), "demo");
    ASSERT_TRUE(running.running());
    HeadlessDevice second;
    second.device().windows().StartSingleInstance(data.path(), "demo");
    HWND found = FindWindowW(u"Demo", u"Demo");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(found) | 1)));
    EXPECT_TRUE(running.RaisedAtLeast(1));
  }
  // The other way round: this device is the running copy and is asked to come forward.
  HeadlessDevice first;
  first.device().windows().StartSingleInstance(other.path(), "demo");
  EXPECT_EQ(FindWindowW(u"Demo", u"Demo"), nullptr);
  OtherCopy third(other.path(), "demo");
  ASSERT_TRUE(third.askedTheRunningCopy());
  MSG message;
  EXPECT_TRUE(Eventually([&] {
    PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    return first.backend().RaiseCount() == 1;
  }));
  EXPECT_EQ(first.device().log().Details("window"), std::vector<std::string>{"raise"});
}

}  // namespace
}  // namespace handheld::testing
