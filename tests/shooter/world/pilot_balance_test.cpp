// The stages against a pilot with a person's limits (reaction_pilot.h): no shield, only
// what is on the screen, seen 240 ms late, everything expected to fly straight on. At
// Normal it must get through the first two stages whatever the random numbers do, no
// stage of the first mission may cost it hits by the dozen (the city once did, its
// missile clouds hurting on every tick the craft stayed inside), and the second mission
// may not open with a stage easier than the one before.
//
// For balancing, KORVANE_PILOT_REPORT=1 flies all eight stages at every difficulty over
// several seeds and prints hits, damage, lives lost and whether each stage was cleared;
// KORVANE_PILOT_SEEDS=n sets the number of seeds (4) and KORVANE_PILOT_DIFFICULTY=0|1|2
// keeps to one difficulty; KORVANE_PILOT_HITS=1 prints every hit, the kind that hit and
// where.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../shell/screen_fixture.h"
#include "pilot_run.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/world_links.h"
#include "shooter/world/install_world.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_screen.h"

namespace korvane::testing {
namespace {

class PilotBalanceTest : public ScreenTest {
 protected:
  void SetUp() override {
    InstallWorld();  // before start-up, which makes the glow sprites through it
    ScreenTest::SetUp();
    gScreenLinks.play = PlayScreen;
  }
  void TearDown() override {
    DestroyAllObjects();
    gWorldLinks = {};
    ScreenTest::TearDown();
  }
};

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

int EnvNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : fallback;
}

TEST_F(PilotBalanceTest, PlayReport) {
  if (EnvNumber("KORVANE_PILOT_REPORT", 0) == 0) GTEST_SKIP() << "KORVANE_PILOT_REPORT=1 prints the report";
  const int seeds = EnvNumber("KORVANE_PILOT_SEEDS", 4);
  const int only = EnvNumber("KORVANE_PILOT_DIFFICULTY", -1);
  std::printf("difficulty  seed  stage  hits  clouds  damage  lives lost  cleared  ticks  boss ticks  level\n");
  for (int difficulty = kEasy; difficulty <= kHard; ++difficulty) {
    if (only >= 0 && difficulty != only) continue;
    for (int seed = 1; seed <= seeds; ++seed) {
      for (const PilotStage& s : FlyStages(difficulty, static_cast<unsigned>(seed), 1, 8)) {
        std::printf("%s\n", ReportLine(difficulty, static_cast<unsigned>(seed), s).c_str());
      }
      std::fflush(stdout);
    }
  }
}

}  // namespace
}  // namespace korvane::testing
