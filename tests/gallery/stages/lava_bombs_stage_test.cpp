// Stage 31, lava bombs: a bomb's rise and approach to the failing step, the spawn's
// craters, sides and beast toggle, what a shot strikes first, the craters' flame cycles,
// and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/lava_bombs_stage.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = LavaBombsStage;

// Checks the lava-bomb stage, where a bomb left to come close ends the play at once and a struck
// beast counts as a miss. Rising and Flying overwrite a slot of the stage's tables with known
// values and return a reference to it, so a test can follow it through Step and Tap. The spawn
// tests call Spawn directly and look at the whole tables, while the two full plays run on the idle
// scheduler. Results are read from the shared g.
class LavaBombsTest : public GalleryTest {
 protected:
  LavaBombsTest() {
    StartAndPlay(31);
    TakeSounds();
  }
  static stage::Bomb& Rising(int slot, int x, int y) {
    stage::Bomb& b = stage::bombs[static_cast<std::size_t>(slot)];
    b = stage::Bomb{1, x, y, 2, 8, 0, 36, 10, 204, 295, 0, 1};
    return b;
  }
  static stage::Beast& Flying(int slot, int x, int y) {
    stage::Beast& b = stage::beasts[static_cast<std::size_t>(slot)];
    b = stage::Beast{1, x, y, 30, 34, 140, 382, 6, 0, 0};
    return b;
  }
};

TEST_F(LavaBombsTest, ABombRisesNineStepsApproachesEighteenAndFailsTheStageOnTheNext) {
  stage::Bomb& b = Rising(0, 100, 150);
  g.hits = 99;  // a met requirement does not save the stage
  // The bomb rises 8 px a step, 72 px in nine steps, and then changes to its approach.
  for (int n = 0; n < 9; ++n) stage::Step();
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(b.size, 19);
  EXPECT_EQ(b.y, 150 - 72);
  // In the approach it grows from 19 to 55, which is 2 px a step over eighteen steps. At 55 the
  // stage still runs; the next step fails it.
  for (int n = 0; n < 18; ++n) stage::Step();
  EXPECT_EQ(b.size, 55);
  EXPECT_EQ(g.stageOver, 0);
  stage::Step();
  EXPECT_EQ(b.state, 99);
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.stageOver, 1);
}

TEST_F(LavaBombsTest, BombsLeaveTheirCraterAreasAwayFromTheMiddleAndEverySecondTickBringsABeast) {
  for (int n = 0; n < stage::kBombCount; ++n) stage::Spawn();
  for (const stage::Bomb& b : stage::bombs) {
    ASSERT_EQ(b.state, 1);
    EXPECT_GE(b.speedX, 2);
    EXPECT_LE(b.speedX, 4);
    // The start column decides the direction: bombs from the left crater fly right and those from
    // the right crater fly left. The middle one may send them either way, so no direction is
    // checked there.
    if (b.x <= 84) {
      EXPECT_EQ(b.movesRight, 1);
      EXPECT_TRUE(b.y >= 110 && b.y <= 179) << b.y;
    } else if (b.x <= 164) {
      EXPECT_TRUE(b.y >= 120 && b.y <= 169) << b.y;
    } else {
      EXPECT_LE(b.x, 239);
      EXPECT_EQ(b.movesRight, 0);
      EXPECT_TRUE(b.y >= 100 && b.y <= 159) << b.y;
    }
  }
  int beasts = 0;
  for (const stage::Beast& b : stage::beasts) beasts += b.state == 1 ? 1 : 0;
  EXPECT_EQ(beasts, stage::kBombCount / 2);
  // The beasts' sides follow their slots: slot 0 from the right, slot 1 from the left.
  EXPECT_EQ(stage::beasts[0].x, 240);
  EXPECT_EQ(stage::beasts[1].x, -30);
  // A full bomb table adds no bomb but may still start a beast.
  stage::Spawn();
  // Two calls are needed because a beast comes with every second one, whatever the toggle stands
  // at.
  stage::Spawn();
  EXPECT_EQ(stage::beasts[stage::kBombCount / 2].state, 1);
}

TEST_F(LavaBombsTest, TheBeastToggleCarriesOverToTheNextPlay) {
  stage::Spawn();
  EXPECT_EQ(stage::spawnToggle, 1);
  StartAndPlay(31);
  // A toggle set back to 0 by the new play would be 1 after this call; 0 shows that it went on
  // from the old play.
  stage::Spawn();
  EXPECT_EQ(stage::spawnToggle, 0);
  EXPECT_EQ(stage::beasts[0].state, 1);
}

TEST_F(LavaBombsTest, AShotStrikesABombBeforeABeastAndABeastIsAMiss) {
  stage::Bomb& bomb = Rising(0, 100, 100);
  // The beast's box, 30 by 34 from (95, 95), also covers the tap at (105, 105), so the order of
  // the hit tests decides what is struck.
  stage::Beast& beast = Flying(0, 95, 95);
  Tap(105, 105);
  EXPECT_EQ(bomb.state, 3);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, stage::kPoints);
  EXPECT_EQ(beast.state, 1);
  // The struck bomb no longer stops a shot, so the same tap now reaches the beast behind it.
  Tap(105, 105);
  EXPECT_EQ(beast.state, 2);
  EXPECT_EQ(g.misses, 1);
  Tap(105, 105);  // neither can be struck again
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.misses, 1);
}

TEST_F(LavaBombsTest, TheCratersCycleThroughTheirFlames) {
  const Crater& left = stage::volcanoes.craters[0];
  const Crater& middle = stage::volcanoes.craters[1];
  const Crater& right = stage::volcanoes.craters[2];
  struct Mark {
    int left, middle, right, middleY, middleH;
  };
  // The outer craters run through six states and the middle one through four, each wrapping to 1.
  // The middle flame changes height but keeps its foot in place: 148 + 41 and 138 + 51 are both
  // 189.
  const std::vector<Mark> marks{{2, 2, 4, 148, 41}, {3, 3, 5, 138, 51}, {4, 4, 6, 138, 51},
                                {5, 1, 1, 148, 41}, {6, 2, 2, 148, 41}, {1, 3, 3, 138, 51}};
  for (const Mark& m : marks) {
    stage::Step();
    EXPECT_EQ(left.frameState, m.left);
    EXPECT_EQ(middle.frameState, m.middle);
    EXPECT_EQ(right.frameState, m.right);
    EXPECT_EQ(middle.y, m.middleY);
    EXPECT_EQ(middle.height, m.middleH);
  }
}

TEST_F(LavaBombsTest, ShootingTheBombsPasses) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Bomb& b : stage::bombs) {
      // States 1 and 2 are the rise and the approach; a bomb already struck is passed over.
      if (b.state != 1 && b.state != 2) continue;
      if (g.bullets == 0) Tap(220, 10);
      // The aim follows the size, as the bomb grows while it comes closer.
      Tap(b.x + b.size / 2, b.y + b.size / 2);
    }
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 0);
  // Misses are taken off the hits before they are held against the requirement.
  EXPECT_GE(g.hits - g.misses, g.requirement);
  EXPECT_EQ(g.stagePassed, 1);
}

TEST_F(LavaBombsTest, ABombLeftAloneFailsTheStage) {
  // No shot is fired, so a bomb completes its approach and fails the stage.
  RunFor(40000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageFailed, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
