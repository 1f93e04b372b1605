// The one random level of challenge mode.
#pragma once

namespace conduo {

// Fills the cleared grids with a random level: a pair of portals in a column and a pair
// in a row, two valves, a source on row 5 and a destination, no two of them side by side.
void GenerateChallengeLevel();

}  // namespace conduo
