// The backdrop of each stage, drawn over the whole frame first: a sky over banded ground
// for the first three stages, a window into a tall or square picture for the others, and
// a scrolling, wobbling shaft for the last.
#pragma once

#include <cstdint>

namespace korvane {

// The first screen row of band k (0 to 4) of the ground stages, through the current view.
std::int32_t GroundBandRow(std::int32_t k);
// The last stage's shaft starts at its top, unwobbled.
void ResetShaftScroll();

}  // namespace korvane
