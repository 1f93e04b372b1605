#include "pilot_run.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "boulder_sight.h"
#include "handheld/crt.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sound_setup.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_screen.h"
#include "shooter/world/stage_end.h"
#include "shooter/world/world_rules.h"

namespace korvane::testing {
namespace {

// The longest stage runs 55 s to its boss; a boss still alive two minutes later has won.
constexpr std::int32_t kMostStageTicks = 6000;

// The cloud a burst missile leaves: it hurts on every tick the craft stays inside.
constexpr std::int32_t kCloudKind = 30001;

// The kind of what touched the craft as the collision pass began (a cloud before anything
// else), and whether the boulder was among them: a shot is gone by the time the tick is
// over.
std::int32_t gTouching = 0, gTouchX = 0, gTouchY = 0;
bool gBoulderTouching = false;

void NoteTouchThenCollide() {
  gTouching = 0;
  gBoulderTouching = false;
  const PlayerShip& ship = gPlayerShip;
  for (std::int32_t group : {kGroupEnemyFire, kGroupContactEnemies}) {
    for (GameObject* o = GroupList(group); o != nullptr; o = o->next) {
      if (o->state != kActive || IsItemKind(o->kind) || !ship.Overlaps(*o)) continue;
      gBoulderTouching = gBoulderTouching || o->kind == kBoulderKind;
      if (gTouching != kCloudKind) gTouching = o->kind, gTouchX = CentreX(*o), gTouchY = CentreY(*o);
    }
  }
  CheckCollisions();
}

bool BossOnStage() {
  for (GameObject* o = GroupList(kGroupEnemies); o != nullptr; o = o->next) {
    const auto* boss = dynamic_cast<const Boss*>(o);
    if (boss != nullptr && boss->stageBoss != 0) return true;
  }
  return false;
}

// One stage from its first frame to the boss's defeat, the last life's loss or the limit.
PilotStage FlyStage(std::int32_t stageIndex, std::int32_t lives, ReactionPilot& pilot,
                    const std::filesystem::path& frames, const std::string& prefix) {
  PilotStage record;
  record.stage = stageIndex + 1;
  EnterStage(stageIndex, lives);
  StartBoulderWatch(frames, prefix);
  pilot.Reset();
  std::int32_t bossAt = -1;
  PlayerShip& ship = gPlayerShip;
  for (std::int32_t tick = 0; tick < kMostStageTicks; ++tick) {
    if (gFrameCounter > 0) pilot.Fly();
    const std::int32_t hitPointsBefore = ship.hitPoints, stateBefore = ship.state;
    RunCurrentScreen();
    record.ticks = tick + 1;
    const bool died = ship.state == kShipDying && stateBefore != kShipDying;
    if (died || (ship.hitPoints < hitPointsBefore && ship.state == stateBefore)) {
      ++record.hits;
      record.livesLost += died ? 1 : 0;
      record.boulderLivesLost += died && gBoulderTouching ? 1 : 0;
      record.damage += hitPointsBefore - (died ? 0 : ship.hitPoints);
      const std::int32_t kind = gTouching;
      record.cloudHits += kind == kCloudKind ? 1 : 0;
      if (std::getenv("KORVANE_PILOT_HITS") != nullptr) {
        std::printf("hit stage %d tick %d by %d at %d %d, boss on %d ticks, craft at %d %d\n", record.stage, tick,
                    kind, gTouchX, gTouchY, bossAt >= 0 ? tick - bossAt : -1, ship.x, ship.y);
      }
    }
    if (bossAt < 0 && BossOnStage()) bossAt = tick, record.levelAtBoss = ship.attackLevel;
    if (bossAt >= 0) record.bossTicks = tick - bossAt;
    if (gPlayView.status == kStageClear) record.cleared = true;
    if (gPlayView.status == kStageClear || gPlayView.status == kGameOver) break;
  }
  record.boulders = EndBoulderWatch();
  return record;
}

}  // namespace

void EnterStage(std::int32_t stageIndex, std::int32_t lives) {
  gPlayView.status = kPlaying;
  DestroyAllObjects();
  StopMusic();
  gStageEndCounter = 0;
  gGameProgress.stageIndex = stageIndex;
  gPlayerShip.lives = lives;  // the first stage's new game sets the same
  gInputState = {};
  SwitchScreen(PlayScreen);
}

void LeavePlay() {
  gPlayView.status = kPlaying;
  DestroyAllObjects();
  StopMusic();
  gInputState = {};
}

namespace {

// A drawing step that draws nothing.
void DrawNothing() {}

std::vector<PilotStage> Fly(std::int32_t difficulty, unsigned seed, std::int32_t first, std::int32_t last,
                            std::int32_t lateTicks, const std::filesystem::path& frames, PlayStep draw) {
  const auto savedSteps = gPlaySteps;
  std::replace(gPlaySteps.begin(), gPlaySteps.end(), PlayStep{RenderPlayFrame}, draw);
  std::replace(gPlaySteps.begin(), gPlaySteps.end(), PlayStep{CheckCollisions}, PlayStep{NoteTouchThenCollide});
  gDataFile.difficulty = difficulty;
  gGameProgress = {};
  handheld::crt::srand(seed);
  // The volleys follow the craft's age: as at a fresh start of the program, so that a
  // seed's run does not depend on the runs before it.
  ResetVolleyPhases();
  gPlayerShip.age = 0;
  const std::int32_t lives = 7 - 2 * difficulty;
  ReactionPilot pilot(lateTicks);
  std::vector<PilotStage> stages;
  const std::string prefix = "d" + std::to_string(difficulty) + "-late" + std::to_string(60 * lateTicks) + "-seed" +
                             std::to_string(seed) + "-";
  // The stages before the first are flown too, so that the craft arrives as in a game.
  for (std::int32_t s = 0; s < last; ++s) {
    PilotStage record = FlyStage(s, lives, pilot, frames, prefix);
    if (s + 1 >= first) stages.push_back(record);
  }
  LeavePlay();
  gPlaySteps = savedSteps;
  return stages;
}

}  // namespace

std::vector<PilotStage> FlyStages(std::int32_t difficulty, unsigned seed, std::int32_t first, std::int32_t last,
                                  std::int32_t lateTicks, const std::filesystem::path& frames) {
  return Fly(difficulty, seed, first, last, lateTicks, frames, DrawWatchingBoulders);
}

std::vector<std::int32_t> StageHits(std::int32_t difficulty, unsigned seed, std::int32_t last, std::int32_t lateTicks) {
  std::vector<std::int32_t> hits;
  for (const PilotStage& s : Fly(difficulty, seed, 1, last, lateTicks, {}, DrawNothing)) hits.push_back(s.hits);
  return hits;
}

std::string ReportLine(std::int32_t difficulty, unsigned seed, const PilotStage& s) {
  // Each boulder's ticks in sight before it could reach the craft, "-" for a stage without.
  std::string warning = s.boulders.empty() ? "-" : "";
  for (const BoulderSight& b : s.boulders) warning += (warning.empty() ? "" : ",") + std::to_string(b.WarningTicks());
  std::array<char, 200> line{};
  std::snprintf(line.data(), line.size(), "%10d  %4u  %5d  %4d  %6d  %6d  %10d  %7d  %7s  %5d  %10d  %5d  %s", difficulty,
                seed, s.stage, s.hits, s.cloudHits, s.damage, s.livesLost, s.boulderLivesLost, s.cleared ? "yes" : "no",
                s.ticks, s.bossTicks, s.levelAtBoss, warning.c_str());
  return line.data();
}

}  // namespace korvane::testing
