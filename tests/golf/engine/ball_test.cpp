/*
 * Drives a ball over a one-material test hole and checks its launch, contacts and rests through
 * the fields they leave behind. Inputs travel through the global gInputs, which the fixture resets
 * before each test and the helpers fill, while the ground comes from the scene the ball was built
 * on. Some tests call Launch, Collide or Step on a separate MotionState to isolate one stage;
 * others fire with Shoot and then Tick until the state leaves kBallMoving. Sound cues are
 * collected in order, so a test can compare the exact sequence.
 */
#include "golf/engine/ball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "golf/engine/course_scene.h"
#include "golf/engine/round_inputs.h"
#include "tests/golf/engine/hole_fixture.h"

namespace teevale2 {
namespace {

// A ball on a level hole of one ground kind, the yard scale 3.5, clubs as the club panel
// gives them.
class BallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildSinCosTables();
    gInputs = RoundInputs{};
    testing::SetTinyTreeSizes(scene_.hole);
    Use(1);
    ball_.playCue = [this](int cue) { cues_.push_back(cue); };
  }
  // Reloads the hole inside the scene the ball already holds, so the ground can change in mid-test
  // without rebuilding the ball. The pin is copied again because it belongs to the hole just
  // loaded.
  void Use(int material, bool tree = false) {
    ASSERT_TRUE(testing::LoadRecords(scene_.hole, testing::FlatHoleRecords(material, tree)));
    scene_.yardScale = 3.5f;
    scene_.pin.position = scene_.hole.GetPin();
  }
  // The group also indexes clubIndex, so it must be one of that array's slots; the tests use 0 to
  // 3. Power, accuracy, spin and wind keep their earlier values.
  void Club(int group, int index, int launch, int carry) {
    gInputs.clubGroup = group;
    gInputs.clubIndex[group] = index;
    gInputs.club = {launch, carry};
  }
  // Fires from the ball's place and runs until it stops; the ticks it took.
  int Play(int tickLimit = 5000) {
    // Shoot changes the motion it is given, here the ball's own. The state is set by hand
    // afterwards because the loop runs only while it is kBallMoving; the limit ends a ball that
    // never rests.
    ball_.Shoot(ball_.motion);
    ball_.state = kBallMoving;
    int ticks = 0;
    while (ball_.state == kBallMoving && ticks < tickLimit) {
      ball_.Tick();
      ++ticks;
    }
    return ticks;
  }

  // The angle tables come first: the ball's friction is read from them.
  struct Tables {
    Tables() { BuildSinCosTables(); }
  } tables_;
  CourseScene scene_;
  Ball ball_{scene_};
  std::vector<int> cues_;
};

TEST_F(BallTest, BouncesKeepPartOfTheFallAndTheRun) {
  const struct {
    int material;
    float vx, vy;          // arriving
    float outVx, outVy;    // after the contact
  } cases[] = {
      {1, 1, -2, 0.3104f, 0.6208f},    // fairway: 31 % of the fall and of the run
      {1, 1, -0.5f, 1, 0.1552f},       // slower than 1.1: the run is kept
      {3, 1, -2, 0.1504f, 0.3008f},    // rough
  };
  for (const auto& c : cases) {
    Use(c.material);
    ball_.inAir = 1;
    ball_.touchedGround = 0;
    MotionState s;
    // Half a unit below the level ground, so Collide finds a contact and has to lift the ball back
    // to height 0.
    s.position = {0, -0.5f, 0};
    s.velocity = {c.vx, c.vy, 0};
    EXPECT_EQ(ball_.Collide(s), kContactGround);
    EXPECT_FLOAT_EQ(s.velocity.x, c.outVx) << c.material;
    EXPECT_FLOAT_EQ(s.velocity.y, c.outVy) << c.material;
    EXPECT_EQ(s.position.y, 0);
    EXPECT_EQ(ball_.touchedGround, 1);
    EXPECT_EQ(ball_.inAir, 1);
  }
}

TEST_F(BallTest, WaterAndSandStopTheRunAtOnce) {
  for (int material : {4, 2}) {
    Use(material);
    ball_.inAir = 1;
    ball_.touchedGround = 0;
    MotionState s;
    s.position = {0, -0.5f, 0};
    s.velocity = {2, -2, 2};
    EXPECT_EQ(ball_.Collide(s), kContactGround | kContactStopped) << material;
    EXPECT_EQ(ball_.inAir, 0);
    EXPECT_EQ(s.velocity.x, 0);
    EXPECT_EQ(s.velocity.z, 0);
  }
}

TEST_F(BallTest, PowerAboveFullIsDamped) {
  Club(1, 0, 41, 210);
  gInputs.power = 1.5f;
  // Each shot starts from its own copy, since Shoot writes the launch speed into its argument.
  MotionState full = ball_.motion;
  ball_.Shoot(full);
  EXPECT_EQ(ball_.powerWhole, 1);
  gInputs.power = 1;
  MotionState normal = ball_.motion;
  ball_.Shoot(normal);
  // The root is of 1.21 - 0.2059 = 1.0041, about 1.002: half as much power again adds only some
  // 0.2 % to the upward speed.
  EXPECT_NEAR(full.velocity.y / normal.velocity.y, std::sqrt(1.21 - 0.29 * 0.71), 1e-5);
  gInputs.power = 0.9f;
  MotionState soft = ball_.motion;
  ball_.Shoot(soft);
  EXPECT_EQ(ball_.powerWhole, 0);
  EXPECT_EQ(cues_, (std::vector<int>{8, 8, 8}));
}

TEST_F(BallTest, AShotStraightUpTheHoleHasNoSidewaysSpeed) {
  Club(0, 0, 37, 240);
  ball_.AimAt(0, 0, 1000);
  EXPECT_EQ(ball_.motion.angles.y, 0);
  MotionState s = ball_.motion;
  ball_.Launch(s);
  EXPECT_EQ(s.velocity.x, 0);
  ball_.AimAt(-1000, 0, 0);
  s = ball_.motion;
  ball_.Launch(s);
  EXPECT_LT(s.velocity.x, 0);
  // A quarter turn leaves rounding in the table's cosine, so z is held to a tolerance, while the
  // straight shot's x must be exactly 0.
  EXPECT_LT(std::fabs(s.velocity.z), 1e-5);
}

TEST_F(BallTest, APuttTurnsWithTheAccuracy) {
  Use(0);
  Club(3, 0, 0, 30);
  gInputs.accuracy = 0.5f;
  ball_.motion.angles.y = 100;
  MotionState s = ball_.motion;
  ball_.Shoot(s);
  const float v = std::sqrt(s.velocity.x * s.velocity.x + s.velocity.z * s.velocity.z);
  // Aim 100 with accuracy 0.5 ends at table entry 89, a turn of 11. The speed is taken from the
  // result itself, so only the direction is tested here, not the putt's strength.
  EXPECT_FLOAT_EQ(s.velocity.x, v * SineTable[89]);
  EXPECT_FLOAT_EQ(s.velocity.z, v * CosineTable[89]);
  EXPECT_EQ(s.velocity.y, 0);
  EXPECT_EQ(cues_.back(), 3);
}

TEST_F(BallTest, LieCutsTheCarry) {
  const struct {
    int material, group, index;
    double pinDistance;  // yards
    double keeps;
  } cases[] = {{3, 0, 0, 300, 0.7},   {3, 1, 1, 300, 0.8}, {3, 1, 3, 300, 0.85}, {3, 2, 0, 300, 1.0},
               {2, 1, 3, 100, 0.3},   {2, 1, 3, 120, 1.0}, {2, 2, 1, 100, 1.0},  {2, 0, 0, 100, 0.3}};
  for (const auto& c : cases) {
    Use(1);
    Club(c.group, c.index, 41, 150);
    // The pin stands at z 1000, so 300 yards puts the ball at 1000 - 1050 = -50 and 100 yards at
    // 650. On material 2 the distance matters: the same club keeps 0.3 of its carry at 100 yards
    // and all of it at 120.
    ball_.motion.position = {0, 0, static_cast<float>(1000 - c.pinDistance * 3.5)};
    MotionState clean = ball_.motion;
    ball_.Launch(clean);
    Use(c.material);
    MotionState lie = ball_.motion;
    ball_.Launch(lie);
    // Carry grows with the square of the launch speed, so the squared speeds are compared: a carry
    // cut to 0.7 shows as an upward speed of about 0.84.
    const double ratio = (lie.velocity.y * lie.velocity.y) / (clean.velocity.y * clean.velocity.y);
    EXPECT_NEAR(ratio, c.keeps, 1e-5) << c.material << " " << c.group << " " << c.index;
  }
}

TEST_F(BallTest, ABallAtRestByThePinDrops) {
  Use(0);
  Club(3, 0, 0, 30);
  ball_.inAir = 0;
  ball_.state = kBallMoving;
  ball_.motion.position = {0.5f, 0, 1000};
  // Nearly at rest half a unit beside the pin: slow enough for a single Tick to hole it.
  ball_.motion.velocity = {0.001f, 0, 0};
  ball_.Tick();
  EXPECT_EQ(ball_.state, kBallHoled);
}

TEST_F(BallTest, AFastPuttLipsOutOnce) {
  Use(0);
  Club(3, 0, 0, 30);
  ball_.inAir = 0;
  ball_.lipped = 0;
  MotionState s;
  s.position = {0.2f, 0, 999.5f};
  s.velocity = {0, 0, 3};  // far above what the cup takes
  const int bits = ball_.Collide(s);
  EXPECT_EQ(bits & kContactHoled, 0);
  EXPECT_EQ(ball_.lipped, 1);
  EXPECT_NE(s.velocity.x, 0);  // turned
  // Lipped once, the cup no longer acts during the shot.
  s.position = {0.2f, 0, 999.5f};
  s.velocity = {0, 0, 3};
  const float before = s.velocity.x;
  ball_.Collide(s);
  EXPECT_EQ(s.velocity.x, before);
}

TEST_F(BallTest, PreviewFeelsNoWindNoSlopeNoTreesNoCup) {
  Use(1, true);
  gInputs.windStrength = 1;
  gInputs.windDirection = 90;
  ball_.preview = 1;
  ball_.inAir = 1;
  ball_.touchedGround = 0;
  MotionState s;
  s.position = {0, 10, 0};
  s.velocity = {0, 0, 1};
  ball_.Step(s);
  EXPECT_EQ(s.velocity.x, 0);
  // Through the trunk at its foot: no tree is hit.
  s.position = {0, 20, 500};
  ball_.Collide(s);
  EXPECT_EQ(ball_.hitTree, 0);
  // The same place with the preview off does hit the tree, which shows that the earlier miss came
  // from the preview and not from a badly chosen point.
  ball_.preview = 0;
  ball_.Collide(s);
  EXPECT_EQ(ball_.hitTree, 1);
}

TEST_F(BallTest, StraightIntoATrunkComesBackSlowed) {
  Use(1, true);
  ball_.inAir = 1;
  ball_.touchedGround = 1;
  ball_.state = kBallMoving;
  MotionState s;
  s.position = {0, 20, 500};
  s.velocity = {0, 0.1f, 1};
  ball_.Collide(s);
  // Of the speed 1 going in, 0.21 comes back along the same line, and the small rise is lost.
  EXPECT_NEAR(s.velocity.z, -0.21, 1e-6);
  EXPECT_EQ(s.velocity.x, 0);
  EXPECT_EQ(s.velocity.y, 0);
  EXPECT_EQ(cues_, (std::vector<int>{5}));
}

TEST_F(BallTest, APreRunThatNeverLandsEnds) {
  Club(0, 0, 37, 240);
  // Ordered comparisons with NaN are false, so a test for reaching the ground cannot succeed and
  // Shoot's run ahead must end by other means.
  ball_.motion.position = {0, std::nanf(""), 0};
  ball_.Shoot(ball_.motion);  // returns
  EXPECT_EQ(ball_.touchedGround, 0);
}

TEST_F(BallTest, EveryShotOnALevelFairwayComesToRest) {
  const struct {
    int group, index, launch, carry;
  } clubs[] = {{0, 0, 37, 240}, {1, 3, 47, 170}, {2, 0, 61, 120}, {2, 2, 67, 70}, {3, 0, 0, 30}};
  for (const auto& club : clubs) {
    for (float power : {0.1f, 0.6f, 1.0f, 1.5f}) {
      for (float accuracy : {-1.0f, -0.2f, 0.0f, 0.5f, 1.0f}) {
        for (int spin : {0, 1, 2}) {
          Club(club.group, club.index, club.launch, club.carry);
          gInputs.power = power;
          gInputs.accuracy = accuracy;
          gInputs.spin = spin;
          gInputs.windStrength = 1;
          gInputs.windDirection = 200;
          ball_.motion = MotionState{};
          // The pin is 3000 units away, about 857 yards, far past the longest club's 240, so a
          // shot must end as kBallStopped and not in the cup. The fresh MotionState keeps the last
          // shot's motion out of this one.
          ball_.motion.position = {0, 0, -2000};
          const int ticks = Play(3000);
          ASSERT_EQ(ball_.state, kBallStopped) << club.launch << " " << power << " " << accuracy << " " << spin;
          ASSERT_LT(ticks, 3000);
          ASSERT_TRUE(std::isfinite(ball_.motion.position.x) && std::isfinite(ball_.motion.position.z));
        }
      }
    }
  }
}

TEST_F(BallTest, AFullDriveCarriesAboutItsYards) {
  Club(0, 0, 37, 240);
  ball_.motion.position = {0, 0, -2000};
  ball_.AimAt(0, 0, 1000);
  ball_.Shoot(ball_.motion);
  // No Tick is needed, as Shoot itself fills in the predicted landing. 240 yards are 840 units, a
  // landing near z -1160; the bounds allow -1300 to -1090.
  const float carry = (ball_.predictedLanding.position.z + 2000) / 3.5f;
  EXPECT_GT(carry, 200);
  EXPECT_LT(carry, 260);
  EXPECT_GT(ball_.launchRise, 0);
  EXPECT_EQ(ball_.predictedOut, 0);
}

}  // namespace
}  // namespace teevale2
