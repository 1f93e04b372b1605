// Every hole of the shipped course, read from the course module as the game reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/round_inputs.h"
#include "support/bundled_resources.h"

namespace teevale2 {

extern const handheld::ResourceTable kResources;

namespace {

class CourseHolesTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    BuildSinCosTables();
    gInputs = RoundInputs{};
    module_ = handheld::ProgramInstance();
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCE(2301), u"FILE");
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(SizeofResource(module_, found), 852u);
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module_, found)));
    std::memcpy(par_, bytes + 68, sizeof par_);
    std::memcpy(yards_, bytes + 140, sizeof yards_);
    gInputs.course = {module_, par_, yards_, nullptr};
  }

  // Index 18 stands for the putting green of practice, which is loaded as hole 0.
  static bool LoadHoleOrPracticeGreen(CourseScene& scene, int index) {
    if (index == 18) {
      gInputs.gameMode = 1;
      gInputs.practiceKind = 1;
    }
    return scene.LoadHole(index == 18 ? 0 : index);
  }

  handheld::testing::HeadlessDevice device_{handheld::testing::WithResources(kResources)};
  HMODULE module_ = nullptr;
  std::int32_t par_[18] = {};
  std::int32_t yards_[18] = {};
};

TEST_P(CourseHolesTest, LoadsWithEverythingOnTheGround) {
  const int index = GetParam();
  CourseScene scene;
  ASSERT_TRUE(LoadHoleOrPracticeGreen(scene, index));
  HoleModel& hole = scene.hole;
  EXPECT_EQ(hole.outOfBoundsMaterial(), 5);
  for (const TriangleInfo& t : hole.triangleInfo()) ASSERT_LT(t.ny, 0);  // wound for the slope physics
  const Vec3 tee = hole.GetTee(), pin = hole.GetPin();
  EXPECT_EQ(hole.TerrainAt(static_cast<int>(pin.x), static_cast<int>(pin.z)), kGreen);
  const TerrainKind teeGround = hole.TerrainAt(static_cast<int>(tee.x), static_cast<int>(tee.z));
  EXPECT_TRUE(teeGround == kFairway || teeGround == kGreen) << teeGround;
  EXPECT_EQ(hole.outOfBounds(), 0);
  for (const HoleObject& tree : hole.trees()) EXPECT_GE(hole.FindTriangle(tree.x, tree.z), 0);
  for (const HoleObject& drop : hole.dropPoints()) {
    const TerrainKind kind = hole.TerrainAt(drop.x, drop.z);
    EXPECT_NE(kind, kWater);
    EXPECT_EQ(hole.outOfBounds(), 0);
  }
  for (int n = 0; n < hole.AimPointCount(); ++n) {
    const Vec3 aim = hole.AimPoint(n);
    EXPECT_EQ(hole.TerrainAt(static_cast<int>(aim.x), static_cast<int>(aim.z)), kFairway);
  }
  if (index < 18) {
    EXPECT_NEAR(scene.yardScale, 3.5, 0.01);
    const int yards = yards_[index];
    EXPECT_EQ(par_[index], yards <= 250 ? 3 : yards <= 470 ? 4 : 5);
  } else {
    EXPECT_EQ(scene.yardScale, kPracticeYardScale);
  }
}

TEST_P(CourseHolesTest, ABallPlaysFromTheTeeToRest) {
  const int index = GetParam();
  if (index == 18) return;  // the green is for putting (below)
  CourseScene scene;
  ASSERT_TRUE(scene.LoadHole(index));
  Ball ball(scene);
  ball.motion.position = scene.tee.position;
  ball.AimAt(scene.pin.position.x, 0, scene.pin.position.z);
  // The driver, or an iron on the short holes.
  gInputs.clubGroup = par_[index] == 3 ? 1 : 0;
  gInputs.club = par_[index] == 3 ? ClubChoice{47, 170} : ClubChoice{37, 240};
  ball.Shoot(ball.motion);
  ball.state = kBallMoving;
  int ticks = 0;
  while (ball.state == kBallMoving && ticks < 4000) {
    ball.Tick();
    ++ticks;
  }
  EXPECT_NE(ball.state, kBallMoving);
  EXPECT_TRUE(std::isfinite(ball.motion.position.x) && std::isfinite(ball.motion.position.z));
  const float dx = ball.motion.position.x - scene.tee.position.x, dz = ball.motion.position.z - scene.tee.position.z;
  EXPECT_GT(std::sqrt(dx * dx + dz * dz) / scene.yardScale, 100) << "hole " << index + 1;
}

// The baked light changes gently across the ground: no triangle spans a jump of light
// that would show its edges as a hard-edged patch.
TEST_P(CourseHolesTest, TheBakedLightChangesGentlyAcrossEveryTriangle) {
  const int index = GetParam();
  CourseScene scene;
  ASSERT_TRUE(LoadHoleOrPracticeGreen(scene, index));
  const auto vertices = scene.hole.vertices();
  int steepest = 0;
  for (const TerrainTriangle& t : scene.hole.triangles()) {
    int low = 64, high = 0;
    for (const PolygonCorner& corner : t.corners) {
      const int level = vertices[static_cast<std::size_t>(corner.vertex)].light >> 16;
      low = std::min(low, level);
      high = std::max(high, level);
    }
    steepest = std::max(steepest, high - low);
  }
  // Light that follows each vertex's own slope jumps by 15 to 40 levels in a triangle.
  EXPECT_LE(steepest, 10) << "hole " << index + 1;
}

INSTANTIATE_TEST_SUITE_P(Holes, CourseHolesTest, ::testing::Range(0, 19));

TEST_F(CourseHolesTest, AHoleWithoutALengthIsRefused) {
  CourseScene scene;
  yards_[4] = 0;
  EXPECT_FALSE(scene.LoadHole(4));
  yards_[4] = -3;
  EXPECT_FALSE(scene.LoadHole(4));
  gInputs.course.yards = nullptr;
  EXPECT_FALSE(scene.LoadHole(5));
  EXPECT_FALSE(scene.LoadHole(18));  // hole indices run 0 to 17
}

TEST(PracticeGreen, AGoodPuttDrops) {
  handheld::testing::HeadlessDevice device{handheld::testing::WithResources(kResources)};
  BuildSinCosTables();
  gInputs = RoundInputs{};
  gInputs.course.module = handheld::ProgramInstance();
  gInputs.gameMode = 1;
  gInputs.practiceKind = 1;
  CourseScene scene;
  ASSERT_TRUE(scene.LoadHole(0));
  Ball ball(scene);
  gInputs.clubGroup = 3;
  gInputs.club = {0, 30};
  // Try powers until one drops: a putt of the right strength at the hole is holed.
  bool holed = false;
  for (float power = 0.2f; power < 1.3f && !holed; power += 0.02f) {
    ball.motion = MotionState{};
    ball.motion.position = scene.tee.position;
    ball.AimAt(scene.pin.position.x, 0, scene.pin.position.z);
    gInputs.power = power;
    ball.Shoot(ball.motion);
    ball.state = kBallMoving;
    for (int t = 0; t < 3000 && ball.state == kBallMoving; ++t) ball.Tick();
    holed = ball.state == kBallHoled;
  }
  EXPECT_TRUE(holed);
}

}  // namespace
}  // namespace teevale2
