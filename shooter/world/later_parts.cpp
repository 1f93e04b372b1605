// What is still to come of the world, each step doing nothing yet:
// - the craft: its set-up, control, weapons, collision and the super bomb (without them
//   the craft stays where the set-up left it and nothing collides);
// A part that arrives deletes its stand-ins here and defines them in its own files.
#include "shooter/world/later_parts.h"

#include <algorithm>
#include <iterator>

#include "shooter/shell/back_buffer.h"

namespace korvane {

void StartNewGame(std::int32_t /*craft*/) {}
void SetUpCraft(std::int32_t /*craft*/) {}
void ControlPlayer() {}
void RefreshMissileCandidates() {}
void ClearFireForBomb() {}
void CheckCollisions() {}

bool DrawBombFlash() { return false; }
void DrawBombRays() {}

}  // namespace korvane
