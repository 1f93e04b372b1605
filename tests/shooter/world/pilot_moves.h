// What the test pilots share: where one move takes the craft, and whether a box in the
// world meets the craft's hit box there (with a margin kept clear round it).
#pragma once

#include <algorithm>
#include <cstdint>

#include "shooter/world/object_classes.h"

namespace korvane::testing {

inline constexpr std::int32_t kLookAhead = 10;  // ticks
inline constexpr std::int32_t kMargin = 6;      // pixels kept clear round the craft's hit box
inline constexpr std::int32_t kStep = 10;       // the craft's move per tick

struct Place {
  std::int32_t x, y;
};

// Where the craft stands after `ticks` of one move, held against its limits.
inline Place After(const PlayerShip& ship, std::int32_t dx, std::int32_t dy, std::int32_t ticks) {
  return {std::clamp(ship.x + dx * kStep * ticks, -40, 280 - ship.width),
          std::clamp(ship.y + dy * kStep * ticks, -40, 360 - ship.height)};
}

// A box in the world at one moment.
struct Box {
  std::int32_t x, y, z, width, height, depth;
};

inline bool Meets(const PlayerShip& ship, Place place, const Box& b) {
  const std::int32_t left = place.x + ship.insetX - kMargin, right = place.x + ship.width - ship.insetX + kMargin;
  const std::int32_t top = place.y + ship.insetY - kMargin, bottom = place.y + ship.height - ship.insetY + kMargin;
  const std::int32_t nearFace = ship.z - ship.depth / 2, farFace = ship.z + ship.depth / 2;
  return left <= b.x + b.width && b.x <= right && top <= b.y + b.height && b.y <= bottom && nearFace <= b.z + b.depth &&
         b.z <= farFace;
}

}  // namespace korvane::testing
