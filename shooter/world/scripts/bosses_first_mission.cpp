// The guards and bosses of the first mission. A boss comes in, stops at its fighting
// depth and runs its pattern in phases; a guard fights a while, then withdraws, and a
// stage boss repeats its phases until it is beaten.
#include "shooter/world/scripts/script_tables.h"

namespace korvane::scripts {

// The first guard: three aimed shots, a sway with a fast spread, a plasma ball; four
// rounds, then it pulls back into the distance.
Words FirstGuardScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 0, -60)
      .Animate(0, kCycle, 0, 4)
      .Halt(60)
      .Fan(70, kAimed, 3, 16)
      .Sway(90, 6, 15)
      .Spread(100, kAimedFast, 3, 24)
      .Aim(135, kAimedPlasma)
      .Loop(150, 70, 3)
      .Velocity(151, 0, -6, 40)
      .Finish();
}

// The sea battleship. It sails in with its opening fan, then cycles three phases:
// broadside (sway with fans and a fast spread), bombardment (homing missiles and rings
// of shot) and ram (it lunges at the craft spraying spreads, and backs off).
Words BattleshipScript() {
  EnemyWriter w;
  w.Velocity(0, 0, 0, -40).Animate(0, kCycle, 0, 3).Muzzle(0, 0, 40, 0);
  w.Fan(12, kAimed, 5, 12);
  w.Aim(50, kAimedPlasma);
  w.Halt(90);
  // Broadside.
  w.Sway(100, 5, 20);
  w.Fan(110, kAimed, 5, 12);
  w.Spread(130, kAimedFast, 3, 30);
  w.Fan(150, kAimed, 5, 12);
  w.Spread(170, kAimedFast, 3, 30);
  // Bombardment.
  w.Muzzle(180, 0, -40, 0);
  w.Homing(185, 45, 8, 80).Homing(185, 135, 8, 80);
  w.Ring(200, kShotStraight, 8, 60, 30);
  w.Ring(215, kShotStraight, 8, 60, 30, 22);
  w.Aim(235, kAimedPlasma);
  w.Homing(245, 60, 8, 80).Homing(245, 120, 8, 80);
  // Ram.
  w.Muzzle(260, 0, 40, 0);
  w.Surge(260, 15, 40);
  w.Spread(270, kAimed, 5, 40);
  w.Spread(290, kAimedFast, 5, 40);
  w.Fan(310, kAimed, 7, 30);
  w.Loop(340, 100, kForever);
  return w.Finish();
}

}  // namespace korvane::scripts
