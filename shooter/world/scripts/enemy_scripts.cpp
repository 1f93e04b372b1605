// The scripts of the ordinary enemies: how each kind comes in, moves and fires. Each
// approaches from deep in the screen; most fire once or twice on the way and leave by
// flying past the viewer or turning away.
#include "shooter/world/scripts/script_tables.h"

namespace korvane::scripts {

// Drifts sideways while approaching, stops drifting, and fires one aimed shot.
Words SmallFighterScript() {
  return EnemyWriter{}
      .Velocity(0, 8, 0, -60)
      .Animate(0, kCycle, 0, 3)
      .Velocity(20, 0, 0, -60)
      .Aim(35)
      .Finish();
}

// A bigger fighter: it sinks in, slows to take aim, then dives off below.
Words LargeFighterScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 4, -70)
      .Animate(0, kCycle, 0, 3)
      .Velocity(25, -5, 0, -45)
      .Aim(40)
      .Velocity(60, 0, 10, -90)
      .Finish();
}

// Comes straight in, fires, then banks hard away into the distance.
Words TurningFighterScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 0, -80)
      .Animate(0, kCycle, 0, 3)
      .Aim(28)
      .Turn(45, 2, 30, 140)
      .Aim(50, kAimed, 8)
      .Velocity(90, 0, -6, 40)
      .Finish();
}

// As the turning fighter, with a three-shot spread before it banks away.
Words TurningGunnerScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 0, -80)
      .Animate(0, kCycle, 0, 3)
      .Spread(30, kAimed, 3, 24)
      .Turn(45, 2, 30, 140)
      .Velocity(90, 0, -6, 40)
      .Finish();
}

// Weaves left and right in front of the craft, firing at each turn, then rushes past.
Words DroneScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 0, -100)
      .Animate(0, kCycle, 0, 3)
      .Velocity(15, 10, 0, -35)
      .Aim(30)
      .Velocity(45, -10, 0, -35)
      .Loop(60, 15, 1)
      .Velocity(61, 0, 0, -120)
      .Finish();
}

// Saucers: the circling kind steers itself and only fires; the other drifts straight in.
// They come six at a time, so each fires only twice.
Words SaucerScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 0, -50)
      .Animate(0, kCycle, 0, 1)
      .Aim(40)
      .Aim(80, kAimedFast)
      .Finish();
}

// A fast dart that brakes hard, fires a spread and climbs away.
Words DartScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 0, -140)
      .Animate(0, kCycle, 0, 1)
      .Velocity(20, 0, 0, -50)
      .Spread(26, kAimed, 3, 20)
      .Velocity(50, 0, -20, -100)
      .Finish();
}

// A slow heavy gunship: it parks, fires fans and a homing missile, and leaves.
Words GunshipScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 0, -50)
      .Animate(0, kCycle, 0, 1)
      .Velocity(40, 0, 0, -8)
      .Fan(50, kAimed, 5, 24)
      .Homing(80, 90, 10, 80)
      .Fan(110, kAimed, 5, 24)
      .Loop(140, 50, 1)
      .Velocity(141, 0, -8, 60)
      .Finish();
}

// Circles the view centre and fires twice on its way past: files of them are many.
Words CirclerScript() {
  return EnemyWriter{}
      .Animate(0, kCycle, 0, 1)
      .Aim(50)
      .Aim(110, kAimedFast)
      .Finish();
}

// A quick interceptor: rushes in, drops level with the craft and fires a fast pair.
Words InterceptorScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 0, -120)
      .Animate(0, kCycle, 0, 1)
      .Velocity(20, 0, 6, -60)
      .Aim(30, kAimedFast)
      .Aim(40, kAimedFast)
      .Velocity(60, 0, -15, -120)
      .Finish();
}

// Item carriers drift in slowly without firing: a prize to shoot down before it passes.
Words CarrierScript() {
  return EnemyWriter{}
      .Velocity(0, 0, 0, -60)
      .Animate(0, kCycle, 0, 3)
      .Velocity(40, 4, 0, -30)
      .Velocity(110, 0, -10, -60)
      .Finish();
}

}  // namespace korvane::scripts
