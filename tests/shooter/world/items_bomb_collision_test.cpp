// Items, explosions, glows, the super bomb and the collision pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "objects_fixture.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/play_screen.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

class EffectsTest : public ObjectsTest {};

TEST_F(EffectsTest, AnItemRushesTo800CreepsTo600AndIsLost) {
  auto* item = Spawn<PowerUpItem>(30020);
  item->x = 100, item->y = 100, item->z = 4000;
  item->vx = 5, item->vy = 5, item->vz = -20;
  item->OnMessage(kMsgActivate, 0, 0);
  int ticks = 0;
  // The cap of 1000 ticks ends the loop even if the item stalls, so a broken approach fails the
  // check on z instead of hanging the run.
  while (item->z > 800 && ticks < 1000) {
    item->Move();
    item->Think();
    EXPECT_GE(item->frame, 6);
    EXPECT_LE(item->frame, 7);
    ++ticks;
  }
  EXPECT_EQ(item->z, 800) << "set back to exactly 800";
  int creeping = 0;
  while (item->state == kActive && creeping < 1000) {
    item->Move();
    item->Think();
    // The margin of 5 on both sides is one step at vx = 5, room for an item that passes a bound
    // before it turns.
    EXPECT_GE(item->x, 10 - 5);
    EXPECT_LE(item->x, 200 + 5);
    ++creeping;
  }
  // 200 units in 40 ticks is 5 a tick. At exactly 600 the item still lives; tick 41 takes it below
  // and ends the loop.
  EXPECT_EQ(creeping, 41) << "40 ticks from 800 to 600, lost below it";
  // Picked up: gone without a spark.
  auto* caught = Spawn<PowerUpItem>(30016);
  caught->OnMessage(kMsgActivate, 0, 0);
  caught->OnMessage(kMsgWasHit, 0, 0);
  EXPECT_EQ(caught->state, kInactive);
  // Removed objects stay listed until a flush, and none has run here, so the empty list shows both
  // that no spark was spawned and that items are filed in another group.
  EXPECT_EQ(GroupList(kGroupEffects), nullptr);
}

TEST_F(EffectsTest, ExplosionsPlayTheirFramesOnceAndTheHarmfulOneFourTimes) {
  auto* explosion = Spawn<Explosion>(30002);
  explosion->z = 1000;
  explosion->OnMessage(kMsgActivate, 0, 0);
  int ticks = 0;
  while (explosion->state == kActive) explosion->Move(), ++ticks;
  EXPECT_EQ(ticks, 8) << "7 frames, removed on the next";
  auto* harmful = Spawn<HarmfulExplosion>(30001);
  harmful->z = 700;
  harmful->OnMessage(kMsgActivate, 0, 0);
  harmful->OnMessage(kMsgWasHit, 0, 0);
  EXPECT_EQ(harmful->state, kActive) << "a touch does not end it";
  ticks = 0;
  while (harmful->state == kActive) harmful->Move(), ++ticks;
  // Four rounds of 7 frames take 28 ticks, and the removal comes on the 29th.
  EXPECT_EQ(ticks, 29);
}

TEST_F(EffectsTest, GlowLayoutsTruncateTowardZero) {
  struct Case {
    std::int32_t size;
    std::array<std::int32_t, 5> circles, depths;
  };
  // Circles scale the row of size 26 and depths the row of size 22, with the fraction cut off. For
  // size 16 the second circle is 22 * 16 / 26 = 13.5, so 13. For size 26 the third depth is -60 *
  // 26 / 22 = -70.9, so -70, where rounding down would give -71.
  const Case cases[] = {
      {26, {26, 22, 18, 14, 10}, {-177, -118, -70, -35, -11}},
      {22, {22, 18, 15, 11, 8}, {-150, -100, -60, -30, -10}},
      {16, {16, 13, 11, 8, 6}, {-109, -72, -43, -21, -7}},
      {12, {12, 10, 8, 6, 4}, {-81, -54, -32, -16, -5}},
  };
  for (const Case& c : cases) {
    ThrusterGlow glow;
    LayOutThrusterGlows(glow, c.size);
    EXPECT_EQ(glow.circleSize, c.circles) << c.size;
    EXPECT_EQ(glow.depthOffset, c.depths) << c.size;
  }
}

TEST_F(EffectsTest, TheBombClearsEnemyFireFromItsFirstTickAndHitsTwiceAtItsEnd) {
  PlayerShip& ship = ActiveCraft();
  ScriptedEnemy* enemy = Enemy(30028, 0, 0, 3000);  // 1200 points
  ScriptedEnemy* rammer = Enemy(30038, 0, 0, 3000);
  for (int i = 0; i < 30; ++i) Spawn<Projectile>(30003)->OnMessage(kMsgActivate, 0, 0);
  auto* item = Spawn<PowerUpItem>(30017);
  item->OnMessage(kMsgActivate, 0, 0);
  ship.bombs = 1;
  gInputState.bomb = 1;
  // Reads the bomb key set above and starts the bomb, so it has to run before the clearing pass,
  // which depends on a bomb being under way.
  ControlPlayer();
  ClearFireForBomb();
  EXPECT_EQ(ReleaseCount(), 31) << "30 shots and the contact enemy";
  EXPECT_EQ(rammer->state, kInactive);
  EXPECT_EQ(item->state, kActive);
  // The flush deletes the 30 shots and the rammer, so the rammer pointer must not be used from
  // here on. The enemy was not released and can still be read.
  FlushReleaseList();

  std::vector<std::int32_t> hitPoints;
  std::vector<std::int32_t> timers;
  for (int tick = 0; tick < 14; ++tick) {
    ship.Move();
    ship.Think();
    // The timer is recorded after Think and before the collision pass, so each entry is the value
    // that CheckCollisions sees in that tick.
    timers.push_back(ship.bombTimer);
    CheckCollisions();
    hitPoints.push_back(enemy->hitPoints);
  }
  EXPECT_THAT(timers, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0));
  // Entry i of the timers is i + 2 while the bomb runs. Timer 10 does no harm yet; timers 11 and
  // 12 take 250 each, 1200 to 950 to 700, and after the reset to 0 nothing more is lost.
  EXPECT_EQ(hitPoints[8], 1200);
  EXPECT_EQ(hitPoints[9], 950);
  EXPECT_EQ(hitPoints[10], 700);
  EXPECT_EQ(hitPoints[13], 700);
}

TEST_F(EffectsTest, TheBombFlashFillsByCraftAndThenBlinks) {
  gPlayerShip.craft = 2;
  gPlayerShip.bombTimer = 0;
  EXPECT_FALSE(DrawBombFlash());
  gPlayerShip.bombTimer = 1;
  EXPECT_TRUE(DrawBombFlash());
  EXPECT_EQ(gBackBuffer[0], 0x4040);
  EXPECT_EQ(gBackBuffer[kScreenWidth * kScreenHeight - 1], 0x4040) << "rays of no width at the first tick";
  gPlayerShip.bombTimer = 9;
  // The timer stays at 9 for both draws, so the change from white to 0x0808 comes from the frame
  // counter alone.
  gFrameCounter = 3;
  DrawBombFlash();
  EXPECT_EQ(gBackBuffer[500], 0xFFFF);
  gFrameCounter = 4;
  DrawBombFlash();
  EXPECT_EQ(gBackBuffer[500], 0x0808);
}

// The collision table: tested objects, what they meet, and the messages both get.
TEST_F(EffectsTest, CollisionsFollowGroupsAndStates) {
  PlayerShip& ship = ActiveCraft();
  const std::int32_t cx = CentreX(ship), cy = CentreY(ship);
  // Centres the object's box on the craft, 50 nearer than the craft's own z, and activates it. It
  // returns the object so that the caller can still set its damage.
  auto at = [&](GameObject* o) {
    o->x = cx - o->width / 2, o->y = cy - o->height / 2, o->z = ship.z - 50;
    o->OnMessage(kMsgActivate, 0, 0);
    return o;
  };
  // Two enemies under one shot: the newest spawned takes it.
  ScriptedEnemy* older = Enemy(30028, 100, 100, 3000);
  ScriptedEnemy* newer = Enemy(30028, 100, 100, 3000);
  auto* shot = Spawn<Projectile>(30008);
  shot->x = 110, shot->y = 110, shot->z = 3000, shot->damage = 40, shot->vz = 400;
  shot->OnMessage(kMsgActivate, 0, 0);
  auto* laser = Spawn<LaserBeam>(30010);
  laser->x = 110, laser->y = 110, laser->z = 3000, laser->damage = 20;
  laser->OnMessage(kMsgActivate, 0, 0);
  GameObject* enemyShot = at(Spawn<Projectile>(30003));
  enemyShot->damage = 20;
  GameObject* item = at(Spawn<PowerUpItem>(30019));

  gPlayView.status = kCraftFlyingIn;
  CheckCollisions();
  EXPECT_EQ(newer->hitPoints, 1200) << "nothing collides unless playing";

  gPlayView.status = kPlaying;
  CheckCollisions();
  // Both take their damage in one pass: 1200 - 20 - 40 = 1140.
  EXPECT_EQ(newer->hitPoints, 1200 - 20 - 40) << "the laser (newest) and the shot";
  EXPECT_EQ(older->hitPoints, 1200 - 20) << "the shot was used up; the laser goes on";
  EXPECT_EQ(shot->state, kInactive);
  EXPECT_EQ(laser->state, kActive);
  // The item restores hit points, as the blinking case below shows. Ending at 80 therefore means
  // it was taken before the shot's 20 came off; the other order would have refilled the craft to
  // 100.
  EXPECT_EQ(ship.hitPoints, 80);
  EXPECT_EQ(item->state, kInactive);
  EXPECT_EQ(enemyShot->state, kInactive);
  FlushReleaseList();

  // Blinking: items only.
  ship.state = kShipBlinking;
  ship.hitPoints = 50;
  GameObject* shot2 = at(Spawn<Projectile>(30003));
  shot2->damage = 20;
  GameObject* item2 = at(Spawn<PowerUpItem>(30019));
  CheckCollisions();
  EXPECT_EQ(ship.hitPoints, 100);
  EXPECT_EQ(item2->state, kInactive);
  EXPECT_EQ(shot2->state, kActive);

  // A harmful burst keeps hurting while it overlaps; a dead craft is not hit again.
  ship.state = kActive;
  ship.hitPoints = 100;
  // This shot still overlaps the craft, which can be hit again now that it is active. Left in
  // place, it would add its 20 to the burst's damage.
  shot2->OnMessage(kMsgRemove, 0, 0);
  FlushReleaseList();
  GameObject* burst = at(Spawn<HarmfulExplosion>(30001));
  burst->damage = 20;
  for (int tick = 0; tick < 3; ++tick) CheckCollisions();
  // Three passes at 20 each take 100 down to 40, so neither the burst nor the craft drops out
  // after the first touch.
  EXPECT_EQ(ship.hitPoints, 40);
  ship.hitPoints = 10;
  at(Spawn<Projectile>(30003))->damage = 20;
  // The burst is still there beside the new shot, and either one's 20 is enough to kill at 10 hit
  // points. Lives are read first so that a second death in the same pass would show.
  const std::int32_t lives = ship.lives;
  CheckCollisions();
  EXPECT_EQ(ship.lives, lives - 1) << "one death for two hits";
}

TEST_F(EffectsTest, ABombTickHitsEveryEnemyWhateverItsState) {
  ActiveCraft();
  // Set by hand to a value at which the bomb hits. Nothing here runs the craft's Think, so both
  // passes see 11.
  gPlayerShip.bombTimer = 11;
  ScriptedEnemy* dead = Enemy(30025, 0, 0, 3000);
  dead->state = kInactive;
  CheckCollisions();
  // One bomb hit takes 250, so 100 left means the enemy was hit from 350 although it was inactive.
  // The second hit finishes it and pays the score.
  EXPECT_EQ(dead->hitPoints, 100);
  EXPECT_EQ(gGameProgress.score, 0);
  CheckCollisions();
  EXPECT_EQ(gGameProgress.score, KillScore(350, kNormal)) << "a kill on a bomb tick pays";
}

}  // namespace
}  // namespace korvane::testing
