// The craft's control: the input (or the autopilot) moves the craft and the camera,
// fires the weapons and starts the super bomb. The weapons fire by craft type, attack
// level and the craft's age.
#include <algorithm>
#include <array>

#include "shooter/shell/input_state.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/spawn_object.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

// One view step: the field moves by `step` while it compares with `limit` as `test` says.
enum class Test : std::uint8_t { kNone, kBelow, kAtLeast, kAbove, kAtMost };
struct ViewStep {
  std::int32_t step;
  Test test;
  std::int32_t limit;
};
void Apply(std::int32_t& field, const ViewStep& s) {
  bool go = false;
  switch (s.test) {
    case Test::kNone: return;
    case Test::kBelow: go = field < s.limit; break;
    case Test::kAtLeast: go = field >= s.limit; break;
    case Test::kAbove: go = field > s.limit; break;
    case Test::kAtMost: go = field <= s.limit; break;
  }
  if (go) field += s.step;
}

// What one direction key does to the view: the vanishing point and the background pan.
struct DirectionView {
  ViewStep vanish, pan;
};
// Up, down, left, right for a group of stages.
using StageView = std::array<DirectionView, 4>;
constexpr ViewStep kStill = {0, Test::kNone, 0};

constexpr StageView kLowStages = {{
    {{7, Test::kBelow, 250}, {-7, Test::kAtLeast, 16}},
    {{-7, Test::kAbove, 70}, {7, Test::kBelow, 150}},
    {{5, Test::kBelow, 170}, {-5, Test::kAtLeast, 16}},
    {{-5, Test::kAbove, 70}, {5, Test::kAtMost, 384}},
}};
// The atmosphere: the vertical view follows the clock, not the keys.
constexpr StageView kAtmosphere = {{
    {kStill, kStill},
    {kStill, kStill},
    {{5, Test::kBelow, 170}, {-3, Test::kAtLeast, 16}},
    {{-5, Test::kAbove, 70}, {3, Test::kBelow, 70}},
}};
constexpr StageView kSpaceStages = {{
    {{4, Test::kBelow, 210}, {-4, Test::kAbove, 10}},
    {{-4, Test::kAbove, 100}, {4, Test::kBelow, 110}},
    {{3, Test::kBelow, 170}, {-5, Test::kAbove, 10}},
    {{-3, Test::kAbove, 70}, {5, Test::kBelow, 190}},
}};
constexpr std::int32_t kAtmosphereStage = 3;

const StageView& ViewOf(std::int32_t stageIndex) {
  if (stageIndex <= 2) return kLowStages;
  if (stageIndex == kAtmosphereStage) return kAtmosphere;
  return kSpaceStages;
}

// The atmosphere's camera climbs with the stage clock and comes back down after 1000 ticks.
void FollowAtmosphereClock() {
  const std::int32_t f = gFrameCounter;
  gPlayView.panX = std::min(gPlayView.panX, 70);
  if (f <= 1000) {
    gPlayView.vanishY = f * 235 / 1150 + 25;
  } else if (gPlayView.vanishY > 155) {
    gPlayView.vanishY -= (f * 100 - 100000) / 1000;
  }
  gPlayView.panY = std::max((1000 - f) * 440 / 1000, 5);
}

// While the player has no say, the craft drifts back to the middle.
void Autopilot(const PlayerShip& ship, InputState& input) {
  input.fire = input.bomb = input.left = input.right = input.up = input.down = 0;
  const std::int32_t cx = CentreX(ship), cy = CentreY(ship);
  if (cx < 115) input.right = 1;
  if (cx > 130) input.left = 1;
  if (cy <= 150) input.down = 1;
  if (cy > 162) input.up = 1;
}

void FollowStylus(const PlayerShip& ship, InputState& input) {
  const std::int32_t cx = CentreX(ship), cy = CentreY(ship);
  if (input.targetX < cx - 10) input.left = 1;
  if (input.targetX > cx + 10) input.right = 1;
  if (input.targetY < cy - 10) input.up = 1;
  if (input.targetY > cy + 10) input.down = 1;
}

// The three volley phase counters, one per craft, stepping down 7 to 0.
std::array<std::int32_t, 3> volleyPhase = {0, 0, 0};

std::int32_t NextVolleyPhase(std::int32_t craft) {
  std::int32_t& phase = volleyPhase[static_cast<std::size_t>(craft)];
  phase = (phase + 7) % 8;
  return phase;
}

void FireShot(const PlayerShip& ship, std::int32_t kind, std::int32_t phase, std::int32_t x, std::int32_t y,
              std::int32_t vx) {
  auto* shot = static_cast<Projectile*>(SpawnObject(kind, kGroupPlayerShots, 0));
  shot->frame = phase;
  shot->animPhase = phase;
  shot->width = shot->height = ship.shotSize;
  shot->depth = ship.shotSpeed;
  shot->x = x;
  shot->y = y;
  shot->z = ship.z;
  shot->vx = vx;
  shot->vy = 0;
  shot->vz = ship.shotSpeed;
  shot->damage = ship.shotDamage;
  shot->OnMessage(kMsgActivate, 0, 0);
}

// Missile kind and period by attack level 1 to 4, per craft.
struct MissileRule {
  std::int32_t kind;
  std::array<std::int32_t, 4> period;
};
constexpr std::array<MissileRule, 3> kMissileRules = {{
    {30011, {7, 5, 4, 3}},
    {30012, {10, 8, 8, 6}},
    {30013, {5, 4, 3, 2}},
}};

void FireMissile(PlayerShip& ship) {
  const MissileRule& rule = kMissileRules[static_cast<std::size_t>(ship.craft)];
  if (ship.attackLevel < 1 || ship.age % rule.period[static_cast<std::size_t>(ship.attackLevel - 1)] != 0) return;
  auto* missile = static_cast<HomingMissile*>(SpawnObject(rule.kind, 0, 0));
  missile->x = missile->originX = CentreX(ship);
  missile->y = missile->originY = CentreY(ship) - 14;
  missile->z = missile->originZ = ship.z;
  missile->OnMessage(kMsgActivate, 0, 0);
  missile->damage = ship.missileDamage;
}

// The volley's shared part: the sound, the craft's jitter and the phase.
std::int32_t StartVolley(PlayerShip& ship) {
  PlayEffect(kEffectVolley);
  ship.OnMessage(kMsgJitter, 0, 0);
  return NextVolleyPhase(ship.craft);
}

void FireVolley(PlayerShip& ship) {
  const std::int32_t t = ship.age;
  const std::int32_t size = ship.shotSize;
  const std::int32_t cx = CentreX(ship), cy = CentreY(ship);
  switch (ship.craft) {
    case 0: {
      if (t % 2 != 0) return;
      const std::int32_t phase = StartVolley(ship);
      const std::int32_t y = cy - size / 2 - 10;
      if (ship.attackLevel <= 1) {
        FireShot(ship, 30008, phase, cx - size / 2, y, 0);
      } else if (ship.attackLevel <= 3) {
        FireShot(ship, 30008, phase, cx + size / 12 - size, y, 0);
        FireShot(ship, 30008, phase, cx - size / 12, y, 0);
      } else {
        FireShot(ship, 30008, phase, cx - size / 2, y, 0);
        FireShot(ship, 30008, phase, cx - size, y, 0);
        FireShot(ship, 30008, phase, cx, y, 0);
      }
      return;
    }
    case 1: {
      if (t % 3 != 0) return;
      const std::int32_t phase = StartVolley(ship);
      constexpr std::int32_t kSpread[] = {0, -11, 11, -19, 19};
      const int count = ship.attackLevel >= 3 ? 5 : 3;
      for (int i = 0; i < count; ++i) FireShot(ship, 30009, phase, cx - size / 2, cy - size / 2, kSpread[i]);
      return;
    }
    default: {
      const std::int32_t phase = StartVolley(ship);
      FireShot(ship, 30010, phase, cx - size / 2, cy - size / 2 - 10, 0);
      return;
    }
  }
}

bool CanAct(const PlayerShip& ship) { return ship.state == kActive || ship.state == kShipBlinking; }

}  // namespace

void FireWeapon(PlayerShip& ship) {
  if (ship.craft < 0 || ship.craft > 2) return;
  FireVolley(ship);
  FireMissile(ship);
}

void ControlPlayer() {
  PlayerShip& ship = gPlayerShip;
  InputState& input = gInputState;
  if (gPlayView.status != kPlaying && gPlayView.status != kBossDying) Autopilot(ship, input);
  if (input.stylusDown != 0) FollowStylus(ship, input);

  const std::int32_t stage = gGameProgress.stageIndex;
  const StageView& view = ViewOf(stage);
  if (stage == kAtmosphereStage) FollowAtmosphereClock();
  const std::uint8_t keys[] = {input.up, input.down, input.left, input.right};
  for (std::size_t k = 0; k < 4; ++k) {
    if (keys[k] == 0) continue;
    const bool vertical = k < 2;
    Apply(vertical ? gPlayView.vanishY : gPlayView.vanishX, view[k].vanish);
    Apply(vertical ? gPlayView.panY : gPlayView.panX, view[k].pan);
  }

  const std::int32_t dx = (input.left != 0 ? -10 : 0) + (input.right != 0 ? 10 : 0);
  const std::int32_t dy = (input.up != 0 ? -10 : 0) + (input.down != 0 ? 10 : 0);
  ship.OnMessage(kMsgSetVelocity, dx, dy);

  if (input.fire != 0 && CanAct(ship)) FireWeapon(ship);
  if (input.bomb != 0 && CanAct(ship) && ship.bombTimer == 0) {
    input.bomb = 0;
    if (ship.bombs > 0) {
      --ship.bombs;
      ship.bombTimer = 1;
    }
  }
}

void ResetVolleyPhases() { volleyPhase = {0, 0, 0}; }

}  // namespace korvane
