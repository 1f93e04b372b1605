// The stages against a pilot with a person's limits (reaction_pilot.h): no shield, only
// what is on the screen, seen 240 ms late, everything expected to fly straight on. At
// Normal it must get through the first two stages whatever the random numbers do, no
// stage of the first mission may cost it hits by the dozen (the city once did, its
// missile clouds hurting on every tick the craft stayed inside), and the second mission
// may not open with a stage easier than the one before.
//
// The big boulders (boulder_sight.h) must come into sight a second before they can reach
// the craft and cost the pilot no life, and still take the fire of a craft that never
// steers. The rise from every stage to the next, for this pilot and a slower one, is held
// by stage_step_test.cpp over many games.
//
// For balancing, KORVANE_PILOT_REPORT=1 flies all eight stages at every difficulty over
// several seeds and prints hits, damage, lives lost (to the boulder among them), whether
// each stage was cleared and each boulder's warning, then the mean hits per stage, then
// what a craft that never steers meets of the boulders; KORVANE_PILOT_SEEDS=n sets the
// number of seeds (4), KORVANE_PILOT_DIFFICULTY=0|1|2 keeps to one difficulty,
// KORVANE_PILOT_STAGES=n to stages 1 to n, KORVANE_PILOT_LATE_MS=ms makes the pilot that
// late (240), KORVANE_PILOT_FRAMES=DIR keeps every frame drawn while a boulder is out;
// KORVANE_PILOT_HITS=1 prints every hit, the kind that hit and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "boulder_sight.h"
#include "pilot_fixture.h"
#include "pilot_run.h"
#include "reaction_pilot.h"
#include "shooter/shell/data_file.h"

namespace korvane::testing {
namespace {

using PilotBalanceTest = PilotTest;

// A stage of the first mission that a careful player takes this many hits in is one a
// new player cannot learn.
constexpr std::int32_t kMostFirstMissionHits = 20;

// The seeds flown at Normal, and the stages 1 to 5 each of them flew. The runs are the
// slow part of these tests, so they are flown once, by whichever test needs them first.
constexpr unsigned kNormalSeeds[] = {1u, 2u, 3u};
constexpr std::int32_t kLastStageFlown = 5;

const std::vector<std::vector<PilotStage>>& NormalFlights() {
  static const std::vector<std::vector<PilotStage>> flights = [] {
    std::vector<std::vector<PilotStage>> runs;
    for (unsigned seed : kNormalSeeds) runs.push_back(FlyStages(kNormal, seed, 1, kLastStageFlown));
    return runs;
  }();
  return flights;
}

TEST_F(PilotBalanceTest, AtNormalThePilotClearsTheFirstTwoStagesOnEverySeedAndNoFirstMissionStageSpikes) {
  for (std::size_t run = 0; run < std::size(kNormalSeeds); ++run) {
    const unsigned seed = kNormalSeeds[run];
    for (const PilotStage& s : NormalFlights()[run]) {
      if (s.stage > 3) break;
      SCOPED_TRACE(ReportLine(kNormal, seed, s));
      EXPECT_LE(s.hits, kMostFirstMissionHits);
      if (s.stage > 2) continue;
      EXPECT_TRUE(s.cleared);
      EXPECT_LT(s.livesLost, 2);
    }
  }
}

// The second mission must not open easier than the first ended: the asteroid zone once
// cost the pilot little more than half the hits of the climb through the atmosphere before
// it, its boss harmless. Summed over the seeds, the fifth stage costs at least three
// quarters of the fourth's hits, and it is no spike either.
TEST_F(PilotBalanceTest, AtNormalTheFifthStageIsNeitherADipNorASpikeAfterTheFourth) {
  std::int32_t fourth = 0, fifth = 0;
  for (std::size_t run = 0; run < std::size(kNormalSeeds); ++run) {
    for (const PilotStage& s : NormalFlights()[run]) {
      SCOPED_TRACE(ReportLine(kNormal, kNormalSeeds[run], s));
      fourth += s.stage == 4 ? s.hits : 0;
      fifth += s.stage == 5 ? s.hits : 0;
    }
  }
  EXPECT_GE(4 * fifth, 3 * fourth) << "stage 4: " << fourth << " hits, stage 5: " << fifth;
  EXPECT_LE(5 * fifth, 8 * fourth) << "stage 4: " << fourth << " hits, stage 5: " << fifth;
}

// A second at the 60 ms tick, rounded up.
constexpr std::int32_t kSecondTicks = 17;

// The big boulder of the canyon and the asteroid zone costs the whole health bar at a touch.
// It once came straight at the craft from behind the craft's own sprite and glow, hardly in
// sight before it could reach it. Each boulder must now be in sight a second before it can
// reach the craft, and cost the pilot no life.
TEST_F(PilotBalanceTest, AtNormalEachBoulderIsInSightASecondBeforeItCanReachTheCraftAndTakesNoLife) {
  for (std::size_t run = 0; run < std::size(kNormalSeeds); ++run) {
    for (const PilotStage& s : NormalFlights()[run]) {
      if (s.stage != 2 && s.stage != 5) continue;
      SCOPED_TRACE(ReportLine(kNormal, kNormalSeeds[run], s));
      EXPECT_FALSE(s.boulders.empty());
      EXPECT_EQ(s.boulderLivesLost, 0);
      for (const BoulderSight& b : s.boulders) {
        if (b.reachTick >= 0) {
          EXPECT_GE(b.WarningTicks(), kSecondTicks) << "the boulder of tick " << b.spawnTick;
        }
      }
    }
  }
}

// Out of the craft's line the boulders must not leave the fight: over two games, a craft
// that holds fire and never steers still hits the boulders of both stages.
TEST_F(PilotBalanceTest, ACraftThatNeverSteersStillHitsTheBoulders) {
  for (std::int32_t stage : {1, 4}) {
    std::int32_t hit = 0;
    for (unsigned seed : {1u, 2u}) {
      for (const BoulderSight& b : WatchBouldersOfStillCraft(stage, seed)) hit += b.damageTaken > 0 ? 1 : 0;
    }
    EXPECT_GT(hit, 0) << "stage " << stage + 1;
  }
}

int EnvNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : fallback;
}

TEST_F(PilotBalanceTest, PlayReport) {
  if (EnvNumber("KORVANE_PILOT_REPORT", 0) == 0) GTEST_SKIP() << "KORVANE_PILOT_REPORT=1 prints the report";
  const int seeds = EnvNumber("KORVANE_PILOT_SEEDS", 4);
  const int only = EnvNumber("KORVANE_PILOT_DIFFICULTY", -1);
  const int lastStage = std::clamp(EnvNumber("KORVANE_PILOT_STAGES", 8), 1, 8);
  // The pilot's lateness in ms, rounded to whole ticks of 60 ms.
  const int lateTicks = (EnvNumber("KORVANE_PILOT_LATE_MS", 60 * ReactionPilot::kUsualDelayTicks) + 30) / 60;
  std::printf("a pilot %d ms late\n", 60 * lateTicks);
  const char* frames = std::getenv("KORVANE_PILOT_FRAMES");
  std::printf("difficulty  seed  stage  hits  clouds  damage  lives lost  boulder  cleared  ticks  boss ticks  level  "
              "boulder warnings\n");
  std::vector<std::string> means;
  for (int difficulty = kEasy; difficulty <= kHard; ++difficulty) {
    if (only >= 0 && difficulty != only) continue;
    std::vector<double> hits(static_cast<std::size_t>(lastStage), 0.0);
    for (int seed = 1; seed <= seeds; ++seed) {
      for (const PilotStage& s : FlyStages(difficulty, static_cast<unsigned>(seed), 1, lastStage, lateTicks, frames != nullptr ? frames : "")) {
        std::printf("%s\n", ReportLine(difficulty, static_cast<unsigned>(seed), s).c_str());
        hits[static_cast<std::size_t>(s.stage - 1)] += s.hits;
      }
      std::fflush(stdout);
    }
    std::string line = "mean hits at difficulty " + std::to_string(difficulty) + ":";
    for (double h : hits) {
      std::array<char, 16> figure{};
      std::snprintf(figure.data(), figure.size(), " %5.1f", h / seeds);
      line += figure.data();
    }
    means.push_back(line);
  }
  for (const std::string& line : means) std::printf("%s\n", line.c_str());
  std::printf("the boulders met by a craft that holds fire and never steers, at Normal\n");
  for (std::int32_t stage = 0; stage < lastStage; ++stage) {
    for (int seed = 1; seed <= seeds; ++seed) {
      for (const BoulderSight& b : WatchBouldersOfStillCraft(stage, static_cast<unsigned>(seed), frames != nullptr ? frames : "")) {
        std::printf("stage %d  seed %d  %s\n", stage + 1, seed, BoulderLine(b).c_str());
      }
    }
  }
}

}  // namespace
}  // namespace korvane::testing
