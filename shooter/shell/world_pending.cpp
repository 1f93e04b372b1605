// The game world's side of world_links.h until the world's own code arrives, which
// replaces this file: there are no objects to delete and no glow sprites to make yet, and
// the craft waits at its starting depth.
#include "shooter/shell/world_links.h"

namespace korvane {

void MakeGlowSprites() {}
void DestroyAllObjects() {}
std::int32_t PlayerCraftDepth() { return 0; }

}  // namespace korvane
