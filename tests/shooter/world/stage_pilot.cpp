#include "stage_pilot.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "pilot_moves.h"
#include "shooter/shell/input_state.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/world_rules.h"

namespace korvane::testing {
namespace {

// Where `o` will be in `ticks`, flying straight on. A missile that bursts near the craft
// is its burst from the tick it passes the bursting depth: a wide box that stays. A
// sliding shot stops at the craft's depth and sweeps.
Box Ahead(const GameObject& o, std::int32_t ticks) {
  constexpr std::int32_t kBurstDepth = 700, kBurstSize = 124, kBurstDeep = 200;
  const auto* missile = dynamic_cast<const EnemyHomingMissile*>(&o);
  if (missile != nullptr && missile->explodeNear != 0 && o.vz < 0) {
    const std::int32_t burstTick = std::max<std::int32_t>(0, (o.z - kBurstDepth) / -o.vz + 1);
    if (ticks >= burstTick) {
      const std::int32_t cx = CentreX(o) + o.vx * burstTick, cy = CentreY(o) + o.vy * burstTick;
      return {cx - kBurstSize / 2, cy - kBurstSize / 2, kBurstDepth, kBurstSize, kBurstSize, kBurstDeep};
    }
  }
  const auto* slider = dynamic_cast<const SideShot*>(&o);
  if (slider != nullptr) {
    // It stops at the craft's depth and sweeps along its axis, still drifting.
    Box b{o.x, o.y, o.z, o.width, o.height, o.depth};
    std::int32_t vz = o.vz;
    for (std::int32_t t = 0; t < ticks; ++t) {
      b.x += o.vx, b.y += o.vy, b.z += vz;
      if (b.z <= 700) {
        b.z = 700, vz = -1;
        const bool negative = slider->slideNegative != 0;
        const std::int32_t step = (negative != ((slider->slideAxis != 0 ? o.mirrorY : o.mirrorX) != 0)) ? -1 : 1;
        (slider->slideAxis != 0 ? b.y : b.x) += step * slider->slideSpeed;
      }
    }
    return b;
  }
  return {o.x + o.vx * ticks, o.y + o.vy * ticks, o.z + o.vz * ticks, o.width, o.height, o.depth};
}

// How soon and how surely a move runs into harm: 0 when it stays clear.
std::int32_t Danger(const PlayerShip& ship, std::int32_t dx, std::int32_t dy, std::int32_t* firstHit) {
  std::int32_t danger = 0;
  *firstHit = kLookAhead + 1;
  for (std::int32_t group : {kGroupEnemyFire, kGroupContactEnemies}) {
    for (const GameObject* o = GroupList(group); o != nullptr; o = o->next) {
      if (o->state != kActive || IsItemKind(o->kind)) continue;
      for (std::int32_t t = 1; t <= kLookAhead; ++t) {
        if (!Meets(ship, After(ship, dx, dy, t), Ahead(*o, t))) continue;
        // Every tick inside counts: a burst goes on hurting while the craft stays in it.
        danger += kLookAhead + 1 - t;
        *firstHit = std::min(*firstHit, t);
      }
    }
  }
  return danger;
}

// What the pilot makes for: an item, else the stage boss, else the nearest enemy ahead.
const GameObject* Goal() {
  const GameObject* best = nullptr;
  for (const GameObject* o = GroupList(kGroupEnemyFire); o != nullptr; o = o->next) {
    if (o->state == kActive && IsItemKind(o->kind) && (best == nullptr || o->z < best->z)) best = o;
  }
  if (best != nullptr) return best;
  for (const GameObject* o = GroupList(kGroupEnemies); o != nullptr; o = o->next) {
    const auto* boss = dynamic_cast<const Boss*>(o);
    if (boss != nullptr && boss->stageBoss != 0 && boss->state == kActive) return boss;
  }
  for (const GameObject* o = GroupList(kGroupEnemies); o != nullptr; o = o->next) {
    if (o->state == kActive && o->z > gPlayerShip.z && (best == nullptr || o->z < best->z)) best = o;
  }
  return best;
}

}  // namespace

PilotChoice ChoosePilotMove() {
  const PlayerShip& ship = gPlayerShip;
  const GameObject* goal = Goal();
  // The craft's shots leave from its centre; line the centre up with the goal's.
  const std::int32_t goalX = goal != nullptr ? CentreX(*goal) : 120;
  const std::int32_t goalY = goal != nullptr ? CentreY(*goal) + 10 : 150;
  PilotChoice best;
  std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
  std::int32_t bestFirstHit = kLookAhead + 1;
  for (std::int32_t dy = -1; dy <= 1; ++dy) {
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
      std::int32_t firstHit = 0;
      const std::int32_t danger = Danger(ship, dx, dy, &firstHit);
      const Place place = After(ship, dx, dy, 1);
      const std::int64_t miss = std::abs(place.x + ship.width / 2 - goalX) + std::abs(place.y + ship.height / 2 - goalY);
      const std::int64_t cost = static_cast<std::int64_t>(danger) * 10000 + miss;
      if (cost < bestCost) {
        bestCost = cost;
        best = {dx, dy, false};
        bestFirstHit = firstHit;
      }
    }
  }
  best.bomb = bestFirstHit <= 2 && ship.bombs > 0;
  return best;
}

void FlyPilot() {
  const PilotChoice choice = ChoosePilotMove();
  InputState& input = gInputState;
  input.fire = 1;
  input.left = choice.dx < 0 ? 1 : 0;
  input.right = choice.dx > 0 ? 1 : 0;
  input.up = choice.dy < 0 ? 1 : 0;
  input.down = choice.dy > 0 ? 1 : 0;
  input.bomb = choice.bomb ? 1 : 0;
}

}  // namespace korvane::testing
