// The stage bosses after the first. Each comes in to its fighting depth and then cycles
// its phases for as long as it lives; every movement in a cycle ends where it began, so
// a boss never drifts out of the fight. Later bosses fire faster and mix more missiles.
#include "shooter/world/scripts/script_tables.h"

namespace korvane::scripts {

// The canyon walker (also its lesser twin, the kind that shares its sheet): a missile
// barrage from its shoulders, then a sweeping fan, then a lunge.
Words CanyonBossScript() {
  EnemyWriter w;
  w.Velocity(0, 0, 0, -50).Animate(0, kCycle, 0, 3).Fan(20, kAimed, 5, 16).Halt(80);
  // Barrage.
  w.Muzzle(90, -60, -20, 0).Homing(90, 160, 8, 80).Homing(96, 200, 8, 80);
  w.Muzzle(100, 60, -20, 0).Homing(100, 20, 8, 80).Homing(106, 340, 8, 80);
  w.Muzzle(110, 0, 0, 0).Aim(115, kAimedPlasma);
  // Sweep.
  w.Sway(130, 6, 20);
  w.Fan(135, kAimed, 5, 30).Fan(165, kAimed, 5, -30).Spread(190, kAimedFast, 3, 18);
  // Lunge.
  w.Surge(210, 20, 30).Spread(220, kAimed, 5, 40).Spread(245, kAimedFast, 4, 24);
  w.Loop(270, 90, kForever);
  return w.Finish();
}

// The city's sky fortress: curtains of straight shot that leave gaps to fly through,
// aimed plasma, and sliding shots that close the sides.
Words CityBossScript() {
  EnemyWriter w;
  w.Velocity(0, 0, 0, -60).Animate(0, kCycle, 0, 3).Halt(70).ShotSpeed(70, 90);
  // Curtain: rings turned a little each time.
  w.Ring(80, kShotStraight, 12, 60, 32).Ring(95, kShotStraight, 12, 60, 32, 15).Ring(110, kShotStraight, 12, 60, 32);
  w.Aim(125, kAimedPlasma);
  // Sides.
  w.Sway(140, 6, 15);
  // The second slide of each pair leaves later, so the way out of the first stays open.
  w.Fire(142, kSlideAimed, 0, 0).Fire(150, kSlideAimed, 0, 1).Fan(160, kAimed, 5, 20);
  w.Fire(175, kSlideAimed, 1, 0).Fire(183, kSlideAimed, 1, 1).Spread(192, kAimedFast, 5, 30);
  // Missiles: two burst out on the flanks, fencing the sides, and one homes.
  w.Missile(205, kBurstMissile, 1, 8).Missile(205, kBurstMissile, 180, 8).Homing(205, 135, 8, 90);
  w.Bob(205, 5, 10);
  w.Loop(245, 80, kForever);
  return w.Finish();
}

// The storm dragon of the atmosphere: it circles the view in wide swings, breathing
// spreads, and dives at the craft.
Words StormBossScript() {
  EnemyWriter w;
  w.Velocity(0, 0, 0, -70).Animate(0, kPingPong, 0, 3).Halt(60).ShotSpeed(60, 95);
  w.Velocity(70, 8, 6, 0).Spread(75, kAimedFast, 5, 40).Velocity(90, -8, 6, 0).Spread(95, kAimed, 7, 50);
  w.Velocity(110, -8, -6, 0).Spread(115, kAimedFast, 5, 40).Velocity(130, 8, -6, 0).Spread(135, kAimed, 7, 50);
  w.Halt(150).Homing(150, 90, 10, 95).Homing(150, 270, 10, 95);
  w.Surge(160, 30, 25).Fan(165, kAimedFast, 6, 30).Aim(190, kAimedPlasma);
  w.Loop(210, 70, kForever);
  return w.Finish();
}

// The asteroid base (also its lesser twin): turrets at both ends, missile racks in the
// middle, and a slow turn through the field.
Words AsteroidBossScript() {
  EnemyWriter w;
  w.Velocity(0, 0, 0, -40).Animate(0, kCycle, 0, 3).Halt(125).ShotSpeed(100, kFastestShotSpeed);
  w.Muzzle(110, -140, 0, 0).Fan(110, kAimedFast, 5, 20);
  w.Muzzle(120, 140, 0, 0).Fan(120, kAimedFast, 5, -20);
  w.Muzzle(130, 0, 40, 0).Missile(130, kBurstMissile, 45, 8).Missile(130, kBurstMissile, 135, 8);
  w.Homing(136, 90, 8, kFastestShotSpeed).Homing(142, 270, 8, kFastestShotSpeed);
  w.Homing(148, 30, 8, kFastestShotSpeed).Homing(148, 150, 8, kFastestShotSpeed);
  w.Muzzle(150, 0, 0, 0).Sway(150, 5, 19);
  w.Ring(155, kSpinStraight, 16, 60, 30).Spread(165, kAimedFast, 5, 30).Plasma(175, 120, kFastestShotSpeed);
  w.Plasma(180, 120, kFastestShotSpeed, 10).Plasma(180, 120, kFastestShotSpeed, -10);
  w.Spread(185, kAimedFast, 5, 30).Ring(195, kSpinStraight, 16, 60, 30, 11);
  // Then a short lunge through its own fan.
  w.Spread(215, kAimedFast, 5, 30).Surge(228, 15, 15).Fan(230, kAimedFast, 8, 40).Spread(245, kAimedFast, 5, 30);
  w.Loop(260, 110, kForever);
  return w.Finish();
}

// The fortress core: three shells of fire, each denser than the last, with homing bursts.
Words FortressBossScript() {
  EnemyWriter w;
  w.Velocity(0, 0, 0, -50).Animate(0, kCycle, 0, 2).Halt(90).ShotSpeed(90, kFastestShotSpeed).ShotDamage(90, 25);
  w.Ring(100, kShotStraight, 16, 65, 28).Ring(112, kSpinStraight, 16, 65, 28, 11).Ring(124, kShotStraight, 16, 65, 28);
  w.Plasma(140, 120, kFastestShotSpeed).Plasma(150, 120, kFastestShotSpeed, 8).Plasma(160, 120, kFastestShotSpeed, -8);
  w.Bob(170, 6, 15);
  w.Missile(172, kBurstMissile, 1, 8).Missile(172, kBurstMissile, 180, 8).Homing(180, 90, 8, kFastestShotSpeed);
  w.Fan(190, kAimedFast, 8, 48).Spread(215, kAimed, 7, 60).Spread(225, kAimedFast, 5, 30);
  w.Loop(235, 100, kForever);
  return w.Finish();
}

// The last boss: it sinks from high above into the fight, then runs four phases that
// bring back the whole game's fire: fans, rings, missiles and sliding walls.
Words LastBossScript() {
  EnemyWriter w;
  w.Velocity(0, 0, 20, -55).Animate(0, kPingPong, 0, 4).Glow(0, 40).Halt(110).ShotSpeed(100, kFastestShotSpeed);
  w.ShotDamage(100, 25);
  // Fans.
  w.Muzzle(110, -150, 0, 0).Fan(110, kAimedFast, 7, 42);
  w.Muzzle(120, 150, 0, 0).Fan(120, kAimedFast, 7, -42);
  w.Muzzle(130, 0, 0, 0).Spread(135, kAimedFast, 5, 30).Plasma(142, 125, kFastestShotSpeed);
  // Rings.
  w.Sway(150, 5, 20);
  w.Ring(155, kShotStraight, 16, 65, 30).Ring(170, kSpinStraight, 16, 65, 30, 11).Ring(185, kShotStraight, 16, 65, 30);
  w.Plasma(200, 125, kFastestShotSpeed).Spread(207, kAimedFast, 5, 30).Plasma(215, 125, kFastestShotSpeed);
  // Missiles.
  w.Homing(230, 30, 8, kFastestShotSpeed).Homing(230, 150, 8, kFastestShotSpeed);
  w.Missile(240, kBurstMissile, 60, 8).Missile(240, kBurstMissile, 120, 8).Homing(244, 120, 8, kFastestShotSpeed);
  // The lunge comes once the bursts have gone off below it, so the craft has room.
  w.Surge(262, 20, 25).Spread(267, kAimedFast, 6, 40).Spread(280, kAimedFast, 5, 30).Spread(293, kAimedFast, 6, 40);
  // Walls, one side after the other so that each leaves a way out, and faster than the
  // fast shots can be.
  w.ShotSpeed(312, 125).Fire(314, kSlideAimed, 0, 0).Fire(322, kSlideAimed, 0, 1).Fire(330, kSlideAimed, 1, 0);
  w.Fire(338, kSlideAimed, 1, 1).ShotSpeed(340, kFastestShotSpeed).Fan(348, kAimedFast, 7, 42);
  w.Homing(360, 20, 8, kFastestShotSpeed).Homing(360, 160, 8, kFastestShotSpeed).Homing(366, 90, 8, kFastestShotSpeed);
  w.Loop(375, 110, kForever);
  return w.Finish();
}

// The capital ship: it cruises slowly across the view, broadsides from its gun decks
// along the hull, and launches missile waves from its bays.
Words CapitalShipScript() {
  EnemyWriter w;
  w.Velocity(0, -4, 0, -40).Halt(100).ShotSpeed(100, 100);
  // Broadside along the hull.
  for (std::int32_t deck = 0; deck < 5; ++deck) {
    w.Muzzle(110 + 8 * deck, -400 + 200 * deck, 60, 0).Spread(110 + 8 * deck, kAimed, 3, 16);
  }
  w.Velocity(150, 3, 0, 0);
  // Missile bays.
  w.Muzzle(160, -250, -100, 0).Homing(160, 120, 10, 100).Homing(164, 150, 10, 100);
  w.Muzzle(170, 250, -100, 0).Homing(170, 60, 10, 100).Homing(174, 30, 10, 100);
  w.Muzzle(180, 0, 0, 0).Aim(185, kAimedPlasma).Fan(195, kAimedFast, 8, 40).Spread(215, kAimedFast, 5, 30);
  w.Aim(222, kAimedPlasma, 10).Aim(222, kAimedPlasma, -10);
  w.Velocity(230, -3, 0, 0);
  for (std::int32_t deck = 0; deck < 5; ++deck) {
    w.Muzzle(240 + 8 * deck, 400 - 200 * deck, 60, 0).Spread(240 + 8 * deck, kAimed, 3, 16);
  }
  w.Muzzle(290, 0, 80, 0).Missile(290, kBurstMissile, 90, 8).Missile(296, kBurstMissile, 90, 8);
  w.Halt(310);
  w.Loop(310, 110, kForever);
  return w.Finish();
}

}  // namespace korvane::scripts
