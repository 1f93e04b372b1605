/*
 * Puts up a headless device for a shell test and runs the real WinMain on it. The device and its
 * backend carry everything: key events and the closing time are queued there by device time, and
 * WinMain then runs until the window closes. Keys therefore have to be scheduled before RunUntil,
 * which returns only after the loop has ended.
 */
#include "shell_fixture.h"

#include "core/device.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "shooter/shell/main_loop.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/shell_reset.h"

namespace korvane::testing {

void ResetShell() {
  ResetShellState();
  gScreenLinks = {nullptr, nullptr, nullptr};
}

ShellTest::ShellTest(std::uint32_t tickBase) : tickBase_(tickBase) { RestartDevice(); }

void ShellTest::RestartDevice() {
  // The old device goes first: assigning over it would build the new one while the old still
  // lived.
  handheld_.reset();
  ResetShell();
  handheld::Options options;
  options.gameName = "korvane";
  options.resources = &kResources;
  options.tickBase = tickBase_;
  handheld_ = std::make_unique<handheld::testing::HeadlessDevice>(options);
}

HINSTANCE ShellTest::Instance() { return handheld::ProgramInstance(); }

void ShellTest::KeyDown(std::uint64_t atMs, std::uint32_t key) {
  handheld::InputEvent event;
  event.kind = handheld::InputEvent::Kind::KeyDown;
  event.key = key;
  backend().Schedule(atMs, event);
}

void ShellTest::KeyUp(std::uint64_t atMs, std::uint32_t key) {
  handheld::InputEvent event;
  event.kind = handheld::InputEvent::Kind::KeyUp;
  event.key = key;
  backend().Schedule(atMs, event);
}

int ShellTest::RunUntil(std::uint64_t closeAtMs) {
  backend().CloseAt(closeAtMs);
  return WinMain(Instance(), nullptr, nullptr, SW_SHOW);
}

std::vector<std::string> ShellTest::LogOf(const char* kind) { return handheld::Device::Get().log().Details(kind); }

}  // namespace korvane::testing
