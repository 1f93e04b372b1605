// The explosions enemies and bosses leave: one of a given size, and the scattered small
// ones a big kill makes.
#pragma once

#include <cstdint>

#include "shooter/world/game_object.h"

namespace korvane {

// A harmless explosion of size x size x 200 with its corner at (x, y), falling toward the
// viewer at 150 a tick.
void SpawnExplosion(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t size);
// `count` explosions of size (random below width / 5 + baseSize) x 2 over the enemy's
// box, or over its top-left quarter (a boss's spread).
void SpawnDebrisExplosions(const GameObject& enemy, std::int32_t count, std::int32_t baseSize, bool bossSpread);
// The small explosions of a kill: explosion size / 1000, at most 7.
std::int32_t SmallExplosionCount(std::int32_t explosionSize);

}  // namespace korvane
