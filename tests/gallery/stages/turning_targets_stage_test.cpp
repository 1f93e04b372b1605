// Stage 1, turning targets: group sizes, the hit test, the explosions, the early end, the
// kept turn phase, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/turning_targets_stage.h"
#include "gallery/stages/world_one_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = TurningTargetsStage;

class TurningTargetsTest : public GalleryTest {
 protected:
  TurningTargetsTest() {
    StartAndPlay(1);
    TakeSounds();
  }
  stage::Target& TurnFaceUp(int index) {
    stage::Target& t = stage::targets[static_cast<std::size_t>(index)];
    t.state = stage::kFaceUp;
    t.pictureX = world_one_sheet::kTargetFaceUp.x;
    t.width = world_one_sheet::kTargetFaceUp.w;
    t.drawn = 0;
    return t;
  }
  // Shoots every drawn face-up target, reloading when the gun is empty.
  void ShootWhatShows() {
    for (const stage::Target& t : stage::targets) {
      if (t.state != stage::kFaceUp || t.drawn == 0) continue;
      if (g.bullets == 0) Tap(220, 10);
      Tap(t.x + 1, t.y + 12);
    }
  }
};

TEST(TurningTargetsGroupTest, TheGroupShrinksAsTargetsGo) {
  const std::vector<std::pair<int, int>> rows{{45, 3}, {36, 3}, {35, 4}, {29, 4}, {28, 5}, {16, 5},
                                               {15, 6}, {7, 6},  {6, 6},  {2, 2},  {1, 1}};
  for (const auto& [left, group] : rows) EXPECT_EQ(stage::GroupSize(left), group) << left << " left";
}

TEST_F(TurningTargetsTest, TheSetUpStandsFortyFiveTargetsEdgeOnOnFiveShelves) {
  EXPECT_EQ(stage::remaining, 45);
  EXPECT_EQ(g.spawnPeriodMs, 1350);
  EXPECT_EQ(g.stepPeriodMs, 50);
  EXPECT_EQ(g.bullets, 6);
  EXPECT_EQ(stage::targets[0].x, 14);
  EXPECT_EQ(stage::targets[44].x, 14 + 26 * 8);
  EXPECT_EQ(stage::targets[44].y, 223);
  for (const stage::Target& t : stage::targets) EXPECT_EQ(t.state, stage::kEdgeOn);
  EXPECT_TRUE(ShowsScene(world_one_sheet::kTargetEdgeOn, 14, 35));
  EXPECT_TRUE(ShowsScene(world_one_sheet::kShelfStrip, 0, 255));
}

TEST_F(TurningTargetsTest, OnlyAFaceUpTargetIsHitAndOnlyOnce) {
  const stage::Target& target = TurnFaceUp(10);  // shelf 1, column 1: x 40, y 82
  Tap(67, 95);  // its edge-on neighbour: the bullet counts, nothing is hit
  EXPECT_EQ(g.hits, 0);
  Tap(target.x, target.y + 15);
  EXPECT_EQ(target.state, stage::kExplodingFirst);
  EXPECT_EQ(stage::remaining, 44);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 50);
  Tap(target.x, target.y + 15);  // exploding: nothing more
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.shots, 3);
  EXPECT_EQ(g.misses, 0);
  EXPECT_TRUE(TakeSounds() == (std::vector<int>{SoundId::Shot, SoundId::Shot, SoundId::Shot}));
}

TEST_F(TurningTargetsTest, AnExplosionRunsItsFourFramesAndTheTargetIsGone) {
  stage::explosionCounters = {};
  const stage::Target& target = TurnFaceUp(0);
  Tap(target.x, target.y + 10);
  stage::Step(stage::remaining);
  // The first frame (its top rows; the points label lies over the rest).
  EXPECT_TRUE(ShowsScene({world_one_sheet::kExplosionX, world_one_sheet::kExplosionY, 23, 8}, target.x - 10, target.y));
  EXPECT_TRUE(ShowsScene(world_one_sheet::kPoints50, target.x - 7, target.y + 8));
  for (int i = 0; i < 8; ++i) stage::Step(stage::remaining);
  EXPECT_EQ(target.state, stage::kGone);
  EXPECT_TRUE(ShowsBackground(target.x - 10, target.y, 23, 32));
}

TEST_F(TurningTargetsTest, HittingTheLastTargetEndsTheStageAtTheNextStep) {
  for (stage::Target& t : stage::targets) t.state = stage::kGone;
  stage::remaining = 1;
  const stage::Target& target = TurnFaceUp(44);
  Tap(target.x, target.y + 10);
  EXPECT_EQ(stage::remaining, 0);
  EXPECT_EQ(g.stageOver, 0);
  RunFor(50);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageRunning, 0);
}

TEST_F(TurningTargetsTest, BelowTenUnitsTheSpawnPeriodDropsForGood) {
  g.timeLeft = 10;
  stage::TurnUp(stage::remaining);
  EXPECT_EQ(g.spawnPeriodMs, 1350);
  g.timeLeft = 9;
  stage::TurnDown();
  stage::TurnUp(stage::remaining);
  EXPECT_EQ(g.spawnPeriodMs, 1000);
  int faceUp = 0;
  for (const stage::Target& t : stage::targets) faceUp += t.state == stage::kFaceUp ? 1 : 0;
  EXPECT_EQ(faceUp, 3);
}

TEST_F(TurningTargetsTest, TheTurnPhaseCarriesIntoTheNextPlay) {
  RunIdleTick();  // the first call after Start: TurnUp with its sound
  EXPECT_EQ(stage::turnPhase, 1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundId::Launch});
  StartAndPlay(1);
  EXPECT_EQ(stage::turnPhase, 1);
  TakeSounds();
  Wait(2000);
  RunIdleTick();  // this play begins by turning down what is not up
  EXPECT_EQ(stage::turnPhase, 0);
  EXPECT_TRUE(TakeSounds().empty());
  for (const stage::Target& t : stage::targets) EXPECT_EQ(t.state, stage::kEdgeOn);
}

TEST_F(TurningTargetsTest, ShootingEveryTargetThatShowsPassesTheStage) {
  for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
    Wait(10);
    RunIdleTick();
    ShootWhatShows();
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_GE(g.hits, 30);
  EXPECT_EQ(g.stageOpen[0], 0);
  EXPECT_EQ(g.lives, 3);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
  // Next leads back to the stage select; stage 2 is still open.
  Tap(180, 270);
  EXPECT_EQ(g.stageOpen[1], 1);
  EXPECT_EQ(g.scene, SceneCode::StageSelect);
}

TEST_F(TurningTargetsTest, NotShootingFailsTheStageWhenTheTimeRunsOut) {
  RunFor(36000);
  EXPECT_EQ(g.stageOver, 0);
  RunFor(1300);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  EXPECT_EQ(g.stageOpen[0], 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
