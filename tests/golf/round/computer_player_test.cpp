// The computer player's shot: the club, the power for the distance within a tenth either
// way, the accuracy within 0.18, and the slope factor of its putts.
#include <gtest/gtest.h>

#include <cmath>

#include "golf/round/computer_player.h"
#include "round_fixture.h"

namespace teevale2::testing {
namespace {

int Lowest() { return 0; }
int Highest() { return 32767; }

TEST(PuttSlopeFactorTest, GrowsUphillShrinksDownhillAndTakesTheFullTermOnTheLevel) {
  struct Case {
    float ball, pin, scale, factor;
  };
  for (const Case c : {Case{5, 5, 4, 1.29f}, Case{5, 5.01f, 4, 1.29f}, Case{5, 4.99f, 4, 0.87f},
                       Case{0, 0.8f * 0.21f * 4 / 0.1f, 4, 1.18f}}) {
    SCOPED_TRACE(c.pin);
    EXPECT_NEAR(PuttSlopeFactor(c.ball, c.pin, c.scale), c.factor, 1e-5);
  }
}

class ComputerPlayerTest : public RoundTest {};

TEST_F(ComputerPlayerTest, PowerCarriesTheDistanceGiveOrTakeATenth) {
  Start({.humans = 0, .computers = 1});
  HoleModel& hole = scene().hole;
  const Vec3 tee = scene().tee.position, pin = scene().pin.position;
  const float scale = scene().yardScale;
  // A target 150 yards up the line to the pin.
  const float along = 150 * scale / std::hypot(pin.x - tee.x, pin.z - tee.z);
  const Vec3 target{tee.x + (pin.x - tee.x) * along, 0, tee.z + (pin.z - tee.z) * along};
  const ComputerShot low = PlanComputerShot(hole, tee, target, pin, scale, Lowest);
  const ComputerShot high = PlanComputerShot(hole, tee, target, pin, scale, Highest);
  // The 160-yard iron is the least that carries 150 yards.
  EXPECT_EQ(low.club.group, 1);
  EXPECT_EQ(low.club.index, 5);
  const double ideal = 150.0 / 160.0;
  EXPECT_NEAR(low.power, ideal * 0.9 + 0.013, 1e-3);
  EXPECT_NEAR(high.power, ideal * 1.1 + 0.013, 1e-3);
  EXPECT_NEAR(low.accuracy, -0.18, 1e-6);
  EXPECT_NEAR(high.accuracy, 0.18, 1e-6);
}

TEST_F(ComputerPlayerTest, ClubsForTheLie) {
  Start({.humans = 0, .computers = 1, .firstHole = 1});
  struct Case {
    TerrainKind lie;
    int group;
    int index;
  };
  for (const Case c : {Case{kBunker, 2, 0}, Case{kGreen, 3, 0}}) {
    SCOPED_TRACE(c.lie);
    const Vec3 at = PointOf(c.lie);
    const ComputerShot shot = PlanComputerShot(scene().hole, at, scene().pin.position, scene().pin.position,
                                               scene().yardScale, Lowest);
    EXPECT_EQ(shot.club.group, c.group);
    EXPECT_EQ(shot.club.index, c.index);
    EXPECT_GT(shot.power, 0.013f);
  }
}

}  // namespace
}  // namespace teevale2::testing
