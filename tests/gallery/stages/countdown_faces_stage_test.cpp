// Stage 62, countdown faces: the countdowns, villains failing the stage, bystanders
// leaving, the struck animation, the hat kinds' hit box, the settled result, a full grid,
// and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/countdown_faces_stage.h"
#include "gallery/stages/world_seven_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = CountdownFacesStage;
namespace sheet = world_seven_sheet;

// Drives the face grid through its two separate clocks: TickCountdowns, which counts the upright
// faces down, and Step, which draws, animates and erases them. PutUp places a chosen face in a
// chosen window, so most tests do without the random spawn. A villain whose count runs out fails
// the stage at once through g.stageFailed, while a bystander just leaves; a shot takes either kind
// out of the countdown. Once the stage is over its result is settled, and further ticks must not
// change it.
class CountdownFacesTest : public GalleryTest {
 protected:
  CountdownFacesTest() {
    StartAndPlay(62);
    TakeSounds();
  }
  stage::Face& PutUp(int window, int kind) {
    stage::Face& f = stage::faces[static_cast<std::size_t>(window)];
    f.state = stage::kUp;
    f.kind = kind;
    // Kinds 1 to 6 are villains and the higher ones bystanders. Kinds start at 1 but sheet columns
    // at 0, so kind 9 is cut from column 8.
    f.villain = kind <= 6 ? 1 : 0;
    f.srcX = sheet::kFaceW * (kind - 1);
    f.srcY = sheet::kFaceUpY;
    f.countdown = 5;
    f.frames = 0;
    f.redraw = 1;
    return f;
  }
};

TEST_F(CountdownFacesTest, AVillainLeftAloneFailsTheStageAtItsSixthTickWhateverTheScore) {
  stage::Face& villain = PutUp(3, 2);
  // Enough hits to pass, as the settled result test below shows, so the failure can come only from
  // the villain.
  g.hits = 40;
  for (int tick = 1; tick <= 5; ++tick) {
    stage::TickCountdowns();
    EXPECT_EQ(villain.countdown, 5 - tick);
  }
  EXPECT_EQ(g.stageOver, 0);
  // The fifth tick brought the count to 0 without any effect; it is the tick that finds it at 0
  // that ends the stage.
  stage::TickCountdowns();
  EXPECT_EQ(villain.state, stage::kEmpty);
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
}

TEST_F(CountdownFacesTest, OnlyTheFirstVillainRunningOutIsHandled) {
  stage::Face& first = PutUp(4, 1);
  stage::Face& second = PutUp(20, 6);
  first.countdown = 0;
  second.countdown = 0;
  // Window 4 is met before window 20, and the tick stops there, leaving the later face as it was.
  stage::TickCountdowns();
  EXPECT_EQ(first.state, stage::kEmpty);
  EXPECT_EQ(second.state, stage::kUp);
  EXPECT_EQ(second.countdown, 0);  // not counted down
}

TEST_F(CountdownFacesTest, ABystanderLeavesSilentlyAndAStruckFaceShowsItsFrames) {
  stage::Face& bystander = PutUp(0, 9);
  bystander.countdown = 0;
  stage::TickCountdowns();
  EXPECT_EQ(bystander.state, stage::kErase);
  EXPECT_EQ(g.stageOver, 0);
  EXPECT_EQ(g.misses, 0);
  stage::Step();
  EXPECT_EQ(bystander.state, stage::kEmpty);
  // The erased area starts 4 px above the cell and is 4 px taller, so it ends at the cell's lower
  // edge.
  EXPECT_TRUE(ShowsBackground(bystander.x, bystander.y - 4, sheet::kCellW, sheet::kCellH + 4));

  stage::Face& villain = PutUp(10, 4);
  Tap(villain.x + 10, villain.y + 15);
  EXPECT_EQ(villain.state, stage::kStruckVillain);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 50);
  std::vector<int> shown;
  while (villain.state == stage::kStruckVillain) {
    // Recorded before the step, so the list opens with the upright picture the face still had when
    // it was hit.
    shown.push_back(villain.srcY);
    stage::TickCountdowns();  // a struck face no longer counts down
    stage::Step();
  }
  const int a = sheet::kFaceStruckAY;
  const int b = sheet::kFaceStruckBY;
  EXPECT_EQ(shown, (std::vector<int>{sheet::kFaceUpY, a, b, a, b, a, b}));
  // Seven ticks ran during the animation, one more than it takes an upright villain to fail the
  // stage.
  EXPECT_EQ(villain.countdown, 5);
  EXPECT_EQ(g.stageOver, 0);
}

TEST_F(CountdownFacesTest, HatKindsAreStruckOnlyBelowTheHat) {
  struct Case {
    int kind, dy;
    bool struck;
  };
  // The box runs from y + 9 for kinds 3 and 9 (y + 3 for the others) to y + 24; the shot
  // covers the tap's row and the one above.
  const std::vector<Case> cases{{3, 8, false}, {3, 9, true}, {9, 8, false}, {9, 9, true},
                                {2, 2, false}, {2, 3, true}, {8, 25, true}, {8, 26, false}};
  // With the box ending at y + 24, a tap at 25 covers rows 24 and 25 and strikes, while one at 26
  // covers 25 and 26 and does not. At the top, a tap at 8 covers rows 7 and 8, just short of a hat
  // kind's box at 9.
  for (const Case& c : cases) {
    stage::Reset();
    stage::Face& f = PutUp(15, c.kind);
    g.bullets = 6;
    Tap(f.x + 10, f.y + c.dy);
    EXPECT_EQ(f.state != stage::kUp, c.struck) << "kind " << c.kind << " dy " << c.dy;
  }
}

TEST_F(CountdownFacesTest, ShootingABystanderIsAMiss) {
  stage::Face& f = PutUp(30, 11);
  Tap(f.x + 10, f.y + 15);
  EXPECT_EQ(f.state, stage::kStruckBystander);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(g.hits, 0);
}

TEST_F(CountdownFacesTest, AResultSettledByTheClockIsNotFailedByACountRunningOutInTheSameTick) {
  // The first idle call after Start fires every timer: the stage's countdown ends the
  // stage, then the faces' countdown is due with a villain at 0.
  g.timeLeft = 0;
  g.hits = 40;
  PutUp(0, 1).countdown = 0;
  RunIdleTick();
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 0);
  EXPECT_EQ(g.stagePassed, 1);
  stage::TickCountdowns();
  EXPECT_EQ(g.stageFailed, 0);
  EXPECT_EQ(stage::faces[0].countdown, 0);
}

TEST_F(CountdownFacesTest, AFullGridSkipsTheSpawn) {
  // Kinds 7 to 12 only, so no villain is on the grid.
  for (int i = 0; i < stage::kWindows; ++i) PutUp(i, 7 + i % 6);
  stage::Spawn();
  for (const stage::Face& f : stage::faces) EXPECT_EQ(f.countdown, 5);
  // With a single window free, the spawn has just one place to go, whatever it draws.
  stage::faces[17].state = stage::kEmpty;
  stage::Spawn();
  EXPECT_EQ(stage::faces[17].state, stage::kUp);
}

TEST_F(CountdownFacesTest, ShootingEveryVillainPasses) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Face& f : stage::faces) {
      if (g.stageOver != 0) break;
      // A face still waiting for its first drawing is left for a later pass.
      if (f.state != stage::kUp || f.villain == 0 || f.redraw != 0) continue;
      if (g.bullets == 0) Tap(220, 10);
      Tap(f.x + 10, f.y + 15);
    }
  }
  EXPECT_EQ(g.stageFailed, 0);
  EXPECT_EQ(g.misses, 0);
  EXPECT_GE(g.hits, g.requirement);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(CountdownFacesTest, NotShootingFailsOnTheFirstVillainLeftAlone) {
  RunFor(40000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  // Time was left, so it was the villain and not the clock that ended the stage.
  EXPECT_GT(g.timeLeft, 0);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
