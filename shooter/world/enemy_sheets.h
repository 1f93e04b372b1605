// The enemies' sprite sheets of the current stage: 32 slots, one per sheet, filled from
// the screen's picture pool by what the stage script spawns. Kinds that share a sheet
// share its slot.
#pragma once

#include <array>
#include <cstdint>

#include "shooter/world/game_object.h"

namespace korvane {

inline constexpr int kEnemySheetSlots = 32;

extern std::array<PictureRef, kEnemySheetSlots> gEnemySheets;

// The slot of an enemy kind's sheet, or -1 for a kind outside 30021 to 30062.
int EnemySheetSlot(std::int32_t kind);
// Decodes the kind's sheet into a new pool buffer of the picture's own size unless its
// slot is filled. Kind 30042's slot gets an empty buffer of the key colour.
void LoadEnemySheet(std::int32_t kind);
// Empties every slot, then loads the sheets of every kind the current stage script
// spawns, in increasing kind order.
void PreloadEnemySheets();
// The sheet an enemy kind draws from (null pixels when it is not loaded).
PictureRef EnemySheet(std::int32_t kind);

}  // namespace korvane
