// Stage 3, round and crossed targets: the centre and border pictures, hits and misses,
// the broken target's flight, a border spawn over a burst, and the stage played to a
// pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/cross_targets_stage.h"
#include "gallery/stages/world_one_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = CrossTargetsStage;

// Covers the two alternating pictures of the stage: one target on the centre post, index 0, then
// twelve on the border posts, 1 to 12. spawnPhase tells which comes next, and each spawn clears
// the other picture, except that a centre spawn lets bursts and flights on the border finish. Step
// draws the posts and advances the bursts and flights. The flight's progress is held in
// flightCounter and riseOffset, outside the posts, so tests that look at exact heights set both to
// 0 first.
class CrossTargetsTest : public GalleryTest {
 protected:
  CrossTargetsTest() {
    StartAndPlay(3);
    TakeSounds();
  }
  static int Count(int from, int to, int state) {
    int n = 0;
    // Both ends are included, so Count(1, 12, ...) takes in the whole border and leaves out the
    // centre.
    for (int i = from; i <= to; ++i) n += stage::posts[static_cast<std::size_t>(i)].state == state ? 1 : 0;
    return n;
  }
  // Plays the stage to its end, shooting every drawn target of kind `aim`.
  void PlayShooting(int aim) {
    for (int ms = 0; ms < 40000 && g.stageOver == 0; ms += 10) {
      Wait(10);
      RunIdleTick();
      for (const stage::Post& p : stage::posts) {
        // Targets not drawn yet are passed over, so each shot goes to a picture already on the
        // screen.
        if (p.state != aim || p.drawn == 0) continue;
        if (g.bullets == 0) Tap(220, 10);
        Tap(p.x + 11, p.y + 10);
      }
    }
  }
};

TEST_F(CrossTargetsTest, SpawnsAlternateCentreAndBorderWithSixCrossedOnTheBorder) {
  EXPECT_EQ(g.spawnPeriodMs, 3000);
  EXPECT_EQ(g.stepPeriodMs, 60);
  EXPECT_EQ(stage::spawnPhase, 0);
  // The centre's kind and the border's arrangement vary, so the rules are checked over twenty
  // rounds; two spawns a round give the 40 launch sounds expected below.
  for (int round = 0; round < 20; ++round) {
    stage::Spawn();  // the centre
    EXPECT_EQ(stage::spawnPhase, 1);
    EXPECT_TRUE(stage::posts[0].state == stage::kRound || stage::posts[0].state == stage::kCrossed);
    EXPECT_EQ(Count(1, 12, stage::kEmpty), 12);
    stage::Spawn();  // the border
    EXPECT_EQ(stage::spawnPhase, 0);
    EXPECT_EQ(stage::posts[0].state, stage::kEmpty);
    EXPECT_EQ(Count(1, 12, stage::kCrossed), 6);
    EXPECT_EQ(Count(1, 12, stage::kRound), 6);
  }
  EXPECT_EQ(TakeSounds(), std::vector<int>(40, SoundId::Launch));
}

TEST_F(CrossTargetsTest, TheCentreSpawnLeavesBurstsOnTheBorderGoingOn) {
  // Phase 1 makes the first spawn fill the border, which turns the phase back to 0 and makes the
  // second one the centre's.
  stage::spawnPhase = 1;
  stage::Spawn();
  stage::posts[5].state = stage::kExplodingFirst + 1;
  stage::posts[6].state = stage::kFlying;
  stage::Spawn();
  EXPECT_EQ(stage::posts[5].state, stage::kExplodingFirst + 1);
  EXPECT_EQ(stage::posts[6].state, stage::kFlying);
  // Twelve border posts less the burst and the flight.
  EXPECT_EQ(Count(1, 12, stage::kEmpty), 10);
}

TEST_F(CrossTargetsTest, ARoundTargetIsAHitAndACrossedOneAMissThatFliesUpOnce) {
  stage::Post& centre = stage::posts[0];
  centre.state = stage::kRound;
  stage::Step();
  EXPECT_TRUE(ShowsScene(world_one_sheet::kTargetFaceUp, centre.x, centre.y));
  Tap(centre.x + 29, centre.y + 29);  // the box reaches 30 px from the corner
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 50);
  EXPECT_EQ(centre.state, stage::kExplodingFirst);

  stage::Post& corner = stage::posts[3];  // (207, 35)
  corner.state = stage::kCrossed;
  // Clearing drawn makes the next step paint the post with its new picture.
  corner.drawn = 0;
  stage::Step();
  EXPECT_TRUE(ShowsScene(world_one_sheet::kCrossedTarget, corner.x, corner.y));
  Tap(corner.x + 5, corner.y + 5);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(corner.state, stage::kFlying);
  Tap(corner.x + 5, corner.y + 5);  // flying: nothing more
  EXPECT_EQ(g.misses, 1);
  stage::flightCounter = 0;
  stage::riseOffset = 0;
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(corner.state, stage::kFlying);
    stage::Step();
    // The picture is drawn before the rise grows: step 0 shows it on the post, step 5 shows it 10
    // px up, and that sixth step also ends the flight.
    EXPECT_TRUE(ShowsScene(world_one_sheet::kShotCrossedTarget, corner.x, corner.y - 2 * n)) << "step " << n;
  }
  EXPECT_EQ(corner.state, stage::kFlown);
  stage::Step();
  EXPECT_EQ(corner.state, stage::kEmpty);
  // The wipe starts at the highest point reached, 10 px above the post, so no trace of the climb
  // stays behind.
  EXPECT_TRUE(ShowsBackground(corner.x, corner.y - 10, 23, 42));
  EXPECT_EQ(stage::flightCounter, 0);
  EXPECT_EQ(stage::riseOffset, 0);
}

TEST_F(CrossTargetsTest, ABorderSpawnReplacesABurstAndWipesItsRemains) {
  stage::Post& post = stage::posts[2];  // (108, 35)
  post.state = stage::kFlying;
  stage::flightCounter = 0;
  stage::riseOffset = 0;
  for (int n = 0; n < 5; ++n) stage::Step();  // risen 8 px above the post
  stage::spawnPhase = 1;
  stage::Spawn();
  EXPECT_TRUE(post.state == stage::kRound || post.state == stage::kCrossed);
  // The new picture starts at post.y and cannot cover what the flight left above it, so the spawn
  // itself has to restore this strip.
  EXPECT_TRUE(ShowsBackground(post.x, post.y - 10, 23, 10));
  stage::Step();
  // The spawn may choose either kind, so the expected picture is taken from the state it left.
  const SheetRect& picture = post.state == stage::kRound ? world_one_sheet::kTargetFaceUp : world_one_sheet::kCrossedTarget;
  EXPECT_TRUE(ShowsScene(picture, post.x, post.y));
}

TEST_F(CrossTargetsTest, ShootingOnlyRoundTargetsPassesTheStage) {
  PlayShooting(stage::kRound);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.misses, 0);
  EXPECT_GE(g.hits, 30);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(CrossTargetsTest, ShootingCrossedTargetsFailsTheStage) {
  PlayShooting(stage::kCrossed);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.hits, 0);
  // Each crossed target struck counts as a miss, and no number of them brings the stage nearer to
  // a pass.
  EXPECT_GE(g.misses, 30);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
