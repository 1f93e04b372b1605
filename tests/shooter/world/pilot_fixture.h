// The shell started with the world installed and the play screen linked, for the pilots'
// runs; everything they leave behind cleared after.
#pragma once

#include "../shell/screen_fixture.h"
#include "shooter/shell/world_links.h"
#include "shooter/world/install_world.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_screen.h"

namespace korvane::testing {

class PilotTest : public ScreenTest {
 protected:
  void SetUp() override {
    InstallWorld();  // before start-up, which makes the glow sprites through it
    ScreenTest::SetUp();
    gScreenLinks.play = PlayScreen;
  }
  void TearDown() override {
    DestroyAllObjects();
    gWorldLinks = {};
    ScreenTest::TearDown();
  }
};

}  // namespace korvane::testing
