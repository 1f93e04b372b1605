// Stages flown one after another by the reaction-limited pilot, with what each cost it.
// Every stage starts with a new game's lives for the difficulty, so that each stage's
// figures stand on their own; the attack level and the bombs carry over as in a game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "boulder_sight.h"
#include "reaction_pilot.h"

namespace korvane::testing {

struct PilotStage {
  std::int32_t stage = 0;        // 1 to 8
  std::int32_t hits = 0;         // ticks on which the craft took harm
  std::int32_t damage = 0;       // hit points lost in all
  std::int32_t cloudHits = 0;    // hits taken inside a burst missile's cloud
  std::int32_t livesLost = 0;
  std::int32_t boulderLivesLost = 0;  // lives lost while the big boulder touched the craft
  bool cleared = false;          // the boss beaten before the last life went
  std::int32_t ticks = 0;        // from the stage's start to its end
  std::int32_t bossTicks = -1;   // the boss fight, -1 when the boss never came
  std::int32_t levelAtBoss = 0;  // the craft's attack level when the boss came
  std::vector<BoulderSight> boulders;  // the big boulders the stage sent, as the pilot met them
};

// Flies stages `first` to `last` (1 to 8) at `difficulty` with craft 0, the game's random
// numbers seeded with `seed`, by a pilot `lateTicks` ticks late; with `frames` set, the
// frames drawn while a boulder is out are kept there. Needs a started shell with the world
// installed.
std::vector<PilotStage> FlyStages(std::int32_t difficulty, unsigned seed, std::int32_t first, std::int32_t last,
                                  std::int32_t lateTicks = ReactionPilot::kUsualDelayTicks,
                                  const std::filesystem::path& frames = {});

// The hits stages 1 to `last` cost the pilot in one game, as FlyStages flies them but with
// nothing drawn: the pilot reads the world, not the picture, and drawing changes nothing of
// play but where the random numbers stand (the particles flicker by them), so the hits are
// as a player's over many games, at a fraction of the time.
std::vector<std::int32_t> StageHits(std::int32_t difficulty, unsigned seed, std::int32_t last,
                                    std::int32_t lateTicks = ReactionPilot::kUsualDelayTicks);

// The play screen at frame 0 of stage `stageIndex` (0 to 7) with `lives`, nothing left of
// the stage before; and play left with nothing of it kept.
void EnterStage(std::int32_t stageIndex, std::int32_t lives);
void LeavePlay();

// One line of the play report.
std::string ReportLine(std::int32_t difficulty, unsigned seed, const PilotStage& s);

}  // namespace korvane::testing
