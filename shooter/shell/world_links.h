// What the shell asks of the game world: set-up of the world's generated sprites, the
// deletion of every object when play is left or the program ends, and the depth at which
// the player's craft flies (for projecting stylus points into its plane).
#pragma once

#include <cstdint>

namespace korvane {

void MakeGlowSprites();
void DestroyAllObjects();
std::int32_t PlayerCraftDepth();

}  // namespace korvane
