// Straight shots of both sides, the sliding enemy shot and the third craft's laser.
#include <utility>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/shapes.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

constexpr std::int32_t kNearSpark = 30015, kFarSpark = 30014;

bool OutOfRange(const GameObject& shot, std::int32_t nearest, std::int32_t farthest) {
  return shot.z < nearest || shot.z > farthest;
}

}  // namespace

void Projectile::Move() {
  if (state != kActive) return;
  if (vz != 0) {
    x += vx;
    y += vy;
    z += vz;
  }
  // The laser has no frames; its phase only counts (and keeps its colour).
  animPhase = frameCount > 0 ? (animPhase + 1) % frameCount : animPhase + 1;
  frame = animPhase;
}

void Projectile::Think() {
  if (state != kActive) return;
  if (vz == 0) {
    vx = vy = 0;
    vz = -70;
  }
  if (OutOfRange(*this, 600, 6100)) OnMessage(kMsgRemove, 0, 0);
}

void Projectile::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  switch (code) {
    case kMsgWasHit:
      if (vz <= 0) {
        SpawnCentred(kNearSpark, CentreX(*this), CentreY(*this), z + 100, 64, 64, 100, 0, 0, -100);
      } else {
        SpawnCentred(kFarSpark, CentreX(*this), CentreY(*this), z + 300, 150, 150, 100, 0, 0, -100);
      }
      GameObject::OnMessage(kMsgRemove, a, b);
      return;
    case kMsgActivate: state = kActive; return;
    case kMsgRemove: GameObject::OnMessage(code, a, b); return;
    default: return;
  }
}

void Projectile::Draw() { DrawFrame(kDrawCopy, frame); }

void AnimatedShot::Think() {
  if (state == kActive && OutOfRange(*this, 600, 6100)) OnMessage(kMsgRemove, 0, 0);
  frame = age % 4;
  ++age;
}

void SideShot::Think() {
  if (state == kActive && OutOfRange(*this, 500, 6100)) OnMessage(kMsgRemove, 0, 0);
  frame = age % 4;
  if (z <= 700) {
    z = 700;
    vz = -1;
    if (slideAxis != 0) {
      const bool upward = (slideNegative != 0) != (mirrorY != 0);
      y += upward ? -slideSpeed : slideSpeed;
      if (upward ? y < -100 : y > 420) OnMessage(kMsgRemove, 0, 0);
    } else {
      const bool leftward = (slideNegative != 0) != (mirrorX != 0);
      x += leftward ? -slideSpeed : slideSpeed;
      if (leftward ? x < -100 : x > 340) OnMessage(kMsgRemove, 0, 0);
    }
  }
  ++age;
}

void LaserBeam::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  // A hit (1001) is ignored: the beam passes through and keeps hitting.
  if (code == kMsgActivate) {
    state = kActive;
  } else if (code == kMsgRemove) {
    GameObject::OnMessage(code, a, b);
  }
}

void LaserBeam::Draw() {
  if (state != kActive) return;
  const std::int32_t right = x + width - 1, bottom = y + height - 1, far = z + depth;
  const std::int32_t nl = ProjectX(x, z), nr = ProjectX(right, z), nt = ProjectY(y, z), nb = ProjectY(bottom, z);
  const std::int32_t fl = ProjectX(x, far), fr = ProjectX(right, far), ft = ProjectY(y, far),
                     fb = ProjectY(bottom, far);
  --animPhase;
  const std::uint16_t colour = (animPhase & 1) != 0 ? kWhite : std::uint16_t{0x32FE};
  FillQuadBlend(gBackBuffer, fl, ft, nl, nt, nr, nb, fr, fb, colour);
  FillQuadBlend(gBackBuffer, fr, ft, nr, nt, nl, nb, fl, fb, colour);
  // The beam's hot core, solid along its axis, so that the see-through sheets read as a
  // beam on any backdrop and not as a faint wedge under the craft.
  const std::int32_t midX = x + width / 2, midY = y + height / 2;
  const std::int32_t x0 = ProjectX(midX, z), y0 = ProjectY(midY, z), x1 = ProjectX(midX, far), y1 = ProjectY(midY, far);
  for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
    DrawLine(gBackBuffer, x0 + dx, y0 + dy, x1 + dx, y1 + dy, colour);
  }
}

}  // namespace korvane
