// Stage 11, jumping fish: the spawn, a leap through all its states, the hit test with its
// bullet holes, the sea strip, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/jumping_fish_stage.h"
#include "gallery/stages/world_two_sheet.h"
#include "gallery/stages/world_two_waves.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = JumpingFishStage;
using namespace world_two_sheet;

// Checks the jumping-fish stage by setting or stepping its fish and reading the outcome from g and
// stage::fish, which the stage and the tests share. The fixture starts the play first and then
// takes the sounds made so far. Tests of one rule place fish with Launch and call Step or Spawn
// themselves, so nothing depends on timers or random places. The two full plays leave stepping and
// spawning to the idle scheduler and shoot through Play, which picks targets by their state.
class JumpingFishTest : public GalleryTest {
 protected:
  JumpingFishTest() {
    StartAndPlay(11);
    TakeSounds();
  }
  // A fish of `kind` in slot `slot` just out of the water at (x, y).
  stage::Fish& Launch(int slot, int kind, int x, int y, int movesRight = 0) {
    // The caller gets a reference into the stage's own table, so it sees what later steps and taps
    // do to the fish.
    stage::Fish& f = stage::fish[static_cast<std::size_t>(slot)];
    const SheetRect& frame = kind == stage::kBlue    ? kBlueFishPictures.leap
                             : kind == stage::kGreen ? kGreenFishPictures.leap
                                                     : kPufferPictures.leap;
    // State 1 begins a blue fish's leap and 11 that of the other kinds. The heights 150, 110 and
    // 90 keep the gaps a spawned fish has: 40 px between the turns and 20 px up to the peak.
    f = stage::Fish{kind, kind == stage::kBlue ? 1 : 11, x, y, frame.w, frame.h, frame.x, frame.y, 6, 14,
                    150,  110,                           90, 0, 0, movesRight};
    return f;
  }
  bool HoleAt(int x, int y) const {
    for (const auto& hole : g.bulletHoles) {
      // A hole is stored two pixels up and left of the tap, so a tap at (110, 110) is looked for
      // at (108, 108).
      if (hole.active != 0 && hole.x == x - 2 && hole.y == y - 2) return true;
    }
    return false;
  }
  void Play(bool blueOnly) {
    for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
      Wait(10);
      RunIdleTick();
      for (const stage::Fish& f : stage::fish) {
        // The two state ranges cover fish still leaping; a struck fish has left them and draws no
        // second shot.
        const bool blue = f.state >= 1 && f.state <= 7;
        const bool other = f.state >= 11 && f.state <= 17;
        // The position limits keep the aim at a fish's middle well within the picture.
        if (!(blueOnly ? blue : other) || f.x < 4 || f.x > 200 || f.y > 200) continue;
        if (g.bullets == 0) Tap(220, 10);
        Tap(f.x + f.width / 2, f.y + f.height / 2);
      }
    }
  }
};

TEST_F(JumpingFishTest, SpawnsFillFreeSlotsWithFishInTheirRanges) {
  EXPECT_EQ(g.spawnPeriodMs, 600);
  EXPECT_EQ(g.stepPeriodMs, 140);
  EXPECT_EQ(g.waveFrame, 0);
  int blue = 0;
  // One call for each slot, which leaves the table full for the last check below.
  for (int n = 0; n < stage::kFishCount; ++n) stage::Spawn();
  for (const stage::Fish& f : stage::fish) {
    // A fish starts on the side it swims away from: the left part if it moves right, otherwise the
    // right part.
    if (f.movesRight == 1) {
      EXPECT_GE(f.x, -20);
      EXPECT_LE(f.x, 99);
    } else {
      EXPECT_GE(f.x, 140);
      EXPECT_LE(f.x, 259);
    }
    EXPECT_GE(f.y, 208);
    EXPECT_LE(f.y, 227);
    EXPECT_GE(f.speedX, 6);
    EXPECT_LE(f.speedX, 11);
    EXPECT_EQ(f.speedY, 14);
    EXPECT_EQ(f.lowTurnY - f.highTurnY, 40);
    EXPECT_EQ(f.highTurnY - f.peakY, 20);
    EXPECT_EQ(f.state, f.kind == stage::kBlue ? 1 : 11);
    blue += f.kind == stage::kBlue ? 1 : 0;
  }
  // Both kinds must turn up among the spawned fish.
  EXPECT_GT(blue, 0);
  EXPECT_LT(blue, stage::kFishCount);
  // This is a copy, not a reference, so it keeps the old position if the extra spawn overwrites
  // the slot.
  const stage::Fish last = stage::fish[19];
  stage::Spawn();  // all twenty busy
  EXPECT_EQ(stage::fish[19].x, last.x);
}

TEST_F(JumpingFishTest, ALeapRunsItsSevenStatesWithItsSpeedsThenSplashesAndIsFreed) {
  stage::Fish& f = Launch(0, stage::kBlue, 120, 220);
  std::vector<int> speeds;
  std::vector<int> states;
  for (int n = 0; n < 40 && f.state != stage::kFree; ++n) {
    // Records each state once, on its first appearance and before the step, together with the
    // speed it begins with.
    if (f.state <= 7 && (states.empty() || states.back() != f.state)) {
      states.push_back(f.state);
      speeds.push_back(f.speedY);
    }
    stage::Step();
    // The sideways move is checked during the leap alone: 114 after the first step, 108 after the
    // second. Once the fish splashes or is freed, x is compared with itself.
    EXPECT_EQ(f.x, f.state == stage::kFree || f.state >= 30 ? f.x : 120 - 6 * (n + 1));
  }
  EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(speeds, (std::vector<int>{14, 9, 5, 5, 9, 14, 19}));
  EXPECT_EQ(f.state, stage::kFree);
}

TEST_F(JumpingFishTest, OnlyFishMovingRightAreFreedOffTheScreen) {
  // At 6 px a step this fish goes from 236 to 242, past the 240 px width, while the other goes
  // from -30 to -36 and keeps its slot.
  stage::Fish& right = Launch(0, stage::kBlue, 236, 150, 1);
  stage::Fish& left = Launch(1, stage::kBlue, -30, 150, 0);
  stage::Step();
  EXPECT_EQ(right.state, stage::kFree);
  EXPECT_NE(left.state, stage::kFree);
}

TEST_F(JumpingFishTest, AStruckFishTakesItsBulletHoleAndOnlyTheLowerSlotIsStruck) {
  // Both fish lie under the same point, so slot order alone decides: slot 2 takes the first shot
  // and slot 5 the second.
  stage::Fish& puffer = Launch(2, stage::kPuffer, 100, 100);
  stage::Fish& blue = Launch(5, stage::kBlue, 100, 100);
  Tap(110, 110);
  EXPECT_EQ(puffer.state, stage::kOtherStruck);
  EXPECT_EQ(blue.state, stage::kBlueLeaping);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(puffer.width, 45);
  EXPECT_FALSE(HoleAt(110, 110));
  Tap(110, 110);
  EXPECT_EQ(blue.state, stage::kBlueStruck);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 50);
  Tap(110, 110);  // both struck: the shot leaves its hole
  EXPECT_EQ(g.hits, 1);
  EXPECT_TRUE(HoleAt(110, 110));
  Tap(60, 240);  // too low for a hole
  EXPECT_FALSE(HoleAt(60, 240));
}

TEST_F(JumpingFishTest, AFishStruckLowFallsBehindTheWavesWithoutEraseBelowThem) {
  stage::Fish& f = Launch(0, stage::kBlue, 100, 226);
  Tap(105, 230);
  EXPECT_EQ(f.state, stage::kBlueStruck);
  for (int n = 0; n < 3; ++n) stage::Step();
  EXPECT_GT(f.y, kWaveTop);  // it fell below the top of the waves: nothing of it to restore
  EXPECT_EQ(f.state, stage::kLanding);
  // Lays a fresh strip, so that anything the next step erases below the top of the waves shows up
  // in the comparison.
  DrawWaveStrip(0);
  stage::Step();
  EXPECT_TRUE(ShowsScene({0, kWaveY + kWaveH * g.waveFrame + 5, 240, 15}, 0, kWaveTop + 5));
}

TEST_F(JumpingFishTest, TheSeaStripMovesOnEveryThreeHundredMilliseconds) {
  // The first tick already moves the strip on, from frame 0 to 1; after that it takes 300 ms a
  // frame and wraps from 2 back to 0.
  RunIdleTick();
  EXPECT_EQ(g.waveFrame, 1);
  RunFor(300, 300);
  EXPECT_EQ(g.waveFrame, 2);
  RunFor(300, 300);
  EXPECT_EQ(g.waveFrame, 0);
  EXPECT_TRUE(ShowsScene({0, kWaveY + kWaveClearRows, 240, 15}, 0, kWaveTop + kWaveClearRows));
}

TEST_F(JumpingFishTest, ShootingBlueFishPassesTheStage) {
  Play(true);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.misses, 0);
  EXPECT_GE(g.hits, 30);
  EXPECT_EQ(g.stagePassed, 1);
}

TEST_F(JumpingFishTest, ShootingTheOtherFishFailsTheStage) {
  // Striking the wrong kinds adds misses and no hits, so the play ends in a fail and costs one of
  // three lives.
  Play(false);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.hits, 0);
  EXPECT_GT(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
}

}  // namespace
}  // namespace tumbalo::testing
