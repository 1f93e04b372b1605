// The shooter's shell on a started headless device with the game's own resources, its
// globals back at their start values, and helpers to feed input and run the loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "handheld/resource_table.h"
#include "handheld/types.h"
#include "headless/headless_backend.h"
#include "support/headless_device.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}  // namespace korvane

namespace korvane::testing {

// Every global of the shell as it is before WinMain, and no screens linked.
void ResetShell();

class ShellTest : public ::testing::Test {
 protected:
  // A device whose clock reads `tickBase` at its start.
  explicit ShellTest(std::uint32_t tickBase = 1000000);

  handheld::HeadlessBackend& backend() { return handheld_->backend(); }
  const std::filesystem::path& dataDir() { return handheld_->dataDir(); }
  static HINSTANCE Instance();

  // Input arriving at the given device time (milliseconds since the device started).
  void KeyDown(std::uint64_t atMs, std::uint32_t key);
  void KeyUp(std::uint64_t atMs, std::uint32_t key);
  // Runs WinMain until the window closes at `closeAtMs`; returns its result.
  int RunUntil(std::uint64_t closeAtMs);
  // Log lines of one kind (details only).
  std::vector<std::string> LogOf(const char* kind);
  // A new device with a fresh data folder, and the shell's globals reset.
  void RestartDevice();

 private:
  std::uint32_t tickBase_;
  std::unique_ptr<handheld::testing::HeadlessDevice> handheld_;
};

}  // namespace korvane::testing
