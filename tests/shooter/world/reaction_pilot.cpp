#include "reaction_pilot.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "pilot_moves.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/input_state.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/world_rules.h"

namespace korvane::testing {
namespace {

using Seen = ReactionPilot::Seen;

constexpr std::int32_t kNearest = 100;   // nothing nearer the viewer than this is drawn

// Whether any of the object's box is on the screen.
bool OnScreen(const GameObject& o) {
  if (o.z < kNearest) return false;
  const std::int32_t left = ProjectX(o.x, o.z), right = ProjectX(o.x + o.width, o.z);
  const std::int32_t top = ProjectY(o.y, o.z), bottom = ProjectY(o.y + o.height, o.z);
  return right >= 0 && left < kScreenWidth && bottom >= 0 && top < kScreenHeight;
}

Seen Look(const GameObject& o) {
  const auto* boss = dynamic_cast<const Boss*>(&o);
  return {&o,       o.kind,   o.group,  o.age,    o.x,  o.y,  o.z,
          o.width,  o.height, o.depth,  o.vx,     o.vy, o.vz, IsItemKind(o.kind),
          boss != nullptr && boss->stageBoss != 0};
}

// The step an object took since the sight before, when that sight holds it.
void TakeStep(Seen& seen, const std::vector<Seen>& before) {
  for (const Seen& b : before) {
    if (b.identity == seen.identity && b.kind == seen.kind && b.age + 1 == seen.age) {
      seen.vx = seen.x - b.x, seen.vy = seen.y - b.y, seen.vz = seen.z - b.z;
      return;
    }
  }
}

// Where a thing seen `late` ticks ago will be `ticks` from now, flying straight on.
Box Ahead(const Seen& s, std::int32_t late, std::int32_t ticks) {
  const std::int32_t t = late + ticks;
  return {s.x + s.vx * t, s.y + s.vy * t, s.z + s.vz * t, s.width, s.height, s.depth};
}

// Whether a harmful thing, flying straight on, can be at the craft's depth at some tick of
// the look-ahead: the depth moves in a straight line, so not when it stays on one side of
// the craft's depth from the first tick to the last. The rest need no search of the moves.
bool MayReachDepth(const PlayerShip& ship, const Seen& s, std::int32_t late) {
  if (s.item || (s.group != kGroupEnemyFire && s.group != kGroupContactEnemies)) return false;
  const std::int32_t nearFace = ship.z - ship.depth / 2, farFace = ship.z + ship.depth / 2;
  const std::int32_t first = Ahead(s, late, 1).z, last = Ahead(s, late, kLookAhead).z;
  return std::min(first, last) <= farFace && std::max(first, last) + s.depth >= nearFace;
}

// How soon and how surely a move runs into harm by the things that may reach the craft's
// depth: 0 when it stays clear.
std::int32_t Danger(const PlayerShip& ship, const std::vector<const Seen*>& near, std::int32_t late,
                    std::int32_t dx, std::int32_t dy, std::int32_t* firstHit) {
  std::int32_t danger = 0;
  *firstHit = kLookAhead + 1;
  for (const Seen* n : near) {
    const Seen& s = *n;
    for (std::int32_t t = 1; t <= kLookAhead; ++t) {
      if (!Meets(ship, After(ship, dx, dy, t), Ahead(s, late, t))) continue;
      // Every tick inside counts: a cloud goes on hurting while the craft stays in it.
      danger += kLookAhead + 1 - t;
      *firstHit = std::min(*firstHit, t);
    }
  }
  return danger;
}

// What the pilot makes for: an item, else the stage boss, else the nearest enemy ahead.
const Seen* Goal(const std::vector<Seen>& sight) {
  const Seen* best = nullptr;
  for (const Seen& s : sight) {
    if (s.item && (best == nullptr || s.z < best->z)) best = &s;
  }
  if (best != nullptr) return best;
  for (const Seen& s : sight) {
    if (s.boss) return &s;
  }
  for (const Seen& s : sight) {
    if (s.group == kGroupEnemies && s.z > gPlayerShip.z && (best == nullptr || s.z < best->z)) best = &s;
  }
  return best;
}

}  // namespace

void ReactionPilot::Fly() {
  // The oldest sight's room is used again: allocating anew every tick is slow under the
  // sanitizers.
  std::vector<Seen> sight = std::move(spare_);
  sight.clear();
  for (std::int32_t group : {kGroupEnemies, kGroupEnemyFire, kGroupContactEnemies}) {
    for (const GameObject* o = GroupList(group); o != nullptr; o = o->next) {
      if (o->state == kActive && OnScreen(*o)) sight.push_back(Look(*o));
    }
  }
  if (!sights_.empty()) {
    for (Seen& s : sight) TakeStep(s, sights_.back());
  }
  sights_.push_back(std::move(sight));
  while (sights_.size() > static_cast<std::size_t>(delayTicks_) + 1) {
    spare_ = std::move(sights_.front());
    sights_.pop_front();
  }

  // It acts on what reached it that many ticks ago; until then it only holds fire.
  InputState& input = gInputState;
  input = {};
  input.fire = 1;
  if (sights_.size() <= static_cast<std::size_t>(delayTicks_)) return;
  const std::vector<Seen>& seen = sights_.front();
  const PlayerShip& ship = gPlayerShip;
  const Seen* goal = Goal(seen);
  // The craft's shots leave from its centre; line the centre up with where the goal is now.
  const std::int32_t goalX = goal != nullptr ? goal->x + goal->width / 2 + goal->vx * delayTicks_ : 120;
  const std::int32_t goalY = goal != nullptr ? goal->y + goal->height / 2 + goal->vy * delayTicks_ + 10 : 150;
  std::vector<const Seen*> near;
  for (const Seen& s : seen) {
    if (MayReachDepth(ship, s, delayTicks_)) near.push_back(&s);
  }
  std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
  std::int32_t bestFirstHit = kLookAhead + 1, bestDx = 0, bestDy = 0;
  for (std::int32_t dy = -1; dy <= 1; ++dy) {
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
      std::int32_t firstHit = 0;
      const std::int32_t danger = Danger(ship, near, delayTicks_, dx, dy, &firstHit);
      const Place place = After(ship, dx, dy, 1);
      const std::int64_t miss = std::abs(place.x + ship.width / 2 - goalX) + std::abs(place.y + ship.height / 2 - goalY);
      const std::int64_t cost = static_cast<std::int64_t>(danger) * 10000 + miss;
      if (cost < bestCost) bestCost = cost, bestFirstHit = firstHit, bestDx = dx, bestDy = dy;
    }
  }
  input.left = bestDx < 0 ? 1 : 0;
  input.right = bestDx > 0 ? 1 : 0;
  input.up = bestDy < 0 ? 1 : 0;
  input.down = bestDy > 0 ? 1 : 0;
  input.bomb = bestFirstHit <= 2 && ship.bombs > 0 ? 1 : 0;
}

}  // namespace korvane::testing
