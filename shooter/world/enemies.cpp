// Scripted enemies: they move and animate as their scripts say, flash when hit, and
// explode and pay their score when destroyed. The circling, item-carrying and ramming
// variants change one behaviour each.
#include <algorithm>

#include "shooter/shell/play_state.h"
#include "shooter/world/enemy_explosions.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/spawn_object.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

constexpr std::int32_t kExplosionKind = 30002;
constexpr std::int32_t kItemKindOffset = 16;  // a carrier of kind k drops item k - 16
constexpr std::int32_t kMaxSmallExplosions = 7;

// A random one of 0 to n - 1; a range of nothing gives 0.
std::int32_t RandomBelow(std::int32_t n) { return n > 0 ? Random() % n : (Random(), 0); }

}  // namespace

void SpawnExplosion(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t size) {
  GameObject* explosion = SpawnObject(kExplosionKind, 0, 0);
  explosion->width = explosion->height = size;
  explosion->depth = 200;
  explosion->x = x;
  explosion->y = y;
  explosion->z = z;
  explosion->vx = explosion->vy = 0;
  explosion->vz = -150;
  // Sent last, once the box, place and velocity are set.
  explosion->OnMessage(kMsgActivate, 0, 0);
}

// Each explosion takes four random draws, even when the box is too small to give a range, so the
// count of draws doesn't depend on the enemy's size. With width 100 and baseSize 54 the sizes run
// from 108 to 146.
void SpawnDebrisExplosions(const GameObject& enemy, std::int32_t count, std::int32_t baseSize, bool bossSpread) {
  for (std::int32_t i = 0; i < count; ++i) {
    // Random draws in the order size, x, y, z.
    const std::int32_t s = (RandomBelow(enemy.width / 5) + baseSize) * 2;
    std::int32_t x = 0, y = 0;
    if (bossSpread) {
      x = enemy.x + RandomBelow(enemy.width / 2) - s / 4;
      y = enemy.y + RandomBelow(enemy.height / 2) - s / 4;
    } else {
      // Taking off half the size puts the explosion's centre, not its corner, on the random point.
      x = enemy.x + RandomBelow(enemy.width) - s / 2;
      y = enemy.y + RandomBelow(enemy.height) - s / 2;
    }
    const std::int32_t z = enemy.z + Random() % 100 - 50;
    SpawnExplosion(x, y, z, s);
  }
}

// 3500 gives 3, 9000 is held to 7, and anything under 1000 gives none.
std::int32_t SmallExplosionCount(std::int32_t explosionSize) {
  return std::min(explosionSize / 1000, kMaxSmallExplosions);
}

// Starting values; script commands can replace the shot damage and speed.
ScriptedEnemy::ScriptedEnemy() {
  hitPoints = 200;
  scoreValue() = 200;
  shotDamage() = 20;
  shotSpeed() = 80;
}

// True means the enemy survived and the caller has nothing more to do. On false only the central
// blast has been made: debris, score and removal are left to the caller. With 200 hit points and
// hits of 20, the tenth returns false.
bool ScriptedEnemy::TakeDamage(std::int32_t damage) {
  hitPoints -= damage;
  if (hitPoints > 0) {
    hitFlag = 1;
    PlayEffect(kEffectHit);
    return true;
  }
  PlayEffect(kEffectExplosion);
  SpawnExplosion(CentreX(*this) - 64, CentreY(*this) - 64, z, 128);
  return false;
}

void ScriptedEnemy::PayScore() { gGameProgress.score += KillScore(scoreValue(), CurrentDifficulty()); }

void ScriptedEnemy::Move() {
  if (state != kActive) return;
  x += vx;
  y += vy;
  z += vz;
  // The frame is stepped here without a limit; Think brings it back into range.
  switch (animMode) {
    case 1:
    case 2: ++frame; break;
    case 3:
    case 4: frame += animBackward == 1 ? -1 : 1; break;
    default: break;
  }
}

void ScriptedEnemy::Think() {
  if (state == kActive) {
    if (z < 200 || z > 9200) OnMessage(kMsgRemove, 0, 0);
    // Mode 1 plays once and stops on the last frame, 2 starts over, 3 runs forth and back once,
    // and 4 does so without end. With a Move before each Think, frames 4 to 6 in mode 4 show as 4
    // 5 6 5 4 4 5 6: the turn at the top steps straight to lastFrame - 1, while the one at the
    // bottom holds the first frame for a second tick.
    switch (animMode) {
      case 1:
        if (frame == lastFrame) animMode = 0;
        break;
      case 2:
        if (frame > lastFrame) frame = firstFrame;
        break;
      case 3:
      case 4:
        if (animBackward == 1) {
          if (frame < firstFrame) {
            frame = firstFrame;
            if (animMode == 3) {
              animMode = 0;
            } else {
              animBackward = 0;
            }
          }
        } else if (frame > lastFrame) {
          animBackward = 1;
          frame = lastFrame - 1;
        }
        break;
      default: break;
    }
  }
  ++age;
}

void ScriptedEnemy::Draw() {
  if (state != kActive) return;
  // A white frame is followed by a normal one, so steady fire makes the enemy flicker instead of
  // staying white. A hit that lands meanwhile keeps its flag until the next draw.
  if (hitFlag != 0 && flashShown == 0) {
    flashShown = 1;
    hitFlag = 0;
    DrawFrame(kDrawWhite, frame);
    return;
  }
  flashShown = 0;
  DrawFrame(kDrawCopy, frame);
}

void ScriptedEnemy::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  switch (code) {
    case kMsgHit:
      if (TakeDamage(b)) return;
      SpawnDebrisExplosions(*this, SmallExplosionCount(explosionSize), 54, false);
      PayScore();
      GameObject::OnMessage(kMsgRemove, a, b);
      return;
    case kMsgActivate: state = kActive; return;
    case kMsgRemove: GameObject::OnMessage(code, a, b); return;
    default: return;  // 1001 and the rest are not for enemies
  }
}

void CirclingEnemy::Think() {
  ScriptedEnemy::Think();
  // The base step may just have removed the enemy.
  if (state != kActive) return;
  const std::int32_t c = x - 120, d = y - 155;
  // Squared in 64 bits so that a far-off position can't overflow.
  const std::int64_t r2 = std::int64_t{c} * c + std::int64_t{d} * d;
  std::int32_t r = IntegerSqrt(r2);
  if (r == 0) r = 1;
  // (d, -c) is at right angles to the offset from (120, 155), so this is a circling velocity of
  // about 10. Beyond a radius of 90 a tenth of the offset is taken off to pull the enemy back in.
  // At offset (60, 80), r is 100: (8, -6) becomes (2, -14).
  std::int32_t nx = 10 * d / r, ny = -10 * c / r;
  if (r2 >= 8101) {
    nx -= c / 10;
    ny -= d / 10;
  }
  vx = mirrorX != 0 ? -nx : nx;
  vy = mirrorY != 0 ? -ny : ny;
}

void ItemCarrier::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  ScriptedEnemy::OnMessage(code, a, b);
  // Only a hit that leaves no hit points drops the item; leaving the field does not.
  if (code != kMsgHit || hitPoints > 0) return;
  GameObject* item = SpawnObject(kind - kItemKindOffset, 0, 0);
  if (item == nullptr) return;
  // The item's own size is known only after spawning, so it is centred here.
  item->x = CentreX(*this) - item->width / 2;
  item->y = CentreY(*this) - item->height / 2;
  item->z = z;
  item->vx = 5;
  item->vy = 5;
  item->vz = -20;
  item->tracking = 1;
  item->target = &gPlayerShip;
  gPlayerShip.dependants = 2;
  item->OnMessage(kMsgActivate, 0, 0);
}

void RammingEnemy::Think() {
  ScriptedEnemy::Think();
  // Rammers leave at 400, well before the base limit of 200.
  if (state == kActive && z <= 400) OnMessage(kMsgRemove, 0, 0);
}

}  // namespace korvane
