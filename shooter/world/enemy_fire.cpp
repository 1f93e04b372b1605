// What an enemy fires: straight, aimed and sliding shots and its missiles, by shot type.
#include <array>

#include "shooter/world/angles.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/spawn_object.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

enum class Aim : std::uint8_t {
  kGiven,       // the record's own velocity
  kEdge,        // toward an edge of the screen
  kTarget,      // toward the target
  kEdgeTarget,  // toward the edge on the slide axis, the target on the other two
  kMissile,     // the record's direction or straight at the viewer
  kLaunch,      // set by the missile's launch
};

struct ShotType {
  std::int32_t kind;
  Aim aim;
  std::int32_t speedFactor;   // shots: x speed; missiles: homing speed x speed / 2
  bool tracks;                // follows the enemy's target
  bool sound;                 // plays the enemy fire effect
  bool explodeNear;
};

constexpr std::int32_t kFirstShotType = 7000;
constexpr std::array<ShotType, 12> kShotTypes = {{
    {30003, Aim::kGiven, 1, false, false, false},
    {30004, Aim::kGiven, 1, false, false, false},
    {30005, Aim::kGiven, 1, false, true, false},
    {30006, Aim::kEdge, 1, false, false, false},
    {30003, Aim::kTarget, 1, true, false, false},
    {30004, Aim::kTarget, 2, true, false, false},
    {30005, Aim::kTarget, 1, true, true, false},
    {30006, Aim::kEdgeTarget, 1, true, false, false},
    {30007, Aim::kMissile, 1, false, false, false},
    {30007, Aim::kLaunch, 6, true, false, false},
    {30007, Aim::kMissile, 4, false, false, true},
    {30007, Aim::kLaunch, 4, true, false, true},
}};

// p3 degrees in the y-z plane, then p4 degrees in the z-x plane, each when not 0.
void Rotate(std::int32_t& x, std::int32_t& y, std::int32_t& z, std::int32_t p3, std::int32_t p4) {
  if (p3 != 0) RotatePair(y, z, p3);
  if (p4 != 0) RotatePair(z, x, p4);
}

}  // namespace

void ScriptedEnemy::Fire(std::int32_t type, const std::int32_t* p) {
  if (target == nullptr || state != kActive || z < 201 || z > 9999) return;
  if (type < kFirstShotType || type >= kFirstShotType + static_cast<std::int32_t>(kShotTypes.size())) return;
  const ShotType& shotType = kShotTypes[static_cast<std::size_t>(type - kFirstShotType)];
  const std::int32_t speed = EnemyShotSpeed(shotSpeed(), CurrentDifficulty());
  GameObject* shot = SpawnObject(shotType.kind, 0, 0);
  if (shot == nullptr) return;

  const std::int32_t dx = CentreX(*target) - CentreX(*this);
  const std::int32_t dy = CentreY(*target) - CentreY(*this);
  const std::int32_t dz = target->z + target->depth / 2 - (z + depth / 2);
  std::int32_t vx = 0, vy = 0, vz = 0;
  auto* slider = dynamic_cast<SideShot*>(shot);
  if (slider != nullptr && (shotType.aim == Aim::kEdge || shotType.aim == Aim::kEdgeTarget)) {
    slider->slideAxis = p[0];
    slider->slideNegative = p[1];
    if (p[2] != 0) slider->slideSpeed = p[2];
  }
  switch (shotType.aim) {
    case Aim::kGiven:
      vx = p[0], vy = p[1], vz = p[2];
      Rotate(vx, vy, vz, p[3], p[4]);
      break;
    case Aim::kEdge:
    case Aim::kEdgeTarget: {
      const bool towardTarget = shotType.aim == Aim::kEdgeTarget;
      const bool negative = slider != nullptr && slider->slideNegative != 0;
      if (slider == nullptr || slider->slideAxis == 0) {
        vx = (negative ? 290 : -50) - CentreX(*this);
        vy = towardTarget ? dy : 0;
      } else {
        vx = towardTarget ? dx : 0;
        vy = (negative ? 370 : -50) - CentreY(*this);
      }
      vz = dz;
      ScaleToLength(vx, vy, vz, speed);
      Rotate(vx, vy, vz, p[3], p[4]);
      break;
    }
    case Aim::kTarget:
      vx = dx, vy = dy, vz = dz;
      ScaleToLength(vx, vy, vz, speed * shotType.speedFactor);
      Rotate(vx, vy, vz, p[3], p[4]);
      break;
    case Aim::kMissile:
      if (shotDamage() != 0) {
        vx = p[0], vy = p[1], vz = p[2];
        ScaleToLength(vx, vy, vz, speed);
      } else {
        vz = -speed;
      }
      break;
    case Aim::kLaunch: break;
  }
  shot->vx = vx;
  shot->vy = vy;
  shot->vz = vz;
  if (auto* missile = dynamic_cast<EnemyHomingMissile*>(shot)) {
    missile->homingSpeed = speed * shotType.speedFactor / 2;
    missile->explodeNear = shotType.explodeNear ? 1 : 0;
    // Any direction in the data is brought into one turn; 0 still means a random one.
    missile->launchDirection = NormalizeDegrees(p[4]);
    if (p[3] != 0) missile->launchDuration = p[3];
  }
  if (shotType.sound) PlayEffect(kEffectEnemyFire);
  if (shotType.tracks) {
    shot->tracking = 1;
    shot->target = target;
    target->dependants = 2;
  }
  shot->x = CentreX(*this) - shot->width / 2 + muzzleX;
  shot->y = CentreY(*this) - shot->height / 2 + muzzleY;
  shot->z = z + muzzleZ;
  shot->damage = shotDamage();
  shot->OnMessage(kMsgActivate, 0, 0);
}

}  // namespace korvane
