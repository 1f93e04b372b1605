// Bosses: hit inside their insets, a long dying sequence of blinking and explosions, the
// score paid at removal, and for a stage boss the end of the stage.
#include <algorithm>

#include "shooter/shell/play_state.h"
#include "shooter/world/enemy_explosions.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

constexpr std::int32_t kMaxDyingTicks = 80;

// The stage's status follows a stage boss, unless the game is already over.
void SetStatusUnlessOver(std::int32_t status) {
  if (gPlayView.status != kGameOver) gPlayView.status = status;
}

// How often a stage boss flashes red by the hit points it has left (0: never).
std::int32_t RedFlashPeriod(std::int32_t hitPoints) {
  if (hitPoints < 2000) return 3;
  if (hitPoints <= 5999) return 8;
  if (hitPoints < 10000) return 15;
  return 0;
}

}  // namespace

bool Boss::Overlaps(const GameObject& other) const { return InsetOverlaps(*this, other); }

void Boss::Think() {
  if (state != kBossDyingState) {
    ScriptedEnemy::Think();
    return;
  }
  vx = vy = vz = 0;
  if (age - deathTime > dyingTicks) OnMessage(kMsgRemove, 0, 0);
  if (age % 7 == 0) {
    PlayEffect(kEffectExplosion);
    SpawnDebrisExplosions(*this, 1, 34, true);
  }
  ++age;
}

void Boss::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  switch (code) {
    case kMsgHit:
      if (TakeDamage(b)) return;
      state = kBossDyingState;
      deathTime = age;
      dyingTicks = std::min(explosionSize / 200, kMaxDyingTicks);
      if (stageBoss != 0) SetStatusUnlessOver(kBossDying);
      return;
    case kMsgActivate: state = kActive; return;
    case kMsgRemove:
      if (released != 0) return;  // already on its way out: pays and ends nothing twice
      if (hitPoints <= 0) {
        PlayEffect(kEffectExplosion);
        SpawnDebrisExplosions(*this, SmallExplosionCount(explosionSize), 54, true);
        PayScore();
      }
      state = kInactive;
      if (stageBoss != 0) SetStatusUnlessOver(kStageClear);
      GameObject::OnMessage(kMsgRemove, a, b);
      return;
    default: return;
  }
}

void Boss::Draw() {
  if (state == kBossDyingState) {
    if (age % 2 == 1) DrawFrame(kDrawCopy, frame);
    return;
  }
  if (stageBoss != 0 && state == kActive) {
    const std::int32_t period = RedFlashPeriod(hitPoints);
    if (period != 0 && age % period == 0) {
      DrawRedSilhouette(frame);
      return;
    }
  }
  ScriptedEnemy::Draw();
}

}  // namespace korvane
