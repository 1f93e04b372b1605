// The guards: bosses in the middle of a stage that fight a few rounds of their pattern
// and then withdraw into the distance, where they leave the fight without paying.
#include "shooter/world/scripts/script_tables.h"

namespace korvane::scripts {
namespace {

// In toward the craft at `speed` for `ticks`, then still.
EnemyWriter Arriving(std::int32_t speed, std::int32_t ticks, std::int32_t lastFrame, Anim anim = kCycle) {
  EnemyWriter w;
  w.Velocity(0, 0, 0, -speed).Animate(0, anim, 0, lastFrame).Halt(ticks);
  return w;
}

// Pulls back and away after its last round.
EnemyWriter& Withdraw(EnemyWriter& w, std::int32_t tick) { return w.Velocity(tick, 0, -5, 60); }

}  // namespace

// The canyon's walker: sways under fire, a fan and missiles from both flanks.
Words CanyonGuardScript() {
  EnemyWriter w = Arriving(60, 70, 4);
  w.Fan(80, kAimed, 5, 20);
  w.Sway(90, 7, 15);
  w.Muzzle(100, -50, 0, 0).Homing(100, 180, 8, 80);
  w.Muzzle(110, 50, 0, 0).Homing(110, 1, 8, 80);
  w.Muzzle(120, 0, 0, 0).Spread(130, kAimedFast, 3, 20);
  w.Loop(150, 80, 3);
  return Withdraw(w, 151).Finish();
}

// The city's turret: a heavy stream of aimed shots bobbing up and down.
Words TurretGuardScript() {
  EnemyWriter w = Arriving(50, 70, 4);
  w.ShotSpeed(70, 90);
  w.Bob(80, 5, 12);
  w.Fan(82, kAimed, 4, 12).Fan(100, kAimed, 4, -12).Aim(118, kAimedPlasma);
  w.Loop(128, 80, 4);
  return Withdraw(w, 129).Finish();
}

// Twin pods (two kinds, one sheet): the lighter one fires sliding shots, the other rings.
Words PodGuardScript() {
  EnemyWriter w = Arriving(70, 50, 4, kPingPong);
  w.Sway(60, 8, 10);
  w.Fire(60, kSlideAimed).Fire(70, kSlideAimed, 1, 0);
  w.Spread(85, kAimed, 3, 30);
  w.Loop(100, 60, 4);
  return Withdraw(w, 101).Finish();
}

Words HeavyPodGuardScript() {
  EnemyWriter w = Arriving(70, 50, 4, kPingPong);
  w.Ring(60, kShotStraight, 10, 55, 35);
  w.Bob(62, 6, 10);
  w.Aim(80, kAimedFast).Ring(90, kSpinStraight, 10, 55, 35, 18);
  w.Loop(102, 60, 4);
  return Withdraw(w, 103).Finish();
}

// The high-altitude bomber: it dives at the craft firing spreads and climbs back.
Words BomberGuardScript() {
  EnemyWriter w = Arriving(80, 40, 3);
  w.Surge(50, 25, 30).Spread(55, kAimed, 4, 36).Spread(75, kAimedFast, 2, 10);
  w.Missile(95, kBurstMissile, 90, 6);
  w.Loop(110, 50, 3);
  return Withdraw(w, 111).Finish();
}

// The wide cruiser: bursts of missiles that explode near the craft, then shot fans.
Words CruiserGuardScript() {
  EnemyWriter w = Arriving(50, 80, 2);
  w.Sway(90, 6, 20);
  w.Muzzle(90, -80, 0, 0).Missile(92, kBurstMissile, 200, 6);
  w.Muzzle(100, 80, 0, 0).Missile(102, kBurstMissile, 340, 6);
  w.Muzzle(110, 0, 0, 0).Fan(115, kAimed, 6, 30).Aim(150, kAimedPlasma);
  w.Loop(170, 90, 3);
  return Withdraw(w, 171).Finish();
}

// The armoured frigate: slow, tough, with fast spreads and homing missiles.
Words FrigateGuardScript() {
  EnemyWriter w = Arriving(50, 80, 3);
  w.Bob(90, 4, 20);
  w.Spread(95, kAimedFast, 5, 40).Homing(120, 90, 10, 80).Homing(121, 270, 10, 80);
  w.Fan(140, kAimed, 6, 24).Spread(152, kAimedFast, 5, 30).Fire(160, kPlasmaStraight, 0, 0, -70);
  w.Loop(170, 90, 3);
  return Withdraw(w, 171).Finish();
}

// The tower: tall and slow, it walls the craft in with sliding shots from both sides.
Words TowerGuardScript() {
  EnemyWriter w = Arriving(60, 60, 3, kPingPong);
  w.Sway(70, 5, 18);
  w.Fire(72, kSlideAimed, 0, 0).Fire(76, kSlideAimed, 0, 1).Spread(90, kAimed, 5, 30);
  w.Fire(105, kSlideAimed, 1, 0).Fire(109, kSlideAimed, 1, 1).Missile(125, kBurstMissile, 90, 8);
  w.Loop(142, 70, 3);
  return Withdraw(w, 143).Finish();
}

// The tower's twin: rings of shot.
Words TwinTowerGuardScript() {
  EnemyWriter w = Arriving(60, 60, 3, kPingPong);
  w.Ring(70, kShotStraight, 12, 60, 30).Ring(85, kShotStraight, 12, 60, 30, 15);
  w.Bob(70, 5, 12).Aim(100, kAimedFast).Aim(104, kAimedFast);
  w.Loop(118, 70, 4);
  return Withdraw(w, 119).Finish();
}

// The fortress sentry: fast aimed pairs and a homing burst.
Words SentryGuardScript() {
  EnemyWriter w = Arriving(70, 50, 3);
  w.Sway(60, 9, 10);
  w.Aim(62, kAimedFast, -4).Aim(62, kAimedFast, 4).Aim(80, kAimedFast, -4).Aim(80, kAimedFast, 4);
  w.Missile(95, kBurstMissile, 90, 6);
  w.Loop(100, 60, 4);
  return Withdraw(w, 101).Finish();
}

// The gas giant's warden: it hides behind walls of big plasma and sends homing bursts.
Words WardenGuardScript() {
  EnemyWriter w = Arriving(60, 60, 3);
  w.Fire(70, kPlasmaStraight, -20, 0, -60).Fire(70, kPlasmaStraight, 20, 0, -60);
  w.Sway(75, 6, 15).Missile(90, kBurstMissile, 45, 6).Missile(90, kBurstMissile, 135, 6);
  w.Spread(110, kAimedFast, 4, 24).Fan(120, kAimed, 5, 30);
  w.Loop(135, 70, 3);
  return Withdraw(w, 136).Finish();
}

}  // namespace korvane::scripts
