// A stage played headless with the game's own pictures: a small fixture stage (fighters,
// item carriers, the first stage's boss firing back) against a player who holds fire,
// drifts to catch items and uses one bomb. The run must show shots, hits, items,
// explosions, the boss's death and the end of the stage. With KORVANE_STAGE_SHOTS set to
// a folder, frames along the way are written there as PNG files for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sine_cosine_table.h"
#include "shooter/shell/sound_setup.h"
#include "shooter/shell/world_links.h"
#include "shooter/world/enemy_sheets.h"
#include "shooter/world/glow_sprites.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_screen.h"
#include "shooter/world/spawn_object.h"
#include "shooter/world/stage_end.h"
#include "support/bundled_resources.h"
#include "support/headless_device.h"
#include "frame_png.h"

namespace korvane {
extern const handheld::ResourceTable kResources;
}  // namespace korvane

namespace korvane::testing {
namespace {

void HallOfFame() {}
void Briefing() {}
void Ending() {}
void Title() {}

// One spawn of the fixture stage: tick, kind, place, velocity.
struct FixtureSpawn {
  std::int32_t tick, kind, x, y, z, vx, vy, vz;
};
constexpr FixtureSpawn kFixtureStage[] = {
    {40, 30032, 90, 120, 4000, 0, 0, -60},   {60, 30021, -60, 60, 5000, 3, 1, -80},
    {70, 30021, 240, 60, 5000, -3, 1, -80},  {80, 30021, 90, 200, 5000, 0, -1, -80},
    {110, 30032, 60, 80, 4000, 1, 0, -60},   {150, 30025, 60, 100, 4500, 0, 0, -70},
    {160, 30025, 130, 140, 4500, 0, 0, -70}, {190, 30032, 110, 150, 4000, 0, 0, -60},
    {230, 30023, 80, 100, 5000, 0, 0, -60},  {300, 30043, -32, 13, 4000, 0, 0, -20},
};
constexpr std::int32_t kBossKind = 30043;
constexpr std::int32_t kBossHoldDepth = 2600;

// The fixture's stage script: spawns on its ticks; the boss stops at its depth and fires
// an aimed shot every 40 ticks.
void RunFixtureStage() {
  for (const FixtureSpawn& s : kFixtureStage) {
    if (s.tick != gFrameCounter) continue;
    auto* enemy = static_cast<ScriptedEnemy*>(SpawnObject(s.kind, 0, 0));
    enemy->scriptRecords = nullptr;  // this fixture is its script
    enemy->x = s.x, enemy->y = s.y, enemy->z = s.z;
    enemy->vx = s.vx, enemy->vy = s.vy, enemy->vz = s.vz;
    enemy->OnMessage(kMsgActivate, 0, 0);
  }
  for (GameObject* o = GroupList(kGroupEnemies); o != nullptr; o = o->next) {
    auto* enemy = dynamic_cast<ScriptedEnemy*>(o);
    if (enemy == nullptr || enemy->state != kActive) continue;
    if (enemy->kind == kBossKind && enemy->z <= kBossHoldDepth) enemy->vz = 0;
    if (enemy->age % 40 == 39) {
      const std::int32_t aimed[] = {0, 0, 0, 0, 0};
      enemy->Fire(7004, aimed);
    }
    if (enemy->animMode == 0) {
      const std::int32_t cycle[] = {2, 0, enemy->frameCount - 1};
      enemy->OnScriptCommand(100002, cycle);
    }
  }
}

TEST(StageRunTest, AFixtureStagePlaysFromShotsAndItemsToTheBossAndTheStageEnd) {
  handheld::testing::HeadlessDevice device(handheld::testing::WithResources(kResources));
  const char* shotsEnv = std::getenv("KORVANE_STAGE_SHOTS");
  const std::filesystem::path shots = shotsEnv != nullptr ? shotsEnv : "";
  FillSineCosineTable();
  MakeGlowSprites();
  gMixRate = 0;
  gDataFile.difficulty = kNormal;
  gGameProgress = {};
  gPlayView = {};
  gInputState = {};
  gStageEndCounter = 0;
  const auto savedSteps = gPlaySteps;
  gPlaySteps[0] = RunFixtureStage;
  gScreenLinks = {Title, PlayScreen, Title, HallOfFame, Briefing, Ending};
  SwitchScreen(PlayScreen);

  auto count = [](std::int32_t group) {
    int n = 0;
    for (GameObject* o = GroupList(group); o != nullptr; o = o->next) ++n;
    return n;
  };
  int mostShots = 0, mostEffects = 0, lowestBossHitPoints = 1 << 30;
  std::int32_t bestLevel = 0;
  bool bossDying = false, cleared = false;
  int clearedAt = -1, dyingAt = -1;
  const std::vector<int> moments = {60, 120, 170, 230, 330, 401, 404, 411};
  for (int tick = 0; tick < 4000; ++tick) {
    // The player: fire held, drifting left and right across the middle to meet items,
    // and one bomb once the boss is there.
    gInputState.fire = 1;
    gInputState.left = (tick / 30) % 2 == 0 ? 1 : 0;
    gInputState.right = gInputState.left == 0 ? 1 : 0;
    if (tick == 400) gInputState.bomb = 1;
    PlayScreen();
    // The stage's own script would have named these kinds for the stage load.
    if (tick == 0) {
      for (const FixtureSpawn& spawn : kFixtureStage) LoadEnemySheet(spawn.kind);
    }
    if (gCurrentScreen != PlayScreen || gGameProgress.stageIndex != 0) break;
    mostShots = std::max(mostShots, count(kGroupPlayerShots));
    mostEffects = std::max(mostEffects, count(kGroupEffects));
    bestLevel = std::max(bestLevel, gPlayerShip.attackLevel);
    for (GameObject* o = GroupList(kGroupEnemies); o != nullptr; o = o->next) {
      if (o->kind == kBossKind) lowestBossHitPoints = std::min(lowestBossHitPoints, o->hitPoints);
    }
    if (gPlayView.status == kBossDying && !bossDying) bossDying = true, dyingAt = tick;
    if (gPlayView.status == kStageClear && !cleared) cleared = true, clearedAt = tick;
    const bool moment = std::find(moments.begin(), moments.end(), tick) != moments.end() ||
                        (dyingAt >= 0 && tick - dyingAt < 80 && (tick - dyingAt) % 20 == 1) ||
                        (clearedAt >= 0 && (tick - clearedAt == 40 || tick - clearedAt == 120));
    if (!shots.empty() && moment) WriteBackBufferPng(shots / ("stage-" + std::to_string(10000 + tick).substr(1) + ".png"));
  }
  EXPECT_GT(mostShots, 0);
  EXPECT_GT(mostEffects, 0) << "explosions and sparks";
  EXPECT_GE(bestLevel, 1) << "an item was caught";
  EXPECT_GT(gGameProgress.score, 0);
  EXPECT_LE(lowestBossHitPoints, 0) << "the boss was destroyed";
  EXPECT_TRUE(bossDying);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(gGameProgress.stageIndex, 1) << "the next stage follows in play";
  EXPECT_EQ(gCurrentScreen, PlayScreen);
  EXPECT_GT(gPlayerShip.lives, 0);
  gPlaySteps = savedSteps;
  DestroyAllObjects();
  SwitchScreen(nullptr);
  gScreenLinks = {nullptr, nullptr, nullptr};
}

}  // namespace
}  // namespace korvane::testing
