/*
 * Builds scripts by collecting records, each a tick, an opcode and its arguments, and flattening
 * them into one word list at the end. Both writers share that store, and the larger moves, such as
 * files, pincers, fans, rings and sways, break down into simple commands that all end in `Add`.
 * Calls may come in any tick order, since `Finish` sorts them. Among records of one tick the order
 * of the calls is kept, and some commands depend on it.
 */
#include "shooter/world/scripts/script_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shooter/world/kind_catalogue.h"
#include "shooter/world/script_runner.h"
#include "shooter/world/scripts/enemy_opcodes.h"

namespace korvane::scripts {
namespace {

// The view's centre line, across which a mirrored enemy is placed.
constexpr std::int32_t kCentreX = 120;

// The opening zoom of every stage: focal 100 to 240 on ticks 0 to 7, then 260 to 600 on
// ticks 24 to 41.
constexpr std::int32_t kOpeningX = 120, kOpeningY = 155;

}  // namespace

void ScriptWriter::Add(std::int32_t tick, std::int32_t opcode, std::initializer_list<std::int32_t> arguments) {
  records_.push_back(Record{tick, opcode, arguments});
}

// Sorts a copy, so the writer keeps its records as they were added.
Words ScriptWriter::Finish() const {
  std::vector<Record> sorted = records_;
  // The sort lets a call write ahead: `Sway(90, 6, 15)` places records up to tick 150, and a
  // spread at 100 then falls between them. It must be stable, or a shot could change places with
  // the speed settings around it on the same tick.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Record& a, const Record& b) { return a.tick < b.tick; });
  Words words;
  for (const Record& record : sorted) {
    // `Velocity(151, 0, -6, 40)` becomes the words 151, 100000, 3, 0, -6, 40.
    words.push_back(record.tick);
    words.push_back(record.opcode);
    words.push_back(static_cast<std::int32_t>(record.arguments.size()));
    words.insert(words.end(), record.arguments.begin(), record.arguments.end());
  }
  // Added after the sort, which would otherwise put tick -1 at the front.
  words.insert(words.end(), {-1, 0, 0});
  return words;
}

StageWriter::StageWriter() {
  // The focal length grows by 20 a tick; ticks 8 to 23 get no record, and the second run takes up
  // where the first left off, from 240 to 260.
  for (std::int32_t t = 0; t <= 7; ++t) View(t, kOpeningX, kOpeningY, 100 + 20 * t);
  for (std::int32_t t = 24; t <= 41; ++t) View(t, kOpeningX, kOpeningY, 260 + 20 * (t - 24));
}

StageWriter& StageWriter::View(std::int32_t tick, std::int32_t vanishX, std::int32_t vanishY, std::int32_t focal) {
  Add(tick, kStageViewOpcode, {vanishX, vanishY, focal});
  return *this;
}

StageWriter& StageWriter::Spawn(std::int32_t tick, std::int32_t kind, std::int32_t x, std::int32_t y,
                                std::int32_t z, Mirror mirror) {
  // The mirror value is a set of bits, written out as two flags of 0 or 1.
  Add(tick, kStageSpawnOpcode, {kind, x, y, z, mirror & kMirrorX ? 1 : 0, mirror & kMirrorY ? 1 : 0, 0});
  return *this;
}

StageWriter& StageWriter::File(std::int32_t tick, std::int32_t kind, std::int32_t count, std::int32_t x,
                               std::int32_t y, std::int32_t z, Mirror mirror, Step step, std::int32_t gap) {
  // Four rocks from x -200 with a step of 120 and a gap of 15 at tick 360 come at x -200, -80, 40
  // and 160, on ticks 360, 375, 390 and 405. The step is not mirrored with the enemy, so a
  // mirrored file needs its own sign for `dx`.
  for (std::int32_t i = 0; i < count; ++i) {
    Spawn(tick + i * gap, kind, x + i * step.dx, y + i * step.dy, z + i * step.dz, mirror);
  }
  return *this;
}

StageWriter& StageWriter::Pincer(std::int32_t tick, std::int32_t kind, std::int32_t count, std::int32_t x,
                                 std::int32_t y, std::int32_t z, Step step, std::int32_t gap) {
  for (std::int32_t i = 0; i < count; ++i) {
    // Each round spawns two enemies, so `count` is the number of pairs. The partner's x is worked
    // out from the stepped x, so the two sides move in opposite directions while sharing y and z.
    const std::int32_t at = x + i * step.dx;
    Spawn(tick + i * gap, kind, at, y + i * step.dy, z + i * step.dz, kPlain);
    Spawn(tick + i * gap, kind, MirroredX(kind, at), y + i * step.dy, z + i * step.dz, kMirrorX);
  }
  return *this;
}

StageWriter& StageWriter::Boss(std::int32_t tick, std::int32_t kind, std::int32_t x, std::int32_t y,
                               std::int32_t z) {
  // The record is that of any other spawn; the kind's catalogue entry is what makes it a stage
  // boss.
  return Spawn(tick, kind, x, y, z);
}

// Treats x as the left edge, hence the width: a kind 40 wide at -240 covers -240 to -200, and its
// mirror image starts at 240 + 240 - 40 = 440. An unknown kind counts as having no width.
std::int32_t MirroredX(std::int32_t kind, std::int32_t x) {
  const KindEntry* entry = FindKind(kind);
  const std::int32_t width = entry != nullptr ? entry->width : 0;
  return 2 * kCentreX - x - width;
}

EnemyWriter& EnemyWriter::Velocity(std::int32_t tick, std::int32_t vx, std::int32_t vy, std::int32_t vz) {
  Add(tick, kSetVelocity, {vx, vy, vz});
  return *this;
}

EnemyWriter& EnemyWriter::Turn(std::int32_t tick, std::int32_t plane, std::int32_t speed, std::int32_t angle) {
  Add(tick, kTurnVelocity, {plane, speed, angle});
  return *this;
}

EnemyWriter& EnemyWriter::Animate(std::int32_t tick, Anim mode, std::int32_t first, std::int32_t last) {
  Add(tick, kAnimate, {mode, first, last});
  return *this;
}

EnemyWriter& EnemyWriter::Fire(std::int32_t tick, Shot type, std::int32_t p0, std::int32_t p1, std::int32_t p2,
                               std::int32_t pitch, std::int32_t yaw) {
  Add(tick, kFire, {type, p0, p1, p2, pitch, yaw});
  return *this;
}

EnemyWriter& EnemyWriter::Aim(std::int32_t tick, Shot type, std::int32_t yaw, std::int32_t pitch) {
  // Callers give yaw before pitch, but the fire record holds pitch first.
  return Fire(tick, type, 0, 0, 0, pitch, yaw);
}

// One shot a tick, swung evenly across the spread: 5 shots over 24 from tick 50 have yaws -12, -6,
// 0, 6 and 12 on ticks 50 to 54. A negative spread swings the other way. A single shot goes
// straight, which also avoids dividing by zero.
EnemyWriter& EnemyWriter::Fan(std::int32_t tick, Shot type, std::int32_t count, std::int32_t spread) {
  for (std::int32_t i = 0; i < count; ++i) {
    Aim(tick + i, type, count > 1 ? -spread / 2 + spread * i / (count - 1) : 0);
  }
  return *this;
}

// The same yaws as a fan, but all on one tick: 4 shots over 36 have yaws -18, -6, 6 and 18.
EnemyWriter& EnemyWriter::Spread(std::int32_t tick, Shot type, std::int32_t count, std::int32_t spread,
                                 std::int32_t pitch) {
  for (std::int32_t i = 0; i < count; ++i) {
    Aim(tick, type, count > 1 ? -spread / 2 + spread * i / (count - 1) : 0, pitch);
  }
  return *this;
}

// The shots share one depth speed and differ in their sideways part, which lies on a circle of
// radius speed * lean / 100. With 8 shots, speed 60 and lean 30 the radius is 18: the first goes
// (18, 0, -60), the next, 45 degrees on, (13, 13, -60). `turn` is in degrees; 22 sets a second
// ring of 8 about midway between the shots of the first.
EnemyWriter& EnemyWriter::Ring(std::int32_t tick, Shot type, std::int32_t count, std::int32_t speed,
                               std::int32_t lean, std::int32_t turn) {
  for (std::int32_t i = 0; i < count; ++i) {
    const double angle = (360.0 * i / count + turn) * std::numbers::pi / 180.0;
    const auto sideways = static_cast<std::int32_t>(std::lround(std::cos(angle) * speed * lean / 100.0));
    const auto upways = static_cast<std::int32_t>(std::lround(std::sin(angle) * speed * lean / 100.0));
    Fire(tick, type, sideways, upways, -speed);
  }
  return *this;
}

EnemyWriter& EnemyWriter::Missile(std::int32_t tick, Shot type, std::int32_t direction, std::int32_t launch) {
  return Fire(tick, type, 0, 0, -1, launch, direction);
}

// Three records on one tick, kept in this order by the stable sort. The writer doesn't track the
// speed in force, so the caller must say in `after` what later shots should have.
EnemyWriter& EnemyWriter::MissileAt(std::int32_t tick, Shot type, std::int32_t direction, std::int32_t launch,
                                    std::int32_t speed, std::int32_t after) {
  return ShotSpeed(tick, speed).Missile(tick, type, direction, launch).ShotSpeed(tick, after);
}

EnemyWriter& EnemyWriter::Homing(std::int32_t tick, std::int32_t direction, std::int32_t launch, std::int32_t after) {
  return MissileAt(tick, kHomingMissile, direction, launch, kMissileSpeed, after);
}

EnemyWriter& EnemyWriter::Plasma(std::int32_t tick, std::int32_t speed, std::int32_t after, std::int32_t yaw) {
  return ShotSpeed(tick, speed).Aim(tick, kAimedPlasma, yaw).ShotSpeed(tick, after);
}

EnemyWriter& EnemyWriter::Muzzle(std::int32_t tick, std::int32_t dx, std::int32_t dy, std::int32_t dz) {
  Add(tick, kMuzzle, {dx, dy, dz});
  return *this;
}

// `count` is the number of jumps back, so a count of 3 plays the round four times. Records of the
// loop's own tick belong to the round if they were added before it.
EnemyWriter& EnemyWriter::Loop(std::int32_t tick, std::int32_t target, std::int32_t count) {
  Add(tick, kLoop, {target, count});
  return *this;
}

EnemyWriter& EnemyWriter::ShotDamage(std::int32_t tick, std::int32_t damage) {
  Add(tick, kShotDamageOpcode, {damage});
  return *this;
}

EnemyWriter& EnemyWriter::ShotSpeed(std::int32_t tick, std::int32_t speed) {
  Add(tick, kShotSpeedOpcode, {speed});
  return *this;
}

EnemyWriter& EnemyWriter::Glow(std::int32_t tick, std::int32_t size) {
  Add(tick, kGlowOpcode, {size, 0, 0});
  return *this;
}

// Out for `ticks`, back for twice as long, then out again to where it began, so repeated rounds
// don't drift. `Sway(90, 6, 15)` turns at 105 and 135 and halts at 150. A loop round it should not
// come before that halt. Each velocity record sets all three axes, so another move written into
// this time would break the balance.
EnemyWriter& EnemyWriter::Sway(std::int32_t tick, std::int32_t speed, std::int32_t ticks) {
  return Velocity(tick, speed, 0, 0)
      .Velocity(tick + ticks, -speed, 0, 0)
      .Velocity(tick + 3 * ticks, speed, 0, 0)
      .Halt(tick + 4 * ticks);
}

// The sway's timing on the y axis; for the same reason the two should not overlap.
EnemyWriter& EnemyWriter::Bob(std::int32_t tick, std::int32_t speed, std::int32_t ticks) {
  return Velocity(tick, 0, speed, 0)
      .Velocity(tick + ticks, 0, -speed, 0)
      .Velocity(tick + 3 * ticks, 0, speed, 0)
      .Halt(tick + 4 * ticks);
}

// Equal times in and out bring it back to its depth: `Surge(260, 15, 40)` turns at 300 and halts
// at 340.
EnemyWriter& EnemyWriter::Surge(std::int32_t tick, std::int32_t speed, std::int32_t ticks) {
  return Velocity(tick, 0, 0, -speed).Velocity(tick + ticks, 0, 0, speed).Halt(tick + 2 * ticks);
}

}  // namespace korvane::scripts
