// Power-up items, explosions and sparks, and the enemy missile's harmful burst.
#include "shooter/world/object_classes.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

// The first of each item kind's two frames, 30016 to 30020.
constexpr std::int32_t kItemFirstFrame[] = {0, 4, 4, 2, 6};

constexpr std::int32_t kItemLostDepth = 600, kItemFarDepth = 13100;
constexpr std::int32_t kItemCreepDepth = 800;
constexpr std::int32_t kItemRush = -120, kItemCreep = -5;

}  // namespace

void PowerUpItem::Move() {
  if (state != kActive) return;
  if (vz != 0) {
    x += vx;
    y += vy;
    z += vz;
  }
  ++frame;
}

void PowerUpItem::Think() {
  if (state != kActive) return;
  const std::int32_t first = IsItemKind(kind) ? kItemFirstFrame[kind - kFirstItemKind] : 0;
  if (frame < first || frame > first + 1) frame = first;
  if (z < kItemLostDepth || z > kItemFarDepth) OnMessage(kMsgRemove, 0, 0);
  if (x > 200) {
    vx = -3;
  } else if (x < 10) {
    vx = 3;
  }
  if (y > 270) {
    vy = -5;
  } else if (y < 10) {
    vy = 5;
  }
  if (z <= kItemCreepDepth) {
    if (vz == kItemRush) z = kItemCreepDepth;
    vz = kItemCreep;
  } else {
    vz = kItemRush;
  }
}

void PowerUpItem::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  // Touched by the craft (1001): gone without a spark.
  if (code == kMsgWasHit || code == kMsgRemove) {
    GameObject::OnMessage(kMsgRemove, a, b);
  } else if (code == kMsgActivate) {
    state = kActive;
  }
}

void Explosion::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  if (code == kMsgActivate) {
    frame = 0;
    state = kActive;
  } else if (code == kMsgRemove) {
    GameObject::OnMessage(code, a, b);
  }
}

void Explosion::Play(std::int32_t endFrame) {
  if (state != kActive) return;
  if (frame >= endFrame) {
    OnMessage(kMsgRemove, 0, 0);
    return;
  }
  if (vz != 0) {
    x += vx;
    y += vy;
    z += vz;
  }
  ++frame;
}

void Explosion::Move() { Play(frameCount); }

void Explosion::Think() {
  if (z < 200 || z > 14300) OnMessage(kMsgRemove, 0, 0);
}

void Explosion::Draw() {
  if (state == kActive) DrawFrame(kDrawCopy, frame);
}

void HarmfulExplosion::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  // A touch (1001) is ignored: it keeps hurting the craft while they overlap.
  if (code == kMsgActivate || code == kMsgRemove) Explosion::OnMessage(code, a, b);
}

// The animation runs four times over.
void HarmfulExplosion::Move() { Play(4 * frameCount); }

void HarmfulExplosion::Think() {
  if (state == kActive && (z < 200 || z > 5100)) OnMessage(kMsgRemove, 0, 0);
}

void HarmfulExplosion::Draw() {
  if (state == kActive && frameCount > 0) DrawFrame(kDrawBlend, frame % frameCount);
}

}  // namespace korvane
