// Stage 72, octopus: the slowing rise and the sinking, the three hit boxes, the struck
// creatures, the puffers crossing, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/octopus_stage.h"
#include "gallery/stages/world_eight_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = OctopusStage;
namespace sheet = world_eight_sheet;

// Places creatures straight into the stage's slots, steps them by hand and watches their state,
// position and source picture, so that no test of a single rule depends on what the stage spawns.
// Put fills a slot and returns a reference to it, through which a test sees what later steps and
// shots do to the creature. Octopi count as hits, jellyfish and puffers as misses. The last two
// tests leave the creatures to the stage's own clock instead, one shooting octopi alone and one
// not shooting at all.
class OctopusTest : public GalleryTest {
 protected:
  OctopusTest() {
    StartAndPlay(72);
    TakeSounds();
  }
  stage::Creature& Put(int slot, stage::Kind kind, int x, int y) {
    stage::Creature& c = stage::creatures[static_cast<std::size_t>(slot)];
    const SheetRect& p = kind == stage::kOctopusKind ? sheet::kOctopus
                         : kind == stage::kJellyfishKind ? sheet::kJellyfish
                                                          : sheet::kPufferPicture;
    // A puffer starts out crossing and the other kinds rising. Size and source corner come from
    // the kind's first picture, which the hit box tests rely on.
    c = stage::Creature{kind == stage::kPufferKind ? stage::kCrossing : stage::kRising, kind, x, y, p.w, p.h, p.x, p.y,
                        0, 0};
    return c;
  }
  void Shoot(int x, int y) {
    if (g.bullets == 0) Tap(220, 10);
    Tap(x, y);
  }
};

TEST_F(OctopusTest, TheRiseSlowsByPhaseThenTheCreatureSinksPastTheBed) {
  // Two starting heights show that the ends of the phases are bound to places on the screen and
  // not to a number of steps.
  for (int startY : {210, 249}) {
    stage::Creature& c = Put(0, stage::kOctopusKind, 100, startY);
    std::vector<int> lines;
    int steps = 0;
    while (c.state == stage::kRising) {
      const int phase = c.counter;
      stage::Step();
      ++steps;
      // A change of counter marks the end of a phase, so lines collects the height at which each
      // phase ended.
      if (c.counter != phase) lines.push_back(c.y);
    }
    EXPECT_EQ(c.srcX, 4 * sheet::kOctopus.w) << startY;
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_LE(lines[0], 180);
    EXPECT_LE(lines[3], 30);
    // With the line above, this leaves 27 to 30 for the end of the last phase: the creature may
    // overshoot 30 by 3 pixels at most, so it has to be slow by then.
    EXPECT_GT(lines[3], 26);
    while (c.state == stage::kSinking) stage::Step();
    EXPECT_EQ(c.state, stage::kErase);
    EXPECT_GT(c.y, 210);
  }
}

TEST_F(OctopusTest, EachKindIsStruckOnlyInsideItsBox) {
  struct Case {
    stage::Kind kind;
    int srcFrame, dx, dy;
    bool struck;
  };
  // Octopus: the upper 23 rows; jellyfish: 16 rows from 4, 3, 0, 0, 5 by frame; puffer:
  // inset by 2. The shot reaches 2 px right and down from the tap.
  const std::vector<Case> cases{
      {stage::kOctopusKind, 0, 10, 22, true},  {stage::kOctopusKind, 0, 10, 23, false},
      {stage::kJellyfishKind, 0, 12, 3, true},  {stage::kJellyfishKind, 0, 12, 2, false},
      {stage::kJellyfishKind, 0, 12, 19, true}, {stage::kJellyfishKind, 0, 12, 20, false},
      {stage::kJellyfishKind, 4, 12, 4, true},  {stage::kJellyfishKind, 4, 12, 3, false},
      {stage::kPufferKind, 0, 1, 16, true},     {stage::kPufferKind, 0, 0, 16, false},
      {stage::kPufferKind, 0, 30, 16, false},   {stage::kPufferKind, 0, 29, 16, true},
  };
  for (const Case& c : cases) {
    // Clears the creature of the previous case, which could otherwise take this shot.
    stage::Reset();
    stage::Creature& creature = Put(3, c.kind, 100, 100);
    // Moves the source picture on by whole frames, since the jellyfish's box follows the frame
    // shown. In frame 4 the box starts at row 5, so a tap at row 4 covers rows 4 and 5 and
    // strikes, while one at row 3 covers 3 and 4 and does not.
    creature.srcX += creature.width * c.srcFrame;
    // An octopus adds to hits and the spared kinds add to misses, so the sum tells for any kind
    // whether the shot struck.
    const int struck = g.hits + g.misses;
    Shoot(100 + c.dx, 100 + c.dy);
    EXPECT_EQ(g.hits + g.misses - struck, c.struck ? 1 : 0)
        << "kind " << c.kind << " frame " << c.srcFrame << " at " << c.dx << "," << c.dy;
  }
}

TEST_F(OctopusTest, AStruckOctopusBurstsAndSparedCreaturesFlashSevenTimes) {
  stage::Creature& octopus = Put(0, stage::kOctopusKind, 40, 150);
  Shoot(50, 155);
  EXPECT_EQ(octopus.state, stage::kBursting);
  EXPECT_EQ(g.hits, 1);
  int frames = 0;
  while (octopus.state == stage::kBursting) {
    stage::Step();
    ++frames;
  }
  EXPECT_EQ(frames, 4);

  stage::Creature& jelly = Put(1, stage::kJellyfishKind, 120, 150);
  stage::Creature& puffer = Put(2, stage::kPufferKind, 160, 60);
  Shoot(132, 160);
  // Both creatures are struck before the next step, so their flashes run in time and one loop can
  // check the two together.
  Shoot(175, 75);
  EXPECT_EQ(g.misses, 2);
  int draws = 0;
  while (jelly.state == stage::kJellyfishStruck) {
    // The jellyfish flashes by changing its source row and the puffer by changing its source
    // column. Draws 0, 2, 4 and 6 show the struck picture, the odd ones the usual one.
    EXPECT_EQ(jelly.srcY, draws % 2 == 0 ? sheet::kJellyfishStruckY : sheet::kJellyfish.y);
    EXPECT_EQ(puffer.srcX, draws % 2 == 0 ? sheet::kPufferStruckX : 0);
    stage::Step();
    ++draws;
  }
  EXPECT_EQ(draws, 7);
  EXPECT_EQ(jelly.y, 150);
  EXPECT_EQ(puffer.state, stage::kErase);
}

TEST_F(OctopusTest, APufferLeavingTheScreenIsFreedAtOnce) {
  stage::Creature& left = Put(0, stage::kPufferKind, -15, 100);
  left.direction = 0;
  stage::Creature& right = Put(1, stage::kPufferKind, 235, 150);
  right.direction = 1;
  // The right puffer is past its bound after one step and the left one after two. Both go straight
  // to kFree, without the kErase state that a sinking creature passes through.
  stage::Step();
  EXPECT_EQ(left.state, stage::kCrossing);
  EXPECT_EQ(right.state, stage::kFree);
  stage::Step();
  EXPECT_EQ(left.state, stage::kFree);
}

TEST_F(OctopusTest, ShootingOnlyOctopiPasses) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    for (const stage::Creature& c : stage::creatures) {
      const bool target = c.kind == stage::kOctopusKind && (c.state == stage::kRising || c.state == stage::kSinking);
      // The tick or an earlier shot may have ended the stage, so stageOver is read again before
      // each tap. The point 10 pixels in and down lies inside the octopus's upper 23 rows.
      if (g.stageOver == 0 && target) Shoot(c.x + 10, c.y + 10);
    }
  }
  EXPECT_EQ(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(OctopusTest, NotShootingFails) {
  // 38 seconds without a shot outlast the stage, so the requirement goes unmet and a life is lost.
  RunFor(38000);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
}

}  // namespace
}  // namespace tumbalo::testing
