// Every tee of the program's course: a full swing along the aim the turn starts with, with
// the club the turn picks, stays in play. A person who swings well must never be sent back
// to the tee again and again. Struck dead straight and a needle's step either side of the
// mark, in calm air and in the strongest wind from either side.
#include <gtest/gtest.h>

#include <cmath>

#include "golf/engine/round_inputs.h"
#include "golf/round/swing_panel.h"
#include "round_fixture.h"

namespace teevale2::testing {
namespace {

// Released at the gauge's full mark.
constexpr float kFullPower = (kNeedleFull - kNeedleZero) / 180 + 0.02f;
// The needle comes back at up to 3.6 degrees a tick: a press on the tick next to the mark
// is that far off it.
constexpr float kStraightIsh = 3.6f / 60;

struct TeeShot {
  float accuracy;
  float wind;  // strength; blowing across the line, from the left (> 0) or the right
};

constexpr TeeShot kShots[] = {{0, 0}, {kStraightIsh, 0}, {-kStraightIsh, 0}, {0, 1}, {0, -1}};

class TeeShotsTest : public RoundTest, public ::testing::WithParamInterface<int> {};

TEST_P(TeeShotsTest, AFullSwingAlongTheTeeAimStaysInPlay) {
  const int holeIndex = GetParam();
  Start({.humans = 1, .computers = 0, .firstHole = holeIndex, .holes = 1});
  HoleModel& hole = scene().hole;
  const MotionState onTee = ball().motion;
  for (const TeeShot& shot : kShots) {
    SCOPED_TRACE(::testing::Message() << "hole " << holeIndex + 1 << " accuracy " << shot.accuracy << " wind "
                                      << shot.wind);
    ball().motion = onTee;
    gInputs.aimOffset = 0;
    gInputs.power = kFullPower;
    gInputs.accuracy = shot.accuracy;
    gInputs.spin = 0;
    gInputs.windStrength = std::fabs(shot.wind);
    gInputs.windDirection = static_cast<std::int32_t>(onTee.angles.y) + (shot.wind > 0 ? 90 : 270);
    ball().Shoot(ball().motion);
    ball().state = kBallMoving;
    bool outInFlight = false;
    for (int tick = 0; tick < 6000 && ball().state == kBallMoving; ++tick) {
      ball().Tick();
      const Vec3 at = ball().motion.position;
      // A low shot is out the moment it crosses the line; a high one where it lands.
      if (ball().launchRise <= 0 && hole.IsOutOfBounds(TruncateToInt(at.x), TruncateToInt(at.z))) outInFlight = true;
    }
    ASSERT_TRUE(ball().state == kBallStopped || ball().state == kBallHoled) << ball().state;
    EXPECT_FALSE(outInFlight);
    EXPECT_EQ(ball().predictedOut, 0);
    const Vec3 landed = ball().firstLanding.position, rest = ball().motion.position;
    EXPECT_NE(hole.TerrainAt(TruncateToInt(landed.x), TruncateToInt(landed.z)), kWater)
        << "landed at " << landed.x << ", " << landed.z;
    EXPECT_NE(hole.TerrainAt(TruncateToInt(rest.x), TruncateToInt(rest.z)), kWater)
        << "rests at " << rest.x << ", " << rest.z;
    EXPECT_EQ(hole.outOfBounds(), 0) << "rests at " << rest.x << ", " << rest.z;
  }
}

INSTANTIATE_TEST_SUITE_P(Course, TeeShotsTest, ::testing::Range(0, 18));

}  // namespace
}  // namespace teevale2::testing
