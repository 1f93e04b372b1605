// The burst of a shot target in world 1 (stages 1 to 3): four frames of two steps each,
// paced by counters that the stage owns (one per frame, shared by all its targets).
#pragma once

#include <array>
#include <cstdint>

namespace tumbalo {

// Draws explosion frame `frame` (0 to 3) with its points label at the target picture's
// left edge `left`, top `y`, and counts the step on that frame's counter. Returns true
// when the target moves on to its next frame (the counter went above 1 and restarted).
bool DrawExplosionStep(int left, int y, int frame, std::array<std::int32_t, 4>& counters);

}  // namespace tumbalo
