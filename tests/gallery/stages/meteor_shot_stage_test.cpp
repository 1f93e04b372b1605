// Stage 33, meteor shot: the meteor placed at set-up and its climbing path with its one
// turn, the one shot against the core of the frame shown, and the stage played to a pass
// and to a fail.
#include <gtest/gtest.h>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/meteor_shot_stage.h"
#include "gallery/stages/world_four_sheet.h"
#include "handheld/clock.h"
#include "handheld/gdi.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = MeteorShotStage;
using world_four_sheet::kMeteorCoreOffsets;

// Checks the meteor stage, which is decided by a single shot at the glowing core or by the time
// running out. The core moves with the animation frame, so the tests aim through
// kMeteorCoreOffsets, and one of them compares that table with the pixels of the sheet. The
// fixture has already started a play; tests that need the untouched set-up, or more than one shot,
// start the stage again.
class MeteorShotTest : public GalleryTest {
 protected:
  MeteorShotTest() {
    StartAndPlay(33);
    TakeSounds();
  }
};

TEST_F(MeteorShotTest, TheMeteorIsPlacedAtSetUpAndClimbsAcrossAndBack) {
  StartStage(33);  // the rules card
  EXPECT_EQ(stage::meteor.active, 1);
  EXPECT_EQ(stage::meteor.x, 0);
  EXPECT_EQ(stage::meteor.y, 210);
  EXPECT_EQ(stage::meteor.movesRight, 1);
  // Leaves the rules card so that the play begins.
  Tap(200, 270);
  bool turned = false;
  // At 10 to 12 px a step from column 0, the meteor passes 250 after 21 to 26 steps, so forty
  // steps contain the turn.
  for (int n = 0; n < 40; ++n) {
    const int x = stage::meteor.x;
    const int y = stage::meteor.y;
    // Read before the step, because the step that turns the meteor still moves it to the right.
    const int wasRight = stage::meteor.movesRight;
    stage::Step();
    const int dx = stage::meteor.x - x;
    EXPECT_GE(y - stage::meteor.y, 3);
    EXPECT_LE(y - stage::meteor.y, 6);
    EXPECT_EQ(std::abs(dx) >= 10 && std::abs(dx) <= 12, true);
    EXPECT_EQ(dx > 0, wasRight == 1);
    if (wasRight == 1 && stage::meteor.movesRight == 0) {
      EXPECT_GT(stage::meteor.x, 250);
      turned = true;
    }
    if (turned) {
      // Once turned, it must not turn back during the remaining steps.
      EXPECT_EQ(stage::meteor.movesRight, 0);
    }
  }
  EXPECT_TRUE(turned);
}

TEST_F(MeteorShotTest, OnlyTheCoreOfTheFrameShownCounts) {
  for (int frame = 0; frame < 8; ++frame) {
    for (const bool onCore : {true, false}) {
      // One shot ends the stage, so each case needs a new play.
      StartAndPlay(33);
      stage::meteor.x = 100;
      stage::meteor.y = 100;
      stage::meteor.animFrame = frame;
      const world_four_sheet::Offset& core = kMeteorCoreOffsets[static_cast<std::size_t>(frame)];
      // Off the core: the body just past the core's right edge (the shot is 2 x 2).
      const int x = 100 + core.x + (onCore ? 3 : 8);
      const int y = 100 + core.y + 3;
      // The tap returns after the result has been held for at least a second, which shows on the
      // clock.
      const DWORD before = GetTickCount();
      Tap(x, y);
      EXPECT_EQ(g.hits, onCore ? 1 : 0) << frame;
      EXPECT_EQ(g.misses, onCore ? 0 : 1) << frame;
      EXPECT_EQ(g.stageOver, 1);
      EXPECT_GE(GetTickCount() - before, 1000u);
      // Half of the shots miss the core and fail the stage, so the lives are filled up again for
      // the next case.
      g.lives = 3;
    }
  }
}

TEST_F(MeteorShotTest, EachMeteorFrameGlowsExactlyAtItsCoreOffset) {
  using namespace world_four_sheet;
  // Takes the glow colour from the core of frame 0 instead of fixing a value here.
  const COLORREF glow = GetPixel(g.sceneSheetDc, kMeteor.x + kMeteorCoreOffsets[0].x + 3, kMeteor.y + kMeteorCoreOffsets[0].y + 3);
  for (int frame = 0; frame < kMeteorFrames; ++frame) {
    // The frames lie four to a row: frame 5 is in the second column of the second row.
    const int fx = kMeteor.x + kMeteor.w * (frame % 4);
    const int fy = kMeteor.y + kMeteor.h * (frame / 4);
    const Offset& core = kMeteorCoreOffsets[static_cast<std::size_t>(frame)];
    int glowing = 0;
    for (int y = 0; y < kMeteor.h; ++y) {
      for (int x = 0; x < kMeteor.w; ++x) {
        if (GetPixel(g.sceneSheetDc, fx + x, fy + y) != glow) continue;
        ++glowing;
        EXPECT_TRUE(x >= core.x && x < core.x + kMeteorCoreSize && y >= core.y && y < core.y + kMeteorCoreSize)
            << frame << ": " << x << "," << y;
      }
    }
    // Without a single glowing pixel the box check above would pass without having tested
    // anything.
    EXPECT_GT(glowing, 0) << frame;
  }
}

TEST_F(MeteorShotTest, ShootingTheCoreAsItFliesPasses) {
  for (int ms = 0; ms < 3000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    const stage::Meteor& m = stage::meteor;
    // Holds the shot back for the first second and until the meteor is well inside the screen.
    if (ms < 1000 || m.x < 20 || m.x > 200) continue;
    // Looks up the core for the frame shown at this moment; another frame's offset could miss it.
    const auto& core = kMeteorCoreOffsets[static_cast<std::size_t>(m.animFrame)];
    Tap(m.x + core.x + 3, m.y + core.y + 3);
  }
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(MeteorShotTest, WithoutAShotTheShortTimeRunsOutAndTheStageFails) {
  // Long enough for the time to run out; with no shots counted, the fail comes from the clock
  // alone.
  RunFor(7300);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.shots, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
