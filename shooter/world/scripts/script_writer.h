// A small language for writing stage and enemy scripts as readable source: waves, files,
// mirrored pairs, fans and loops in place of raw record words. A writer takes records in
// any order and sorts them by tick when its words are taken (records of one tick keep the
// order they were written in), then ends the list with the end record.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace korvane::scripts {

using Words = std::vector<std::int32_t>;

struct Record {
  std::int32_t tick;
  std::int32_t opcode;
  std::vector<std::int32_t> arguments;
};

class ScriptWriter {
 public:
  void Add(std::int32_t tick, std::int32_t opcode, std::initializer_list<std::int32_t> arguments);
  // The list: records in tick order, then {-1, 0, 0}.
  Words Finish() const;

 protected:
  std::vector<Record> records_;
};

// A step between the members of a file, in position per member.
struct Step {
  std::int32_t dx = 0, dy = 0, dz = 0;
};

// Mirroring of a spawned enemy's script velocities.
enum Mirror : std::int32_t { kPlain = 0, kMirrorX = 1, kMirrorY = 2, kMirrorXY = 3 };

// A stage's script. It opens with the view zooming in from focal 100 to 600.
class StageWriter : public ScriptWriter {
 public:
  StageWriter();
  StageWriter& View(std::int32_t tick, std::int32_t vanishX, std::int32_t vanishY, std::int32_t focal);
  StageWriter& Spawn(std::int32_t tick, std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t z,
                     Mirror mirror = kPlain);
  // `count` of one kind, `gap` ticks apart, each placed `step` on from the one before.
  StageWriter& File(std::int32_t tick, std::int32_t kind, std::int32_t count, std::int32_t x, std::int32_t y,
                    std::int32_t z, Mirror mirror = kPlain, Step step = {}, std::int32_t gap = 10);
  // A file and its mirror image across the screen's centre line, flying the other way:
  // two files closing in from both sides.
  StageWriter& Pincer(std::int32_t tick, std::int32_t kind, std::int32_t count, std::int32_t x, std::int32_t y,
                      std::int32_t z, Step step = {}, std::int32_t gap = 10);
  // The stage's boss, the last spawn of every stage.
  StageWriter& Boss(std::int32_t tick, std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t z);
};

// The x at which a `kind` mirrors one placed at x, across the view's centre line.
std::int32_t MirroredX(std::int32_t kind, std::int32_t x);

// Fire types of the enemies' shots and missiles.
enum Shot : std::int32_t {
  kShotStraight = 7000,    // small shot at the velocity given
  kSpinStraight = 7001,    // spinning shot at the velocity given
  kPlasmaStraight = 7002,  // big plasma ball at the velocity given
  kSlideShot = 7003,
  kAimed = 7004,           // small shot at the craft
  kAimedFast = 7005,       // spinning shot at the craft, twice the speed
  kAimedPlasma = 7006,     // big plasma ball at the craft
  kSlideAimed = 7007,      // a sliding shot toward the craft
  kMissile = 7008,         // missile along the velocity given
  kHomingMissile = 7009,   // missile that launches, then homes in on the craft
  kBurstMissile = 7010,    // missile along the velocity that bursts near the craft
  kHomingBurst = 7011,     // homing missile that bursts near the craft
};

// Animation modes.
enum Anim : std::int32_t { kStill = 0, kOnce = 1, kCycle = 2, kPingPongOnce = 3, kPingPong = 4 };

// The shot speed of bursts that home in: slow enough to be left behind.
inline constexpr std::int32_t kSlowBurst = 60;

// The shot speed homing missiles fly at, whoever fires them. Once it has aimed, a homing
// missile steps three times its shot speed a tick, and Hard adds a fifth to every shot
// speed. Collisions are tested once a tick, so a missile whose step is longer than the
// craft and the missile are deep together (259) can pass clean through the craft between
// two ticks: at a faster speed, whether a missile dead on target hit depended on where
// its steps happened to fall, and Hard's faster missiles hit less often than Normal's.
inline constexpr std::int32_t kMissileSpeed = 72;

// The fastest shot speed a firer of fast aimed shots is given, for the same reason: a fast
// aimed shot steps twice the shot speed, and the craft and the shot are 239 deep together.
// At Hard's speed (a fifth more) a faster one could step through the craft unharmed.
inline constexpr std::int32_t kFastestShotSpeed = 99;

// A loop count that outlasts any fight: a boss's last loop repeats its pattern with it.
inline constexpr std::int32_t kForever = 1000000;

// An enemy's script, timed by its age.
class EnemyWriter : public ScriptWriter {
 public:
  EnemyWriter& Velocity(std::int32_t tick, std::int32_t vx, std::int32_t vy, std::int32_t vz);
  // Turns the velocity by `angle` degrees in `plane` (0 x-y, 1 y-z, 2 z-x) and, when speed
  // is not 0, sets its length.
  EnemyWriter& Turn(std::int32_t tick, std::int32_t plane, std::int32_t speed, std::int32_t angle);
  EnemyWriter& Animate(std::int32_t tick, Anim mode, std::int32_t first, std::int32_t last);
  // One shot; `pitch` turns it in the y-z plane and `yaw` in the z-x plane.
  EnemyWriter& Fire(std::int32_t tick, Shot type, std::int32_t p0 = 0, std::int32_t p1 = 0, std::int32_t p2 = 0,
                    std::int32_t pitch = 0, std::int32_t yaw = 0);
  // A shot at the craft, turned by `yaw` and `pitch`.
  EnemyWriter& Aim(std::int32_t tick, Shot type = kAimed, std::int32_t yaw = 0, std::int32_t pitch = 0);
  // `count` shots at the craft on successive ticks, fanned out across `spread` degrees.
  EnemyWriter& Fan(std::int32_t tick, Shot type, std::int32_t count, std::int32_t spread);
  // `count` shots at the craft in one tick across `spread` degrees: a spread volley.
  EnemyWriter& Spread(std::int32_t tick, Shot type, std::int32_t count, std::int32_t spread, std::int32_t pitch = 0);
  // A ring of straight shots: `count` directions around the enemy at speed `speed`, aimed
  // out of the screen toward the viewer with an outward lean of `lean` per 100 speed.
  EnemyWriter& Ring(std::int32_t tick, Shot type, std::int32_t count, std::int32_t speed, std::int32_t lean,
                    std::int32_t turn = 0);
  // A missile that launches toward `direction` degrees for `launch` ticks, then homes.
  // Direction 0 launches it in a random direction; straight right is 1 (a whole turn is
  // brought back to 0).
  EnemyWriter& Missile(std::int32_t tick, Shot type, std::int32_t direction, std::int32_t launch = 0);
  // The same missile flown at shot speed `speed`, later shots going back to `after`: a
  // burst that homes in is sent slower than the shots, so that the craft has time to
  // leave the place it aims at before the burst.
  EnemyWriter& MissileAt(std::int32_t tick, Shot type, std::int32_t direction, std::int32_t launch, std::int32_t speed,
                         std::int32_t after);
  // A homing missile (launched toward `direction` for `launch` ticks) at kMissileSpeed,
  // later shots going back to `after`, the firer's own shot speed.
  EnemyWriter& Homing(std::int32_t tick, std::int32_t direction, std::int32_t launch, std::int32_t after);
  // An aimed plasma ball at shot speed `speed`, turned by `yaw`, later shots going back to
  // `after`: the ball is deep enough that no speed a boss uses steps it through the craft.
  EnemyWriter& Plasma(std::int32_t tick, std::int32_t speed, std::int32_t after, std::int32_t yaw = 0);
  EnemyWriter& Muzzle(std::int32_t tick, std::int32_t dx, std::int32_t dy, std::int32_t dz);
  // At `tick`, back to `target`: the records from target up to here run `count` + 1 times.
  EnemyWriter& Loop(std::int32_t tick, std::int32_t target, std::int32_t count);
  EnemyWriter& ShotDamage(std::int32_t tick, std::int32_t damage);
  EnemyWriter& ShotSpeed(std::int32_t tick, std::int32_t speed);
  EnemyWriter& Glow(std::int32_t tick, std::int32_t size);

  // Movements that end where they began, so that a looped pattern never drifts away:
  // sideways by `speed` for `ticks`, back twice as far, over again and still (4 x ticks);
  EnemyWriter& Sway(std::int32_t tick, std::int32_t speed, std::int32_t ticks);
  // up and down the same way;
  EnemyWriter& Bob(std::int32_t tick, std::int32_t speed, std::int32_t ticks);
  // toward the viewer at `speed` for `ticks`, back out as far, and still (2 x ticks).
  EnemyWriter& Surge(std::int32_t tick, std::int32_t speed, std::int32_t ticks);
  EnemyWriter& Halt(std::int32_t tick) { return Velocity(tick, 0, 0, 0); }
};

}  // namespace korvane::scripts
