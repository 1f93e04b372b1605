/*
 * Defines the shared hook table and the do-nothing defaults it starts with.
 */
#include "shooter/shell/world_links.h"

namespace korvane {

void NoWorldSprites() {}
void NoWorldObjects() {}
std::int32_t WorldStartingDepth() { return 0; }

WorldLinks gWorldLinks;

}  // namespace korvane
