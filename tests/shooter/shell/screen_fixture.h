// The screens around play driven tick by tick on a started shell: input flags are set as
// the window procedure would set them, and each Tick runs the current screen once.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "shell_fixture.h"
#include "shooter/shell/closing_screens.h"
#include "shooter/shell/game_window.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/opening_screens.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sound_setup.h"

namespace korvane::testing {

class ScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartUp(Instance(), SW_SHOW));
    gScreenLinks = {LogoScreen, nullptr, TitleMenuScreen, HallOfFameScreen, BriefingScreen, EndingScreen};
    // Silent unless a test wants the music: no engine, so no output stream.
    gMixRate = 0;
  }
  void TearDown() override { StopMusic(); }

  // Starts `screen` at its frame 0 with no input pending.
  static void Enter(ScreenFunction screen) {
    gInputState = {};
    SwitchScreen(screen);
  }
  static void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) RunCurrentScreen();
  }
  // Runs until the screen changes or `limit` ticks have run; the ticks it took.
  static int TicksUntilLeaving(int limit) {
    const ScreenFunction screen = gCurrentScreen;
    for (int i = 1; i <= limit; ++i) {
      RunCurrentScreen();
      if (gCurrentScreen != screen) return i;
    }
    return -1;
  }
  static void Tap(int x, int y) {
    gInputState.stylusDown = 1;
    gInputState.stylusX = x;
    gInputState.stylusY = y;
  }
  std::filesystem::path DataFile() { return dataDir() / "korvn.dat"; }
};

}  // namespace korvane::testing
