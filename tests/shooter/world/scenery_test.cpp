// The scenery pools: what each stage has, how each class comes back once it has passed
// the viewer, and the order the stage by Jupiter draws them in.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "handheld/crt.h"
#include "shooter/shell/play_state.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/scenery.h"
#include "fixture_pictures.h"

namespace korvane::testing {
namespace {

// Each test begins with a zeroed view, zeroed progress and a device without pictures, so nothing
// carries over from the test before. The pools themselves are reached through free functions; the
// fixture only chooses the stage and the pictures.
class SceneryTest : public ::testing::Test {
 protected:
  SceneryTest() {
    gPlayView = {};
    gGameProgress = {};
    UsePictures({});
  }
  ~SceneryTest() override { gGameProgress = {}; }
  // A device (its run-time draws the random numbers) holding these pictures.
  void UsePictures(const std::vector<FixturePicture>& pictures) {
    // The old device is gone before the next one is built, so two never exist at once. The seed
    // has to come after that, because the generator's state belongs to the device; with it fixed,
    // the random placing repeats from run to run.
    device_.reset();
    device_.emplace(pictures);
    handheld::crt::srand(5);
  }
  std::optional<FixturePictures> device_;
  void StartStage(std::int32_t stage) {
    // SetUpScenery takes no argument, so the stage index must be in place before the call.
    gGameProgress.stageIndex = stage;
    SetUpScenery();
  }
};

TEST_F(SceneryTest, EachStageHasItsPools) {
  // Indexed by stage. Stages 3 and 7 have no scenery, and for them both lists must come back
  // empty. The draw order may shuffle a stage's objects but must hold as many as the table does.
  const std::size_t counts[] = {20, 40, 30, 0, 40, 33, 24, 0};
  for (std::int32_t stage = 0; stage < 8; ++stage) {
    EXPECT_EQ(StageScenery(stage).size(), counts[stage]) << "stage " << stage;
    EXPECT_EQ(StageSceneryDrawOrder(stage).size(), counts[stage]) << "stage " << stage;
  }
}

TEST_F(SceneryTest, TheStageStartPlacesEveryObjectActiveInItsRanges) {
  StartStage(1);
  for (SceneryObject* o : StageScenery(1)) {
    EXPECT_EQ(o->state, kActive);
    EXPECT_EQ(o->depth, 200);
    EXPECT_EQ(o->y, 200);
    EXPECT_TRUE(o->x >= -700 && o->x <= 899 && o->z >= 200 && o->z <= 13999) << o->x << " " << o->z;
    EXPECT_EQ((std::array{o->vx, o->vy, o->vz}), (std::array{0, 2, -400}));
  }
  // Interleaved by object number: rock 0 of each of the four pools, then rock 1.
  const std::vector<SceneryObject*> rocks = StageScenery(1);
  // Object n of pool p sits at index 4 * n + p. Index 4 is therefore rock 1 of pool 0, and its
  // width is 120 again.
  EXPECT_EQ((std::array{rocks[0]->width, rocks[1]->width, rocks[2]->width, rocks[3]->width, rocks[4]->width}),
            (std::array{120, 176, 128, 200, 120}));
  StartStage(0);
  for (SceneryObject* o : StageScenery(0)) {
    EXPECT_TRUE(o->width >= 120 && o->width <= 229 && o->height >= 76 && o->height <= 115);
  }
}

TEST_F(SceneryTest, TheFortressFramesStandOneBehindAnother) {
  StartStage(6);
  const std::vector<SceneryObject*> frames = StageScenery(6);
  // These places are fixed, not drawn at random, so exact values can be checked. Depth grows with
  // the index, from 1200 for the first frame to 9700 for the last.
  EXPECT_EQ((std::array{frames[0]->x, frames[0]->y, frames[0]->z}), (std::array{-25, -2, 1200}));
  EXPECT_EQ((std::array{frames[5]->x, frames[5]->y, frames[5]->z}), (std::array{171, 17, 2900}));
  EXPECT_EQ((std::array{frames[23]->x, frames[23]->y, frames[23]->z}), (std::array{-44, 107, 9700}));
}

TEST_F(SceneryTest, PassedObjectsComeBackByTheirClassesRules) {
  // Stage 6 frames: 9200 deeper, same place, speed restored.
  StartStage(6);
  SceneryObject* frame = StageScenery(6)[0];
  // The 9200 is added to the depth the frame has reached, here 150 + 9200 = 9350, not to a fixed
  // place. The spacing between frames thus survives however far one overshot. The odd speed of -7
  // is there to show that it is set back to -300.
  frame->z = 150;
  frame->vz = -7;
  frame->Think();
  EXPECT_EQ((std::array{frame->x, frame->y, frame->z, frame->vz, frame->state}),
            (std::array{-25, -2, 9350, -300, std::int32_t{kActive}}));

  // Asteroids: anywhere, far away, a new speed.
  StartStage(4);
  SceneryObject* rock = StageScenery(4)[0];
  // One unit nearer than 200 already counts as passed; the cloud put at exactly 200 further down
  // does not.
  rock->z = 199;
  rock->Think();
  EXPECT_EQ(rock->z, 13800);
  EXPECT_TRUE(rock->x >= -500 && rock->x <= 699 && rock->y >= -200 && rock->y <= 319);
  // The whole range is negative, so a new speed can neither stop a rock nor send it away from the
  // viewer.
  EXPECT_TRUE(rock->vz >= -549 && rock->vz <= -150) << rock->vz;

  // Clouds: anywhere in the sky, far away, the same speed.
  StartStage(0);
  SceneryObject* cloud = StageScenery(0)[0];
  cloud->z = 0;
  // A speed set by hand shows that the comeback keeps whatever it finds and does not put a
  // standard one in.
  cloud->vz = -500;
  cloud->Think();
  EXPECT_EQ((std::array{cloud->z, cloud->vz}), (std::array{13800, -500}));
  EXPECT_TRUE(cloud->y >= -200 && cloud->y <= 119);

  // An object still ahead is left alone.
  SceneryObject* ahead = StageScenery(0)[1];
  ahead->z = 200;
  const std::array before{ahead->x, ahead->y, ahead->z};
  ahead->Think();
  EXPECT_EQ((std::array{ahead->x, ahead->y, ahead->z}), before);
}

TEST_F(SceneryTest, APassedRockComesBackOnHalfTheTicksAndWaitsMeanwhile) {
  StartStage(1);
  SceneryObject* rock = StageScenery(1)[0];
  rock->z = 100;
  const std::int32_t x = rock->x;
  int waited = 0;
  // Move is not called, so a depth still at 100 means that this tick's draw said wait. The limit
  // of 64 only keeps a rock that never returns from hanging the test; at even odds, waiting that
  // long has a chance of 1 in 2 to the 64th.
  while (rock->z == 100 && waited < 64) {
    rock->Think();
    EXPECT_EQ(rock->state, kActive);
    if (rock->z == 100) {
      // The sideways place may change only on the tick the rock returns, not while it waits.
      EXPECT_EQ(rock->x, x);
      ++waited;
    }
  }
  EXPECT_LT(waited, 64);
  EXPECT_EQ((std::array{rock->y, rock->z}), (std::array{180, 13800}));
}

TEST_F(SceneryTest, SceneryMovesOnlyWhileActiveAndIsNeverReleased) {
  StartStage(4);
  SceneryObject* rock = StageScenery(4)[0];
  const std::int32_t z = rock->z;
  rock->Move();
  EXPECT_EQ(rock->z, z + rock->vz);
  rock->OnMessage(kMsgWasHit, 0, 0);
  EXPECT_EQ(rock->state, kActive);
  EXPECT_EQ(rock->released, 0);
  // Removal stops the object but must not put it up for release, since the pools are used again.
  // The second Move then adds nothing: the depth is still one step from the start, not two.
  rock->OnMessage(kMsgRemove, 0, 0);
  EXPECT_EQ(rock->released, 0);
  rock->Move();
  EXPECT_EQ(rock->z, z + rock->vz);
}

TEST_F(SceneryTest, TheStageByJupiterDrawsItsShipThenTheFarShapesThenTheMoons) {
  StartStage(5);
  const std::vector<SceneryObject*> drawn = StageSceneryDrawOrder(5);
  EXPECT_EQ((std::array{drawn[0]->width, drawn[0]->x, drawn[0]->z}), (std::array{1008, 4200, 7000}));
  EXPECT_EQ(drawn[1]->width, 704);
  EXPECT_EQ(drawn[4]->width, 160);
  EXPECT_EQ(drawn[13]->width, 104);
  // The move and think passes take the table's order: the moons first.
  EXPECT_EQ(StageScenery(5)[0]->width, 104);
}

TEST_F(SceneryTest, AStageWhosePicturesAreMissingDrawsNoScenery) {
  // The device holds no pictures here, so the load finds nothing and the objects must be left with
  // null pixels.
  LoadSceneryPictures(2);
  StartStage(2);
  for (SceneryObject* o : StageScenery(2)) EXPECT_EQ(o->image.pixels, nullptr);
}

TEST_F(SceneryTest, TheStagesPicturesAreGivenToItsPools) {
  // Each entry gives the resource number, width, height and fill colour. The load has to follow,
  // because it reads from the device just built.
  UsePictures({{497, 36, 79, 0x07E0}, {493, 40, 80, 0x07E0}, {494, 36, 80, 0x07E0}});
  LoadSceneryPictures(2);
  const std::vector<SceneryObject*> towers = StageScenery(2);
  EXPECT_EQ((std::array{towers[0]->image.width, towers[1]->image.width, towers[2]->image.width}),
            (std::array{36, 40, 36}));
  EXPECT_EQ(towers[0]->frameWidth, 36);
  EXPECT_NE(towers[0]->image.pixels, nullptr);
  // Loading one stage's pictures leaves the pools of another stage without any.
  EXPECT_EQ(StageScenery(1)[0]->image.pixels, nullptr);
}

}  // namespace
}  // namespace korvane::testing
