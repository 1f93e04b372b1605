// Whole rounds played headless: computer seats alone, a player (swinging through the gauge
// as a person would) against two computer seats, and a player alone over all eighteen holes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "golf/panels/club_panel.h"
#include "round_fixture.h"

namespace teevale2::testing {
namespace {

class RoundPlayTest : public RoundTest {
 protected:
  // Ticks until the round leaves the round screen for good (the score card is sent back).
  void PlayRound(int tickLimit) {
    for (int tick = 0; tick < tickLimit; ++tick) {
      if (app().currentId == kScoreCardScreen) app().ShowScreen(kScreenBack);
      if (app().currentId != kRoundScreen) return;
      if (!app().message.shown && app().panelsActive == 1 && swing().state == kSwingIdle &&
          ball().state == kBallReady && data().CurrentSeat() != nullptr && seat().cpu == 0) {
        SwingThroughTheGauge();
      }
      Tick();
    }
    FAIL() << "the round did not end within " << tickLimit << " ticks";
  }

  // A press, a release when the needle reaches the power the distance to the pin wants,
  // and a second press as the needle comes back to the mark.
  void SwingThroughTheGauge() {
    const Vec3 at = ball().motion.position, pin = scene().pin.position;
    float launch = 0, yards = 0;
    static_cast<ClubPanel*>(app().clubPanel)->CurrentClub(launch, yards);
    const float power = std::hypot(pin.x - at.x, pin.z - at.z) / (yards * scene().yardScale);
    const float release = std::fmin(60 + 180 * (power - 0.02f), 236.0f);
    const int x = swing().centreX + swing().offsetX, y = swing().centreY + swing().offsetY;
    app().PenDown(x, y);
    for (int i = 0; i < 200 && swing().state == kSwingPower && swing().needle < release; ++i) Tick();
    app().PenUp(x, y);
    for (int i = 0; i < 400 && swing().state == kSwingAccuracy && !(swing().needleSpeed < 0 && swing().needle <= 61); ++i) {
      Tick();
    }
    if (swing().state == kSwingAccuracy) app().PenDown(x, y);
  }

  // Every seat that played holed out on every hole of the round, in a sensible count.
  void ExpectHolesPlayed(int seats, int holes) {
    for (int n = 0; n < seats; ++n) {
      for (int hole = 0; hole < holes; ++hole) {
        SCOPED_TRACE(::testing::Message() << "seat " << n << " hole " << hole);
        EXPECT_GE(data().seats[n].strokes[hole], 1);
        EXPECT_LE(data().seats[n].strokes[hole], 12);
      }
    }
  }
};

TEST_F(RoundPlayTest, ComputerSeatsPlayARoundOfSeveralHoles) {
  Start({.humans = 0, .computers = 3, .holes = 3});
  PlayRound(60000);
  ExpectHolesPlayed(3, 3);
}

TEST_F(RoundPlayTest, APlayerAndTwoComputerSeatsPlayARound) {
  Start({.humans = 1, .computers = 2, .firstHole = 3, .holes = 2});
  PlayRound(60000);
  for (int n = 0; n < 3; ++n) {
    for (int hole = 3; hole < 5; ++hole) {
      SCOPED_TRACE(::testing::Message() << "seat " << n << " hole " << hole);
      EXPECT_GE(data().seats[n].strokes[hole], 1);
      EXPECT_LE(data().seats[n].strokes[hole], 12);
    }
  }
}

// A person who swings well along the aim each turn starts with gets round the whole course
// in a fair score: no tee or fairway sends the ball back to where it was again and again.
TEST_F(RoundPlayTest, APlayerSwingingThroughTheGaugeGetsRoundAllEighteen) {
  Start({.humans = 1, .computers = 0, .holes = kHoleCount});
  const std::int32_t* par = scene().par;
  ASSERT_NE(par, nullptr);
  PlayRound(400000);
  int total = 0, parTotal = 0;
  for (int hole = 0; hole < kHoleCount; ++hole) {
    SCOPED_TRACE(::testing::Message() << "hole " << hole + 1);
    EXPECT_GE(data().seats[0].strokes[hole], 1);
    EXPECT_LE(data().seats[0].strokes[hole], par[hole] + 6);
    total += data().seats[0].strokes[hole];
    parTotal += par[hole];
  }
  EXPECT_LE(total, parTotal + 36);
  std::printf("the gauge round: %d for par %d\n", total, parTotal);
}

}  // namespace
}  // namespace teevale2::testing
