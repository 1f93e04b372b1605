// What the shell asks of the game world, as a table of hooks that the world fills in when
// the program starts (the world depends on the shell, never the reverse): set-up of the
// world's generated sprites, the deletion of every object when play is left or the
// program ends, and the depth at which the player's craft flies (for projecting stylus
// points into its plane). Until the world sets them, the hooks are stand-ins: no sprites
// to make, no objects to delete, and the craft at its starting depth.
#pragma once

#include <cstdint>

namespace korvane {

void NoWorldSprites();
void NoWorldObjects();
std::int32_t WorldStartingDepth();

struct WorldLinks {
  void (*makeGlowSprites)() = NoWorldSprites;
  void (*destroyAllObjects)() = NoWorldObjects;
  std::int32_t (*playerCraftDepth)() = WorldStartingDepth;
};

extern WorldLinks gWorldLinks;

}  // namespace korvane
