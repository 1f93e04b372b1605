// The player's homing missiles (a launch arc, then homing on an enemy they pick) and the
// enemies' missile (a launch, one aim at the craft, and maybe a burst near the viewer).
#include <array>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/shapes.h"
#include "shooter/world/angles.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_pictures.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

constexpr std::int32_t kFarSpark = 30014;
constexpr std::int32_t kHarmfulExplosionKind = 30001;
constexpr std::int32_t kEnemyMissilePicture = 543;
// Marks an aim still to be taken; with 0 in aimPending, Think leaves the velocity alone.
constexpr std::int32_t kAimPending = 1111;
constexpr std::int32_t kSpriteFrame = 28;  // the square frames of the missile heads

// Treats the table value as having 15 fraction bits: 16384 with factor 50 gives 25. The product is
// formed in 64 bits so that it cannot overflow before the shift, which rounds down: a tiny
// negative product gives -1, not 0.
std::int32_t Scaled(std::int32_t tableValue, std::int32_t factor) {
  return static_cast<std::int32_t>((std::int64_t{tableValue} * factor) >> 15);
}

// A random launch direction, 1 to 359 degrees.
std::int32_t RandomDirection() { return Random() % 359 + 1; }

// A trail segment on screen: P (the newer point) with P + a, Q (the older) with Q + b.
struct Segment {
  std::array<int, 2> p, pa, q, qb;
};
// Segment 0 joins the missile's current position to trail point 0; segment i joins point i - 1 to
// point i. So i must stay below kTrailPoints. a and b are world widths, added before projection,
// so the ribbon narrows with depth.
Segment SegmentAt(const HomingMissile& m, int i, std::int32_t a, std::int32_t b) {
  const std::size_t k = static_cast<std::size_t>(i);
  const std::int32_t px = i == 0 ? m.x : m.trailX[k - 1];
  const std::int32_t py = i == 0 ? m.y : m.trailY[k - 1];
  const std::int32_t pz = i == 0 ? m.z : m.trailZ[k - 1];
  const std::int32_t qx = m.trailX[k], qy = m.trailY[k], qz = m.trailZ[k];
  return {{ProjectX(px, pz), ProjectY(py, pz)},
          {ProjectX(px + a, pz), ProjectY(py + a, pz)},
          {ProjectX(qx, qz), ProjectY(qy, qz)},
          {ProjectX(qx + b, qz), ProjectY(qy + b, qz)}};
}

// The two triangles (P, P+a, Q) and (Q+b, Q, P+a), solid or blended.
void FillSegment(const Segment& s, std::uint16_t colour, bool solid) {
  std::array<int, 6> first = {s.p[0], s.p[1], s.pa[0], s.pa[1], s.q[0], s.q[1]};
  std::array<int, 6> second = {s.qb[0], s.qb[1], s.q[0], s.q[1], s.pa[0], s.pa[1]};
  if (solid) {
    FillTriangle(first, colour, gBackBuffer);
    FillTriangle(second, colour, gBackBuffer);
  } else {
    FillTriangleBlend(first, colour, gBackBuffer);
    FillTriangleBlend(second, colour, gBackBuffer);
  }
}

// Draws only the two long edges, P to Q and P + a to Q + b, so no cross lines show where segments
// meet.
void LineSegment(const Segment& s, std::uint16_t colour, bool solid) {
  auto line = solid ? DrawLine : DrawLineBlend;
  line(gBackBuffer, s.p[0], s.p[1], s.q[0], s.q[1], colour);
  line(gBackBuffer, s.pa[0], s.pa[1], s.qb[0], s.qb[1], colour);
}

void BoxSegmentHead(const Segment& s, std::uint16_t colour, bool solid) {
  (solid ? FillBox : FillBoxBlend)(gBackBuffer, s.p[0], s.p[1], s.pa[0], s.pa[1], colour);
}

// Frame `frame` of a strip of 28-wide frames scaled into the box from (x0, y0) to
// (x1, y1) at depth z; nothing when the strip is missing or too small.
void DrawStripFrame(const PictureRef& strip, std::int32_t frame, std::int32_t x0, std::int32_t y0,
                    std::int32_t x1, std::int32_t y1, std::int32_t z) {
  // Frame 3 needs a strip at least (3 + 1) * 28 = 112 wide.
  if (strip.pixels == nullptr || (frame + 1) * kSpriteFrame > strip.width || kSpriteFrame > strip.height) return;
  const std::int32_t left = ProjectX(x0, z), top = ProjectY(y0, z);
  const std::int32_t w = ProjectX(x1, z) - left, h = ProjectY(y1, z) - top;
  if (w <= 0 || h <= 0) return;
  BlitScaledKeyed(gBackBuffer, left, top, w, h, strip.pixels, frame * kSpriteFrame, 0, kSpriteFrame, kSpriteFrame,
                  strip.width, kKeyColor);
}

// The cast tests the class, not the side: it would accept an EnemyHomingMissile too, so the caller
// has to pass objects from the player's list.
HomingMissile* AsPlayerMissile(GameObject& object) { return dynamic_cast<HomingMissile*>(&object); }

}  // namespace

void HomingMissile::TrailStep() {
  // Runs from the oldest point forward, so each point is copied before it is overwritten; the
  // other way round, the front point would fill the whole trail.
  for (std::size_t i = kTrailPoints - 1; i > 0; --i) {
    trailX[i] = trailX[i - 1];
    trailY[i] = trailY[i - 1];
    trailZ[i] = trailZ[i - 1];
  }
  trailX[0] = x;
  trailY[0] = y;
  trailZ[0] = z;
}

// Works in phases: the arc around the origin, then homing while there is a target, then straight
// flight once the lock is used up. Seek and OnMessage switch between the last two through target
// and lockUsed.
void HomingMissile::Fly(const Flight& flight) {
  if (state != kActive) return;
  // 0 means no direction chosen yet; RandomDirection cannot return it, so the choice is made once
  // per activation.
  if (launchDirection == 0) {
    launchDirection = RandomDirection();
    launchDX = Scaled(CosDeg(launchDirection), flight.radius);
    launchDY = Scaled(SinDeg(launchDirection), flight.radius);
  }
  if (launchAngle <= flight.lastArcAngle) {
    TrailStep();
    // At angle 0 the swing equals the radius and cancels the launch offset, so the arc starts at
    // the origin; at 90 it is 0 and the missile is a full radius out.
    const std::int32_t swing = Scaled(CosDeg(launchAngle), flight.radius);
    x = originX + launchDX - Scaled(CosDeg(launchDirection), swing);
    y = originY + launchDY - Scaled(SinDeg(launchDirection), swing);
    z = originZ - Scaled(SinDeg(launchAngle), 200);
    // The growing step gives angles 0, 11, 25, 44, 69, 103, 148, 208, then 288, past 269: eight
    // ticks of arc. Steps of 10 up to 89 give nine.
    launchAngle += flight.smallSteps ? 10 : launchAngle / 3 + 11;
    return;
  }
  if (target != nullptr) {
    // Holds still for now; Seek then drops this target and the missile flies on.
    if (target->state != kActive) return;
    std::int32_t dx = CentreX(*target) - CentreX(*this);
    std::int32_t dy = CentreY(*target) - CentreY(*this);
    std::int32_t dz = target->z + target->depth / 2 - z - depth / 2;
    // A nonzero dz also keeps the length from being 0 when both centres coincide.
    if (dz == 0) dz = 1;
    std::int32_t length = IntegerSqrt(std::int64_t{dx} * dx + std::int64_t{dy} * dy + std::int64_t{dz} * dz);
    if (length == 0) length = 1;
    // Sideways and depth speeds are scaled apart. With dx 300, dy 0, dz 400 the length is 500, so
    // vx is 18 and, at depth speed 250, vz is 200.
    vx = dx * 30 / length;
    vy = dy * 30 / length;
    vz = static_cast<std::int32_t>(std::int64_t{dz} * flight.homingDepthSpeed / length);
    if (mirrorX != 0) vx = -vx;
    if (mirrorY != 0) vy = -vy;
  } else if (lockUsed != 0) {
    // After a lost target the last velocity is kept if it leads deeper; otherwise the missile
    // would hang or come back to the viewer.
    if (vz <= 0) vx = 0, vy = 0, vz = 270;
  } else {
    return;  // the think pass searches first
  }
  TrailStep();
  x += vx;
  y += vy;
  z += vz;
}

void HomingMissile::Seek(const Flight& flight) {
  if (state != kActive) return;
  // This also applies during the arc, which dips up to 200 nearer than originZ; an originZ above
  // 400 keeps the launch clear of it.
  if (z > 6900 || z <= 200) {
    OnMessage(kMsgRemove, 0, 0);
    return;
  }
  if (target != nullptr) {
    if (target->state != kActive) OnMessage(kMsgTargetGone, 0, 0);
  } else if (launchAngle > flight.lastArcAngle && lockUsed == 0) {
    AcquireTarget();
  }
}

namespace {
constexpr std::int32_t kArcEnd = 269, kMicroArcEnd = 89;
}  // namespace

// Move and Think must give the same last arc angle, because Seek starts its search exactly when
// Fly has finished the arc.
void HomingMissile::Move() { Fly({50, kArcEnd, false, 250}); }
void HomingMissile::Think() { Seek({50, kArcEnd, false, 250}); }
void MicroMissile::Move() { Fly({90, kMicroArcEnd, true, 150}); }
void MicroMissile::Think() { Seek({90, kMicroArcEnd, true, 150}); }

void HomingMissile::AcquireTarget() {
  for (GameObject* enemy = candidates; enemy != nullptr; enemy = enemy->next) {
    if (enemy->state != kActive || enemy->z <= 1150) continue;
    // An enemy another missile follows is taken only when nothing follows in the list.
    if (enemy->dependants == 1 && enemy->next != nullptr) continue;
    tracking = 1;
    target = enemy;
    enemy->dependants = 1;
    break;
  }
  // Set even when nothing was found, so there is one search per activation. The straight velocity
  // below then stands; with a target, Fly replaces it on its next homing step.
  lockUsed = 1;
  vx = vy = 0;
  vz = 300;
}

void HomingMissile::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  switch (code) {
    case kMsgActivate:
      state = kActive;
      lockUsed = 0;
      launchAngle = 0;
      launchDirection = 0;
      // The position must be set before activation: the trail collapses onto it, so no ribbon
      // stretches from an earlier place.
      trailX.fill(x);
      trailY.fill(y);
      trailZ.fill(z);
      return;
    case kMsgWasHit:
      SpawnCentred(kFarSpark, CentreX(*this), CentreY(*this), z + 300, 150, 150, 100, 0, 0, 100);
      [[fallthrough]];
    case kMsgRemove:
      state = kInactive;
      lockUsed = 0;
      target = nullptr;
      // The code is written out because a hit falls through to here with its own code.
      GameObject::OnMessage(kMsgRemove, a, b);
      return;
    case kMsgTargetGone:
      target = nullptr;
      // Keeps Seek from searching again, so the missile does not take a second target.
      lockUsed = 1;
      return;
    default: return;
  }
}

void HomingMissile::Draw() {
  const bool solid = gPlayerShip.attackLevel > 2;
  for (int i = 0; i < trailLength && i < kTrailPoints; ++i) {
    const Segment s = SegmentAt(*this, i, 5, 3);
    // Fades from white at the head: with length 10, i = 9 gives k = 27 and the colour (4, 9, 4).
    // As i is below trailLength, k is at most 30 and no channel goes negative; length 0 skips the
    // loop and its division.
    const std::int32_t k = 31 * i / trailLength;
    const std::uint16_t fill = Rgb565(31 - k, 63 - 2 * k, 31 - k);
    FillSegment(s, fill, solid);
    LineSegment(s, Rgb565(0, 63 - 2 * k, 0), solid);
    if (i == 0) BoxSegmentHead(s, fill, solid);
  }
}

void HomingMissile::DrawHead(std::int32_t headFrame) const {
  DrawStripFrame(CraftShotStrip(), headFrame, x - 5, y - 5, x + 20, y + 20, z);
}

void SpriteTrailMissile::Draw() {
  for (int i = 0; i < trailLength && i < kTrailPoints; ++i) {
    const Segment s = SegmentAt(*this, i, 5, 3);
    // Blue fades a third as fast as red, so the tail turns bluish: k = 21 gives (10, 42, 24).
    const std::int32_t k = 24 * i / trailLength;
    FillSegment(s, Rgb565(31 - k, 63 - k, 31 - k / 3), true);
    if (i == 0) DrawHead(3);
  }
}

void MicroMissile::Draw() { DrawHead(2); }

void EnemyHomingMissile::OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) {
  switch (code) {
    case kMsgActivate:
      state = kActive;
      // The target must be set before activation; one set later is not aimed at.
      aimPending = target != nullptr ? kAimPending : 0;
      launchAngle = 0;
      trailX.fill(x);
      trailY.fill(y);
      trailZ.fill(z);
      return;
    case kMsgRemove: GameObject::OnMessage(code, a, b); return;
    case kMsgStopHoming: aimPending = 0; return;
    default: return;  // a hit (1001) leaves it flying and hurting
  }
}

void EnemyHomingMissile::Move() {
  if (state != kActive) return;
  if (launchDirection == 0) launchDirection = RandomDirection();
  if (launchDX == 0) {
    launchDX = Scaled(CosDeg(launchDirection), 20);
    launchDY = Scaled(SinDeg(launchDirection), 20);
  }
  TrailStep();
  // With the default 12 ticks the launch carries it about 240 sideways and 240 deeper. With a
  // target, the launch velocity then lasts until Think aims.
  if (launchTicks < launchDuration) {
    vx = mirrorX != 0 ? -launchDX : launchDX;
    vy = mirrorY != 0 ? -launchDY : launchDY;
    vz = 20;
    ++launchTicks;
  } else if (target == nullptr) {
    vx = vy = 0;
    vz = -homingSpeed;
  }
  x += vx;
  y += vy;
  z += vz;
}

void EnemyHomingMissile::Think() {
  if (state != kActive) return;
  if (z > 6900 || z < 201) {
    OnMessage(kMsgRemove, 0, 0);
    return;
  }
  if (launchTicks >= launchDuration && target != nullptr && aimPending == kAimPending) {
    // Clears aimPending first, so the aim is taken once and the missile keeps a straight line
    // however the target moves.
    OnMessage(kMsgStopHoming, 0, 0);
    std::int32_t dx = CentreX(*target) - CentreX(*this);
    std::int32_t dy = CentreY(*target) - CentreY(*this);
    // The target's z counts as its centre, which suits the craft, whose box is centred on z; the
    // missile's own z is its near face.
    std::int32_t dz = target->z - (z + depth / 2);
    ScaleToLength(dx, dy, dz, homingSpeed);
    vx = mirrorX != 0 ? -dx : dx;
    vy = mirrorY != 0 ? -dy : dy;
    vz = dz;
  }
  if (z < 700 && explodeNear != 0) {
    PlayEffect(kEffectExplosion);
    GameObject* burst =
        SpawnCentred(kHarmfulExplosionKind, CentreX(*this), CentreY(*this), 700, 124, 124, 200, 0, 0, 0);
    // The burst carries half the damage, rounded down: 15 gives 7. The missile is removed even
    // when no burst could be spawned.
    if (burst != nullptr) burst->damage = damage / 2;
    OnMessage(kMsgRemove, 0, 0);
  }
  ++age;
}

void EnemyHomingMissile::Draw() {
  if (explodeNear != 0) {
    // Cycles through frames 1, 2 and 3, so frame 0 is not shown; this variant has no ribbon.
    DrawStripFrame(CommonPicture(kEnemyMissilePicture), 1 + age % 3, x - 20, y - 20, x + 20, y + 20, z);
    return;
  }
  for (int i = 0; i < trailLength && i < kTrailPoints; ++i) {
    const Segment s = SegmentAt(*this, i, 5, 5);
    const std::int32_t k = 20 * i / trailLength;
    FillSegment(s, Rgb565(31 - k, 52 - 2 * k, 20 - k), true);
    LineSegment(s, Rgb565(26 - k, 42 - 2 * k, 0), true);
    if (i == 0) BoxSegmentHead(s, kWhite, true);
  }
}

// AcquireTarget walks from the head stored here, so this has to run again after the enemy list
// changes and before the missiles think.
void RefreshMissileCandidates() {
  for (GameObject* object = GroupList(kGroupPlayerShots); object != nullptr; object = object->next) {
    if (HomingMissile* missile = AsPlayerMissile(*object)) missile->candidates = GroupList(kGroupEnemies);
  }
}

}  // namespace korvane
