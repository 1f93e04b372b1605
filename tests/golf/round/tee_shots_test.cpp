// Every tee of the program's course, played through the round screen itself: the shot is
// fired as the swing fires it and the round screen steps the ball and judges it, so the
// landing view, the out-of-bounds check in the air that follows it and the rules at rest
// all apply as in a round. Along the aim a turn starts with, a shot a person or a computer
// seat would play from the tee stays in play: the club the turn hands a person at full and
// three-quarter power, and the club and the strongest and weakest power a computer seat
// plans for its aim point, struck straight or up to 0.3 off either way, in calm air and in
// the strongest wind from eight sides. A person who swings fairly well must never be sent
// back to the tee.
//
// TEEVALE2_TEE_SWEEP=all adds a report (no test): every club at full and three-quarter power
// along a person's aim, accuracy -0.3 to 0.3, in calm air and two wind strengths from eight
// sides, with the shots called out of bounds on each hole, and how many of 100 computer
// seats' tee shots, drawn as a round draws them, found water.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>

#include "golf/engine/round_inputs.h"
#include "golf/panels/club_panel.h"
#include "golf/panels/wind_panel.h"
#include "golf/round/computer_player.h"
#include "golf/round/swing_panel.h"
#include "golf/rounds/club_table.h"
#include "handheld/crt.h"
#include "round_fixture.h"

namespace teevale2::testing {
namespace {

// Released at the gauge's full mark, and at three quarters of it.
constexpr float kFullPower = (kNeedleFull - kNeedleZero) / 180 + 0.02f;
constexpr float kThreeQuarterPower = 0.75f;
constexpr float kAccuracies[] = {0, 0.15f, -0.15f, 0.3f, -0.3f};

struct TeeShot {
  ClubPick club;
  float power = 0;
  float accuracy = 0;
  float windStrength = 0;
  int windFrom = 0;  // degrees off the line of the aim
};

// How the round judged a shot.
struct ShotEnd {
  bool outOfBounds = false;
  bool calledInAir = false;  // out of bounds before the ball first touched the ground
  bool water = false;
  Vec3 rest;
};

class TeeShotsTest : public RoundTest {
 protected:
  // A round of the one hole, a person on the tee.
  void StartOnTee(int holeIndex) {
    Start({.humans = 1, .computers = 0, .firstHole = holeIndex, .holes = 1});
    onTee_ = ball().motion;
    const ClubPanel& clubs = *static_cast<ClubPanel*>(app().clubPanel);
    turnClub_ = {clubs.group, clubs.clubIndex[clubs.group]};
  }

  // Aims from the tee at a point of the hole, as a turn does.
  void AimAt(const Vec3& target) {
    ball().motion = onTee_;
    ball().AimAt(target.x, target.y, target.z);
    onTee_ = ball().motion;
  }
  // Aims as a computer seat's turn does: at the first aim point, or the pin.
  void AimAsComputer() {
    HoleModel& hole = scene().hole;
    AimAt(hole.AimPointCount() > 0 ? hole.AimPoint(0) : scene().pin.position);
  }

  // Fires the shot from the tee as the swing does and steps the round screen until it has
  // judged it.
  ShotEnd Play(const TeeShot& shot) {
    RoundScreen& screen = round();
    ball().motion = onTee_;
    ClubPanel& clubs = *static_cast<ClubPanel*>(app().clubPanel);
    clubs.group = shot.club.group;
    clubs.clubIndex[shot.club.group] = shot.club.index;
    gInputs.aimOffset = 0;
    gInputs.power = shot.power;
    gInputs.accuracy = shot.accuracy;
    gInputs.spin = 0;
    gInputs.windStrength = shot.windStrength;
    gInputs.windDirection = static_cast<std::int32_t>(onTee_.angles.y) + shot.windFrom;
    screen.phase = kPhasePlaying;
    swing().FireShot();
    ShotEnd end;
    for (int tick = 0; tick < 6000 && screen.phase == kPhasePlaying; ++tick) {
      // A ball called out goes back to the tee: where it was called is the place before.
      end.rest = ball().motion.position;
      screen.Update();
    }
    EXPECT_NE(screen.phase, kPhasePlaying) << "the ball never stopped";
    const std::u16string verdict(screen.text);
    end.outOfBounds = verdict == u"O B ";
    end.calledInAir = end.outOfBounds && ball().touchedGround == 0;
    end.water = verdict == u"Water hazard";
    if (!end.outOfBounds) end.rest = ball().motion.position;
    return end;
  }

  // The computer seat's plan from the tee toward its first aim point (the pin when the hole
  // has none), with the power drawn at either end of its spread.
  ComputerShot ComputerPlan(bool strongest) {
    static int draws;
    static bool high;
    draws = 0;
    high = strongest;
    // Power first, then accuracy (drawn at the middle, and unused: the test sets its own).
    return ComputerPlan([] { return draws++ == 0 ? (high ? handheld::crt::kRandMax : 0) : handheld::crt::kRandMax / 2; });
  }
  ComputerShot ComputerPlan(int (*random)()) {
    HoleModel& hole = scene().hole;
    const Vec3 pin = scene().pin.position;
    const Vec3 target = hole.AimPointCount() > 0 ? hole.AimPoint(0) : pin;
    return PlanComputerShot(hole, onTee_.position, target, pin, scene().yardScale, random);
  }

  // Tee shots a computer seat plays as a round draws them, from a fixed seed: each turn's
  // wind, then the seat's plan toward its first aim point. Counts those that found water.
  int ComputerTeeShotsInWater(int shots) {
    AimAsComputer();
    WindPanel& wind = *static_cast<WindPanel*>(app().windPanel);
    handheld::crt::srand(1);
    int water = 0;
    for (int shot = 0; shot < shots; ++shot) {
      wind.NewWind();
      const std::int32_t from = wind.direction - static_cast<std::int32_t>(onTee_.angles.y);
      const float strength = wind.strength;
      const ComputerShot plan = ComputerPlan(handheld::crt::rand);
      water += Play({plan.club, plan.power, plan.accuracy, strength, from}).water;
    }
    return water;
  }

  MotionState onTee_;
  ClubPick turnClub_;
};

class EveryTeeTest : public TeeShotsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTeeTest, ShotsAlongTheTeeAimStayInPlay) {
  const int holeIndex = GetParam();
  StartOnTee(holeIndex);
  auto playLine = [&](const char* who, ClubPick club, std::initializer_list<float> powers) {
    for (float power : powers) {
      for (float accuracy : kAccuracies) {
        for (int wind = -1; wind < 8; ++wind) {
          const ShotEnd end = Play({club, power, accuracy, wind < 0 ? 0.0f : 1.0f, wind < 0 ? 0 : 45 * wind});
          EXPECT_FALSE(end.outOfBounds)
              << "hole " << holeIndex + 1 << ", " << who << ", club " << club.group << "/" << club.index << ", power "
              << power << ", accuracy " << accuracy << ", wind " << (wind < 0 ? "calm" : "from " + std::to_string(45 * wind))
              << (end.calledInAir ? ": called in the air" : "") << " at " << end.rest.x << ", " << end.rest.y << ", "
              << end.rest.z;
        }
      }
    }
  };
  playLine("a person", turnClub_, {kFullPower, kThreeQuarterPower});
  const ComputerShot weakest = ComputerPlan(false), strongest = ComputerPlan(true);
  AimAsComputer();
  playLine("a computer seat", weakest.club, {weakest.power, strongest.power});
}

INSTANTIATE_TEST_SUITE_P(Course, EveryTeeTest, ::testing::Range(0, 18));

// The short hole over water (the eleventh): the water takes a person's three-quarter swing
// with the club the turn hands them, but neither their full swing nor the weakest shot a
// computer seat plans, so that computer seats seldom find it in a round's winds.
TEST_F(TeeShotsTest, TheShortHoleOverWaterTakesAThreeQuarterSwingOnly) {
  constexpr int kOverWater = 10;
  StartOnTee(kOverWater);
  const ClubPick personClub = turnClub_;
  EXPECT_TRUE(Play({personClub, kThreeQuarterPower}).water) << "a three-quarter swing carried the water";
  for (int wind = -1; wind < 8; ++wind) {
    const ShotEnd end = Play({personClub, kFullPower, 0, wind < 0 ? 0.0f : 1.0f, wind < 0 ? 0 : 45 * wind});
    EXPECT_FALSE(end.water) << "a full swing in the water, wind " << (wind < 0 ? "calm" : std::to_string(45 * wind));
  }
  const ComputerShot weakest = ComputerPlan(false);
  AimAsComputer();
  for (float accuracy : {0.0f, 0.18f, -0.18f}) {
    EXPECT_FALSE(Play({weakest.club, weakest.power, accuracy}).water)
        << "a computer seat's weakest planned shot in the water, accuracy " << accuracy;
  }
  EXPECT_LE(ComputerTeeShotsInWater(100), 10);
}

// The report: not a test, run on request. TEEVALE2_TEE_SWEEP holds "all" or the numbers of
// the holes to sweep. Beside every club, the counts for the clubs a person would take from
// the tee: from 40 yards short of the turn's club to the next one longer.
TEST_F(TeeShotsTest, SweepReport) {
  const char* holes = std::getenv("TEEVALE2_TEE_SWEEP");
  if (holes == nullptr) GTEST_SKIP() << "TEEVALE2_TEE_SWEEP=all (or hole numbers) runs the report";
  std::set<int> chosen;
  for (std::istringstream in(holes); in;) {
    int number = 0;
    if (in >> number) chosen.insert(number - 1);
  }
  struct Counts {
    int shots = 0, out = 0, inAir = 0, water = 0;
    void Add(const ShotEnd& end) {
      ++shots;
      out += end.outOfBounds;
      inAir += end.calledInAir;
      water += end.water;
    }
  };
  Counts all[2];
  std::printf("       every club:                  tee clubs:                    computer:\n");
  std::printf("hole  shots   out  in air  water    shots   out  in air  water    water/100\n");
  for (int holeIndex = 0; holeIndex < 18; ++holeIndex) {
    if (!chosen.empty() && chosen.count(holeIndex) == 0) continue;
    StartOnTee(holeIndex);
    const int turnCarry = kClubs[turnClub_.group][turnClub_.index].yards;
    Counts hole[2];
    for (int group = 0; group < 3; ++group) {
      for (int index = 0; index < kClubsInGroup[group]; ++index) {
        const int carry = kClubs[group][index].yards;
        const bool teeClub = carry >= turnCarry - 40 && carry <= turnCarry + 10;
        for (float power : {kFullPower, kThreeQuarterPower}) {
          for (int step = -6; step <= 6; ++step) {
            for (int wind = -1; wind < 16; ++wind) {
              const float strength = wind < 0 ? 0.0f : wind < 8 ? 0.5f : 1.0f;
              const ShotEnd end = Play({{group, index}, power, 0.05f * static_cast<float>(step), strength, 45 * (wind & 7)});
              for (int kind = 0; kind < (teeClub ? 2 : 1); ++kind) {
                hole[kind].Add(end);
                all[kind].Add(end);
              }
            }
          }
        }
      }
    }
    const int computerWater = ComputerTeeShotsInWater(100);
    std::printf("%4d %6d %5d %7d %6d   %6d %5d %7d %6d   %10d\n", holeIndex + 1, hole[0].shots, hole[0].out,
                hole[0].inAir, hole[0].water, hole[1].shots, hole[1].out, hole[1].inAir, hole[1].water, computerWater);
  }
  std::printf(" all %6d %5d %7d %6d   %6d %5d %7d %6d\n", all[0].shots, all[0].out, all[0].inAir, all[0].water,
              all[1].shots, all[1].out, all[1].inAir, all[1].water);
}

}  // namespace
}  // namespace teevale2::testing
