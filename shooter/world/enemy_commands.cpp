// What an enemy does with each command of its script: velocities (mirrored as the stage
// placed it), turns, animations, fire, the muzzle, loops, shot values and glows.
#include "shooter/world/object_classes.h"
#include "shooter/world/spawn_object.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

enum EnemyOpcode : std::int32_t {
  kSetVelocity = 100000,
  kTurn = 100001,
  kAnimate = 100002,
  kFire = 100003,
  kSetPosition = 100004,
  kMuzzle = 100005,
  kLoop = 100006,
  kShotDamage = 100007,
  kShotSpeed = 100008,
  kGlow = 100011,
};

constexpr std::int32_t kGlowKind = 30000;
constexpr int kHeaderWords = 3;   // tick, opcode, n
constexpr int kLoopRecordWords = 5;

void SetAnimation(ScriptedEnemy& enemy, const std::int32_t* a) {
  enemy.animBackward = 0;
  enemy.animMode = a[0];
  enemy.firstFrame = a[1];
  enemy.frame = a[1];
  enemy.lastFrame = a[2];
}

// Back to the first record at or after tick t, the age with it. The search stops at the
// end of the list, and only a jump backward is taken, so that a broken loop can neither
// run off the list nor spin inside one tick.
void Jump(ScriptedEnemy& enemy, std::int32_t t) {
  enemy.age = t;
  const std::int32_t* records = enemy.scriptRecords;
  if (records == nullptr) return;
  for (std::int32_t at = 0; at < enemy.scriptCursor && records[at] != -1; at += kHeaderWords + records[at + 2]) {
    if (records[at + 2] < 0) return;
    if (records[at] >= t) {
      // The runner steps over the loop record (5 words) after this command.
      enemy.scriptCursor = at - kLoopRecordWords;
      return;
    }
  }
}

void Loop(ScriptedEnemy& enemy, std::int32_t t, std::int32_t count) {
  if (enemy.loopActive == 0) {
    enemy.loopActive = 1;
    enemy.loopCount = count;
    Jump(enemy, t);
    return;
  }
  if (--enemy.loopCount == 0) {
    enemy.loopActive = 0;
    return;
  }
  Jump(enemy, t);
}

void AttachGlow(ScriptedEnemy& enemy, std::int32_t size) {
  auto* glow = static_cast<ThrusterGlow*>(SpawnObject(kGlowKind, 0, 0));
  glow->tracking = 1;
  glow->target = &enemy;
  enemy.dependants = 2;
  LayOutThrusterGlows(*glow, size);
}

}  // namespace

void ScriptedEnemy::OnScriptCommand(std::int32_t opcode, const std::int32_t* a) {
  switch (opcode) {
    case kSetVelocity:
      vx = mirrorX != 0 ? -a[0] : a[0];
      vy = mirrorY != 0 ? -a[1] : a[1];
      vz = a[2];
      return;
    case kTurn: {
      std::int32_t tx = vx, ty = vy, tz = vz;
      switch (a[0]) {
        case 0: RotatePair(tx, ty, a[2]); break;
        case 1: RotatePair(ty, tz, a[2]); break;
        case 2: RotatePair(tz, tx, a[2]); break;
        default: break;
      }
      if (a[1] != 0) ScaleToLength(tx, ty, tz, a[1]);
      vx = mirrorX != 0 ? -tx : tx;
      vy = mirrorY != 0 ? -ty : ty;
      vz = tz;
      return;
    }
    case kAnimate: SetAnimation(*this, a); return;
    case kFire: Fire(a[0], a + 1); return;
    case kSetPosition:
      x = a[0];
      y = a[1];
      z = a[2];
      return;
    case kMuzzle:
      muzzleX = a[0];
      muzzleY = a[1];
      muzzleZ = a[2];
      return;
    case kLoop: Loop(*this, a[0], a[1]); return;
    case kShotDamage: shotDamage() = a[0]; return;
    case kShotSpeed: shotSpeed() = a[0]; return;
    case kGlow: AttachGlow(*this, a[0]); return;
    default: return;  // 100009 and 100010 do nothing
  }
}

void CirclingEnemy::OnScriptCommand(std::int32_t opcode, const std::int32_t* arguments) {
  // It steers itself: only the animation and fire commands are for it.
  if (opcode == kAnimate || opcode == kFire) ScriptedEnemy::OnScriptCommand(opcode, arguments);
}

}  // namespace korvane
