#include "core/windows/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/windows/window_manager.h"
#include "handheld/files.h"
#include "handheld/window.h"
#include "support/headless_device.h"
#include "support/scoped_env.h"

namespace handheld::testing {
namespace {

namespace fs = std::filesystem;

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
  std::atomic<int> raised{0};
  {
    ScopedEnv runtime("XDG_RUNTIME_DIR", desktopRuntime.path().c_str());
    SingleInstance first(data.path(), "game", [&] { ++raised; });
    EXPECT_FALSE(first.AnotherIsRunning());

    // su, ssh or cron: another run-time folder, or none.
    ScopedEnv noRuntime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv tmp("TMPDIR", shellTmp.path().c_str());
    SingleInstance second(data.path(), "game", [] {});
    SingleInstance elsewhere(otherData.path(), "game", [] {});
    SingleInstance otherGame(data.path(), "other", [] {});
    EXPECT_TRUE(second.AnotherIsRunning());
    EXPECT_FALSE(elsewhere.AnotherIsRunning());
    EXPECT_FALSE(otherGame.AnotherIsRunning());
    EXPECT_TRUE(second.AskOtherToRaise());
    EXPECT_TRUE(Eventually([&] { return raised == 1; }));
    EXPECT_TRUE(fs::is_regular_file(data.path() / ".game.lock"));
  }
  EXPECT_TRUE(IsEmptyFolder(desktopRuntime.path()));
  EXPECT_TRUE(IsEmptyFolder(shellTmp.path()));

  // With the first gone, the next start is the only one, and the lock file left behind
  // (read-only, as another account may find it) does not stand in its way.
  ::chmod((data.path() / ".game.lock").c_str(), 0444);
  SingleInstance later(data.path(), "game", [] {});
  EXPECT_FALSE(later.AnotherIsRunning());
  EXPECT_FALSE(later.AskOtherToRaise());
  SingleInstance again(data.path(), "game", [] {});
  EXPECT_TRUE(again.AnotherIsRunning());
}

// A folder with no room for the lock (missing, or something other than a file in the
// lock's place) lets every start run rather than none.
TEST(SingleInstance, WithoutALockEveryStartRuns) {
  TempDir data;
  fs::create_directory(data.path() / ".game.lock");
  for (const fs::path& folder : {data.path() / "missing", data.path()}) {
    SingleInstance first(folder, "game", [] {});
    SingleInstance second(folder, "game", [] {});
    EXPECT_FALSE(second.AnotherIsRunning()) << folder;
  }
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
  std::atomic<int> raised{0};
  SingleInstance running(data.path(), "demo", [&] { ++raised; });
  {
    HeadlessDevice second;
    second.device().windows().StartSingleInstance(data.path(), "demo");
    HWND found = FindWindowW(u"Demo", u"Demo");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(found) | 1)));
    EXPECT_TRUE(Eventually([&] { return raised == 1; }));
  }
  // The other way round: this device is the running copy and is asked to come forward.
  HeadlessDevice first;
  first.device().windows().StartSingleInstance(other.path(), "demo");
  EXPECT_EQ(FindWindowW(u"Demo", u"Demo"), nullptr);
  SingleInstance third(other.path(), "demo", [] {});
  ASSERT_TRUE(third.AskOtherToRaise());
  MSG message;
  EXPECT_TRUE(Eventually([&] {
    PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    return first.backend().RaiseCount() == 1;
  }));
  EXPECT_EQ(first.device().log().Details("window"), std::vector<std::string>{"raise"});
}

}  // namespace
}  // namespace handheld::testing
