// Enemies and bosses: damage, kills and their score by difficulty, explosions, the boss's
// dying sequence and the stage it ends, animation modes, the hit flash, fire and the
// commands of their scripts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "objects_fixture.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/world/world_rules.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAreArray;

class EnemiesTest : public ObjectsTest {};

// Easy pays half a kill's worth, Normal three quarters and Hard all of it, in whole tens: 75, 125
// and 12375 come out as 80, 130 and 12380. The second half follows the same rule through a real
// kill.
TEST_F(EnemiesTest, AKillPaysItsScoreByDifficulty) {
  struct Case {
    std::int32_t value, difficulty, pays;
  };
  for (const Case c : {Case{100, 0, 50}, Case{100, 1, 80}, Case{100, 2, 100}, Case{250, 0, 130},
                       Case{16500, 1, 12380}, Case{350, 2, 350}}) {
    EXPECT_EQ(KillScore(c.value, c.difficulty), c.pays) << c.value << " at " << c.difficulty;
  }
  gDataFile.difficulty = kEasy;
  ScriptedEnemy* enemy = Enemy(30025, 0, 0, 3000);
  // This enemy has 350 hit points. A hit of 349 leaves it one, so it only raises the flash flag
  // and pays nothing; the next single point kills it, and half of 350, 175, is paid as 180.
  enemy->OnMessage(kMsgHit, 30008, 349);
  EXPECT_EQ(enemy->state, kActive);
  EXPECT_EQ(enemy->hitFlag, 1);
  EXPECT_EQ(gGameProgress.score, 0);
  enemy->OnMessage(kMsgHit, 30008, 1);
  EXPECT_EQ(enemy->state, kInactive);
  EXPECT_EQ(gGameProgress.score, 180);
}

// One big explosion is made first, then a small one for each full thousand of explosionSize, seven
// at most: 999 gives 1 + 0, 2000 gives 1 + 2, 7999 gives 1 + 7, and 30000 stops at the same eight.
TEST_F(EnemiesTest, ABigKillScattersUpToSevenSmallExplosions) {
  struct Case {
    std::int32_t points;
    int explosions;
  };
  for (const Case c : {Case{999, 1}, Case{2000, 3}, Case{7999, 8}, Case{30000, 8}}) {
    // Each case needs an empty world, or the effects of the case before would be counted again.
    ResetWorld();
    ScriptedEnemy* enemy = Enemy(30025, 0, 0, 3000);
    enemy->explosionSize = c.points;
    enemy->OnMessage(kMsgHit, 30008, 1000);
    EXPECT_EQ(CountKind(kGroupEffects, 30002), c.explosions) << c.points;
    // New objects go to the head of their group's list, so the oldest is at the back. Half its
    // width of 128 is the 64 taken off the enemy's centre below.
    GameObject* big = InGroup(kGroupEffects).back();  // the first made
    EXPECT_EQ(big->width, 128);
    EXPECT_EQ(big->x, CentreX(*enemy) - 64);
    EXPECT_EQ(big->vz, -150);
  }
}

TEST_F(EnemiesTest, AStageBossDiesOverItsTicksWithExplosionsAndClearsTheStage) {
  auto* boss = static_cast<Boss*>(Enemy(30060, 0, 0, 3000));  // 35000 points: 80 dying ticks
  ASSERT_EQ(boss->stageBoss, 1);
  // Starting at age 5 shows that the explosions follow the boss's age and not the ticks since its
  // death: the first comes at age 7, two ticks on, and not after a full seven.
  boss->age = 5;
  boss->OnMessage(kMsgHit, 30008, 35000);
  EXPECT_EQ(boss->state, kBossDyingState);
  EXPECT_EQ(boss->dyingTicks, 80);
  EXPECT_EQ(gPlayView.status, kBossDying);
  std::vector<std::int32_t> explosionAges;
  int ticks = 0;
  while (boss->state == kBossDyingState) {
    const int before = CountKind(kGroupEffects, 30002);
    // The age is read before Think, so the list holds the age each think started from.
    const std::int32_t age = boss->age;
    boss->Think();
    // An explosion counts only if the boss is still dying after the think, so whatever the
    // removing think makes is not held to the seven-tick rhythm.
    if (CountKind(kGroupEffects, 30002) > before && boss->state == kBossDyingState) explosionAges.push_back(age);
    ++ticks;
  }
  EXPECT_EQ(ticks, 82) << "81 thinks dying, removed on the next";
  EXPECT_EQ(explosionAges.front(), 7);
  for (std::size_t i = 1; i < explosionAges.size(); ++i) EXPECT_EQ(explosionAges[i] - explosionAges[i - 1], 7);
  EXPECT_EQ(gPlayView.status, kStageClear);
  EXPECT_EQ(gGameProgress.score, KillScore(35000, kNormal));

  // A boss that is not the stage's leaves the status alone; one removed alive pays nothing.
  gPlayView.status = kPlaying;
  // The dead boss's pay is still in the score and would hide whether the removal below pays
  // anything.
  gGameProgress.score = 0;
  auto* escort = static_cast<Boss*>(Enemy(30047, 0, 0, 3000));
  escort->OnMessage(kMsgRemove, 0, 0);
  EXPECT_EQ(gGameProgress.score, 0);
  EXPECT_EQ(gPlayView.status, kPlaying);
  // A stage boss leaving alive still clears the stage; game over wins.
  gPlayView.status = kGameOver;
  // The hit is large enough to kill, yet neither the dying nor the clearing of the stage may
  // overwrite a game over.
  Enemy(30043, 0, 0, 3000)->OnMessage(kMsgHit, 30008, 20000);
  EXPECT_EQ(gPlayView.status, kGameOver);
  gPlayView.status = kPlaying;
  Enemy(30043, 0, 0, 3000)->OnMessage(kMsgRemove, 0, 0);
  EXPECT_EQ(gPlayView.status, kStageClear);
}

struct AnimationCase {
  std::int32_t mode, first, last;
  std::vector<std::int32_t> frames;
};

// Mode 1 runs to the last frame and holds it, and mode 2 starts over after it. Mode 3 runs there
// and back once, then rests on the first frame. Mode 4 keeps going back and forth and shows the
// first frame twice at each return, hence the 0, 0 in its row.
TEST_F(EnemiesTest, AnimationModesRunTheirFrames) {
  const AnimationCase cases[] = {
      {1, 0, 3, {0, 1, 2, 3, 3, 3}},
      {2, 0, 2, {0, 1, 2, 0, 1, 2, 0}},
      {3, 1, 3, {1, 2, 3, 2, 1, 1, 1, 1}},
      {4, 0, 2, {0, 1, 2, 1, 0, 0, 1, 2}},
  };
  for (const AnimationCase& c : cases) {
    ScriptedEnemy* enemy = Enemy(30025, 0, 0, 3000);
    const std::int32_t args[] = {c.mode, c.first, c.last};
    enemy->OnScriptCommand(100002, args);
    // The command itself puts the first frame up, so that one is noted before any tick has run.
    std::vector<std::int32_t> frames = {enemy->frame};
    while (frames.size() < c.frames.size()) {
      enemy->Move();
      enemy->Think();
      frames.push_back(enemy->frame);
    }
    EXPECT_THAT(frames, ElementsAreArray(c.frames)) << "mode " << c.mode;
  }
}

TEST_F(EnemiesTest, AHitShowsOneWhiteFrameNeverTwoRunning) {
  // A one-frame 2 x 2 picture of one colour over the middle of the screen, at focal depth.
  static const std::uint16_t kPicture[] = {0x1234, 0x1234, 0x1234, 0x1234};
  ScriptedEnemy* enemy = Enemy(30025, 100, 100, 600);
  enemy->SetImage(kPicture, 0, 0, 2, 2);
  enemy->frameWidth = 2, enemy->frameHeight = 2, enemy->frameCount = 1, enemy->frame = 0;
  auto drawn = [&] {
    // The pixel is cleared first, so that a colour left by the previous tick cannot pass for one
    // drawn now.
    gBackBuffer[120 * kScreenWidth + 120] = 0;
    enemy->Draw();
    return gBackBuffer[120 * kScreenWidth + 120];
  };
  std::vector<std::uint16_t> seen;
  for (int tick = 0; tick < 4; ++tick) {
    // Hits land on ticks 0, 1 and 2. The one on tick 1 shows no white because tick 0 did, tick 2
    // may flash again, and tick 3, without a hit, is back to the picture's colour.
    if (tick < 3) enemy->OnMessage(kMsgHit, 30008, 1);
    seen.push_back(drawn());
  }
  EXPECT_THAT(seen, ElementsAreArray({kWhite, std::uint16_t{0x1234}, kWhite, std::uint16_t{0x1234}}));
}

TEST_F(EnemiesTest, FireAimsAtTheCraftAtTheSpeedOfTheDifficulty) {
  PlayerShip& ship = ActiveCraft();
  struct Case {
    std::int32_t difficulty, speed;
  };
  for (const Case c : {Case{kEasy, 64}, Case{kNormal, 80}, Case{kHard, 96}}) {
    // The last difficulty's shot has to go, so that the head of the fire list can only be the one
    // fired in this round.
    DestroyAllObjects();
    gDataFile.difficulty = c.difficulty;
    // Straight ahead of the craft's centre, so the aim is along z only.
    ScriptedEnemy* enemy = Enemy(30025, CentreX(ship) - 27, CentreY(ship) - 27, 5000);
    // The arguments are all zero, so the shot's speed comes from the aim and the difficulty alone:
    // 80 at Normal, a fifth less at Easy and a fifth more at Hard.
    const std::int32_t fire[] = {0, 0, 0, 0, 0};
    enemy->Fire(7004, fire);
    GameObject* shot = GroupList(kGroupEnemyFire);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->kind, 30003);
    EXPECT_EQ(shot->vz, -c.speed);
    EXPECT_EQ(shot->target, &ship);
    EXPECT_EQ(shot->damage, 20);
    EXPECT_EQ(shot->z, 5000);
  }
  // Nothing at depth 200 or without a target; an unknown type makes nothing.
  DestroyAllObjects();
  // The third argument is a velocity along z that type 7000 would use, so only the depth or the
  // lack of a target can stop the first two shots.
  const std::int32_t fire[] = {0, 0, -10, 0, 0};
  ScriptedEnemy* near = Enemy(30025, 0, 0, 200);
  near->Fire(7000, fire);
  ScriptedEnemy* blind = Enemy(30025, 0, 0, 3000);
  blind->target = nullptr;
  blind->Fire(7000, fire);
  // This enemy is far enough off and keeps its target, which leaves the type as the only reason
  // for no shot.
  Enemy(30025, 0, 0, 3000)->Fire(7012, fire);
  EXPECT_EQ(GroupList(kGroupEnemyFire), nullptr);
}

TEST_F(EnemiesTest, AFanTurnsByNegativeDegreesAndMissilesTakeTheirLaunch) {
  ActiveCraft();
  ScriptedEnemy* enemy = Enemy(30043, 0, 0, 3000);
  const std::int32_t fan[] = {0, 0, -100, 0, -6};
  enemy->Fire(7000, fan);
  GameObject* shot = GroupList(kGroupEnemyFire);
  // z' = z cos - x sin, x' = z sin + x cos with z -100 at -6 degrees.
  EXPECT_EQ(shot->vz, -100);
  // The exact values are about -99.45 and 10.45, and both end on the next lower whole number, not
  // the nearest: -100 and 10.
  EXPECT_EQ(shot->vx, 10);
  const std::int32_t launch[] = {0, 0, 0, 5, -30};
  enemy->Fire(7011, launch);
  // The fan's shot is still in the group; the missile is found because the newest object heads the
  // list. Its launch direction is kept within a full turn, so -30 reads as 330.
  auto* missile = dynamic_cast<EnemyHomingMissile*>(GroupList(kGroupEnemyFire));
  ASSERT_NE(missile, nullptr);
  EXPECT_EQ(missile->launchDirection, 330);
  EXPECT_EQ(missile->launchDuration, 5);
  EXPECT_EQ(missile->homingSpeed, 160);
  EXPECT_EQ(missile->explodeNear, 1);
  EXPECT_EQ(missile->aimPending, 1111);
}

TEST_F(EnemiesTest, ScriptCommandsSetVelocityThroughTheMirrorAndTurnIt) {
  ScriptedEnemy* enemy = Enemy(30023, 0, 0, 3000);
  enemy->mirrorX = 1;
  const std::int32_t velocity[] = {8, 3, -60};
  enemy->OnScriptCommand(100000, velocity);
  EXPECT_EQ(enemy->vx, -8);
  EXPECT_EQ(enemy->vy, 3);
  EXPECT_EQ(enemy->vz, -60);
  // With the mirror off, the signs below come from the turn alone.
  enemy->mirrorX = 0;
  enemy->vx = 0, enemy->vy = 0, enemy->vz = -100;
  const std::int32_t turn[] = {2, 30, 140};
  enemy->OnScriptCommand(100001, turn);
  // (0, 0, -100) turned 140 degrees in the z-x plane, scaled to 30.
  EXPECT_EQ(enemy->vz, 22);
  // The exact values are about 22.98 along z and -19.28 along x; the fractions are dropped.
  EXPECT_EQ(enemy->vx, -19);
  const std::int32_t glow[] = {20, 0, 0};
  enemy->OnScriptCommand(100011, glow);
  auto* attached = dynamic_cast<ThrusterGlow*>(GroupList(kGroupEffects));
  ASSERT_NE(attached, nullptr);
  EXPECT_EQ(attached->target, enemy);
  EXPECT_EQ(attached->circleSize[0], 20);
}

TEST_F(EnemiesTest, ACarrierDropsItsItemAndARammerVanishesNear) {
  ScriptedEnemy* carrier = Enemy(30035, 50, 50, 3000);
  carrier->OnMessage(kMsgHit, 30008, 250);
  ASSERT_EQ(CountKind(kGroupEnemyFire, 30019), 1);
  GameObject* item = GroupList(kGroupEnemyFire);
  EXPECT_EQ(item->z, 3000);
  EXPECT_EQ(item->vz, -20);
  EXPECT_EQ(item->target, &gPlayerShip);

  // Cleared so that the zero at the end shows that a rammer vanishing at depth 400 pays nothing,
  // unlike one shot down.
  gGameProgress.score = 0;
  ScriptedEnemy* rammer = Enemy(30039, 0, 0, 401);
  rammer->Think();
  EXPECT_EQ(rammer->state, kActive);
  rammer->z = 400;
  rammer->Think();
  EXPECT_EQ(rammer->state, kInactive);
  EXPECT_EQ(gGameProgress.score, 0);
}

TEST_F(EnemiesTest, ACirclingEnemySteersAroundTheViewCentre) {
  // The enemy is level with the centre and beside it, so circling moves it along y only. Farther
  // out the same -10 remains and a pull of -20 along x is added.
  ScriptedEnemy* enemy = Enemy(30026, 120 + 30, 155, 3000);  // inside the ring
  enemy->Think();
  EXPECT_EQ(enemy->vx, 0);
  EXPECT_EQ(enemy->vy, -10);
  enemy->x = 120 + 200;  // outside: pulled in
  enemy->Think();
  EXPECT_EQ(enemy->vx, -20);
  EXPECT_EQ(enemy->vy, -10);
  // The command that sets the velocity of other enemies changes nothing here: vx keeps the -20 of
  // the last Think.
  const std::int32_t velocity[] = {5, 5, 5};
  enemy->OnScriptCommand(100000, velocity);
  EXPECT_EQ(enemy->vz, 0) << "its script does not steer it";
  EXPECT_EQ(enemy->vx, -20);
}

}  // namespace
}  // namespace korvane::testing
