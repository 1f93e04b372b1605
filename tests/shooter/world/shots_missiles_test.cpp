// Shots, lasers and missiles: straight flight and its bounds, the sliding shot, sparks,
// the missiles' launch arc and their choice and loss of a target, and the enemy missile's
// aim and burst.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "objects_fixture.h"
#include "shooter/world/later_parts.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class ShotsTest : public ObjectsTest {};

TEST_F(ShotsTest, AStillShotFallsTowardTheViewerAndShotsLeaveTheirDepthRange) {
  auto* shot = Spawn<Projectile>(30003);
  shot->OnMessage(kMsgActivate, 0, 0);
  // The sideways speed of 4 is there to show that a vz of 0 holds back the whole step, not just
  // the depth. x stays at 70, where the shot was spawned.
  shot->vx = 4, shot->vy = 0, shot->vz = 0;
  shot->z = 2000;
  shot->Move();
  EXPECT_EQ(shot->x, 70) << "a shot with vz 0 does not move";
  shot->Think();
  // Think turns the standing shot into one that flies straight at the viewer; the sideways speed
  // is dropped too.
  EXPECT_THAT((std::vector<std::int32_t>{shot->vx, shot->vy, shot->vz}), ElementsAre(0, 0, -70));

  // The values sit on either side of each limit: 600 stays and 599 goes, 6100 stays and 6101 goes.
  // Kind 30006 may come nearer, down to 500.
  struct Bound {
    std::int32_t kind, z;
    bool stays;
  };
  for (const Bound b : {Bound{30003, 600, true}, Bound{30003, 599, false}, Bound{30003, 6101, false},
                        Bound{30004, 599, false}, Bound{30004, 6100, true}, Bound{30006, 500, true},
                        Bound{30006, 499, false}}) {
    auto* s = Spawn<Projectile>(b.kind);
    s->OnMessage(kMsgActivate, 0, 0);
    s->z = b.z;
    // Any speed but 0 will do; it keeps the rule for standing shots out of this check.
    s->vz = -1;
    s->Think();
    EXPECT_EQ(s->state == kActive, b.stays) << b.kind << " at " << b.z;
  }
}

TEST_F(ShotsTest, ASideShotHoldsAt700AndSlidesOffItsEdge) {
  auto* shot = Spawn<SideShot>(30006);
  shot->OnMessage(kMsgActivate, 0, 0);
  // Axis 0 slides along x, and the negative flag makes the step -10 per Think.
  shot->slideAxis = 0;
  shot->slideNegative = 1;
  shot->x = 0;
  shot->z = 690;
  shot->Think();
  // A depth of 690 is put back to 700 and held there. The speed left is -1 and not 0, which the
  // plain shot in the test above treats as standing still.
  EXPECT_EQ(shot->z, 700);
  EXPECT_EQ(shot->vz, -1);
  EXPECT_EQ(shot->x, -10);
  shot->mirrorX = 1;  // mirrored: the other way
  shot->Think();
  EXPECT_EQ(shot->x, 0);
  // The step is now +10, so 335 becomes 345 and passes the edge.
  shot->x = 335;
  shot->Think();
  EXPECT_EQ(shot->state, kInactive) << "gone past x 340";
}

TEST_F(ShotsTest, AHitMakesTheSparkOfItsDirectionAndALaserIgnoresHits) {
  auto* outgoing = Spawn<Projectile>(30008);
  outgoing->OnMessage(kMsgActivate, 0, 0);
  // The two shots differ in the sign of vz, away from the viewer and toward it, and each sign
  // makes its own kind of spark.
  outgoing->vz = 400;
  outgoing->OnMessage(kMsgWasHit, 0, 0);
  auto* incoming = Spawn<Projectile>(30003);
  incoming->OnMessage(kMsgActivate, 0, 0);
  incoming->vz = -50;
  incoming->OnMessage(kMsgWasHit, 0, 0);
  EXPECT_EQ(CountKind(kGroupEffects, 30014), 1);
  EXPECT_EQ(CountKind(kGroupEffects, 30015), 1);
  // The list keeps the newest at its head, so index 1 is the older spark, the one from the
  // outgoing shot.
  auto* far = static_cast<Explosion*>(InGroup(kGroupEffects)[1]);
  EXPECT_EQ(far->width, 150);
  EXPECT_EQ(far->z, outgoing->z + 300);
  EXPECT_EQ(far->vz, -100);
  EXPECT_EQ(outgoing->state, kInactive);

  auto* laser = Spawn<LaserBeam>(30010);
  laser->OnMessage(kMsgActivate, 0, 0);
  laser->OnMessage(kMsgWasHit, 0, 0);
  EXPECT_EQ(laser->state, kActive);
  // The count is still 1: the laser made no spark and stayed active.
  EXPECT_EQ(CountKind(kGroupEffects, 30014), 1);
}

TEST_F(ShotsTest, TheLaunchArcRunsItsAnglesThenTheMissileSearches) {
  struct Arc {
    std::int32_t kind;
    std::vector<std::int32_t> angles;
  };
  // Kind 30011 turns faster each tick, by 11, 14, 19, 25, 34, 45, 60 and 80 degrees; kind 30013
  // turns by an even 10.
  const Arc arcs[] = {
      {30011, {0, 11, 25, 44, 69, 103, 148, 208, 288}},
      {30013, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
  };
  for (const Arc& arc : arcs) {
    ResetWorld();
    auto* missile = Spawn<HomingMissile>(arc.kind);
    missile->x = missile->originX = 100;
    missile->y = missile->originY = 100;
    missile->z = missile->originZ = 650;
    missile->OnMessage(kMsgActivate, 0, 0);
    std::vector<std::int32_t> angles = {missile->launchAngle};
    while (missile->launchAngle < arc.angles.back()) {
      missile->Move();
      angles.push_back(missile->launchAngle);
      // Move advances the angle and Think searches once the arc is over. Leaving before Think
      // keeps the first search for the call after the loop, where it is checked.
      if (missile->launchAngle >= arc.angles.back()) break;
      missile->Think();
      EXPECT_EQ(missile->lockUsed, 0) << "no search during the arc";
    }
    EXPECT_THAT(angles, ElementsAreArray(arc.angles));
    EXPECT_GE(missile->launchDirection, 1);
    EXPECT_LE(missile->launchDirection, 359);
    missile->Think();
    // The lock counts as used even when the search finds nothing.
    EXPECT_EQ(missile->lockUsed, 1) << "no enemy: it flies straight on";
    EXPECT_EQ(missile->vz, 300);
  }
}

TEST_F(ShotsTest, MissilesPickUntrackedEnemiesFarEnoughAwayAndShareTheLastOne) {
  // New objects go to the head of the list, so the last one made is the first one searched. The
  // order is first, dead, near, last.
  ScriptedEnemy* last = Enemy(30025, 0, 0, 3000);   // the list's last
  ScriptedEnemy* near = Enemy(30025, 0, 0, 1150);   // too near
  ScriptedEnemy* dead = Enemy(30025, 0, 0, 3000);
  dead->state = kInactive;
  ScriptedEnemy* first = Enemy(30025, 0, 0, 3000);  // the head
  auto missile = [](void) {
    auto* m = Spawn<HomingMissile>(30011);
    m->OnMessage(kMsgActivate, 0, 0);
    m->candidates = GroupList(kGroupEnemies);
    m->AcquireTarget();
    return m;
  };
  // The dependants count tells a missile whether an enemy is already tracked, so all four start at
  // 0.
  for (ScriptedEnemy* e : {last, near, dead, first}) e->dependants = 0;
  EXPECT_EQ(missile()->target, first);
  EXPECT_EQ(first->dependants, 1);
  // The first is tracked by now, the dead one is inactive and 1150 is too near, which leaves the
  // last.
  EXPECT_EQ(missile()->target, last);
  EXPECT_EQ(missile()->target, last) << "tracked, but the last of the list";
  (void)near;

  // Its target gone, a missile flies on, or turns away at 270 when it was coming back.
  auto* m = missile();
  // An angle past the arc's end at 288 puts the missile in free flight, so Move applies the rule
  // for a lost target.
  m->launchAngle = 300;
  m->OnMessage(kMsgTargetGone, 0, 0);
  EXPECT_EQ(m->target, nullptr);
  EXPECT_EQ(m->lockUsed, 1);
  // A negative speed means it was flying back toward the viewer and has to be turned round; the
  // 120 below already leads away and is kept.
  m->vz = -40;
  m->Move();
  EXPECT_EQ(m->vz, 270);
  m->vz = 120;
  m->Move();
  EXPECT_EQ(m->vz, 120);
}

TEST_F(ShotsTest, AMissileWhoseTargetDiesIsToldInTheFlushThatDeletesIt) {
  ScriptedEnemy* enemy = Enemy(30025, 0, 0, 3000);
  auto* m = Spawn<HomingMissile>(30011);
  m->OnMessage(kMsgActivate, 0, 0);
  m->candidates = GroupList(kGroupEnemies);
  m->AcquireTarget();
  ASSERT_EQ(m->target, enemy);
  // Removal only marks the enemy; the flush deletes it. The missile has to let go of its pointer
  // by then, or its next step would use freed memory.
  enemy->OnMessage(kMsgRemove, 0, 0);
  FlushReleaseList();
  EXPECT_EQ(m->target, nullptr);
  EXPECT_EQ(m->lockUsed, 1);
}

TEST_F(ShotsTest, TheEnemyMissileLaunchesAimsOnceAndBurstsNearTheViewer) {
  PlayerShip& ship = ActiveCraft();
  auto* missile = Spawn<EnemyHomingMissile>(30007);
  missile->x = 100, missile->y = 100, missile->z = 3000;
  missile->target = &ship;
  missile->homingSpeed = 160;
  missile->explodeNear = 1;
  missile->damage = 40;
  missile->launchDuration = 3;
  missile->launchDirection = 90;
  missile->OnMessage(kMsgActivate, 0, 0);
  // 1111 marks an aim still to be taken, and 0 one that has been. The aim happens once, in the
  // Think after the third and last launch step.
  EXPECT_EQ(missile->aimPending, 1111);
  for (int t = 0; t < 3; ++t) {
    missile->Move();
    EXPECT_EQ(missile->vz, 20) << "launching";
    EXPECT_EQ(missile->aimPending, 1111) << "no aim while launching";
    missile->Think();
  }
  EXPECT_EQ(missile->x, 100) << "cos 90 is 0";
  EXPECT_EQ(missile->y, 100 + 3 * 19);
  EXPECT_EQ(missile->aimPending, 0) << "aimed once the launch is done";
  // Nearly all of the homing speed of 160 goes into depth, because the ship is far away compared
  // with its sideways distance.
  EXPECT_LT(missile->vz, -150);
  const std::int32_t aimedVz = missile->vz;
  // The depth test also ends the loop if the burst never comes, so a failure shows up below and
  // does not hang.
  while (missile->state == kActive && missile->z >= 700) {
    missile->Move();
    missile->Think();
    if (missile->state == kActive) {
      EXPECT_EQ(missile->vz, aimedVz) << "no second aim";
    }
  }
  EXPECT_EQ(missile->state, kInactive);
  ASSERT_EQ(CountKind(kGroupEnemyFire, 30001), 1);
  // The burst was made after the missile and so stands at the head of the list. It is placed at
  // exactly 700 and carries half the missile's damage, 40 / 2 = 20.
  GameObject* burst = GroupList(kGroupEnemyFire);
  EXPECT_EQ(burst->z, 700);
  EXPECT_EQ(burst->damage, 20);
  EXPECT_EQ(burst->state, kActive);
}

}  // namespace
}  // namespace korvane::testing
