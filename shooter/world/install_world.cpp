/*
 * Stores function pointers in the shell's link tables, through which the shell can reach the
 * world.
 */
#include "shooter/world/install_world.h"

#include "shooter/shell/screen_flow.h"
#include "shooter/shell/world_links.h"
#include "shooter/world/glow_sprites.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_screen.h"

namespace korvane {
namespace {

// Reads the craft's z at each call, so the caller gets the current depth and not one saved at
// installation.
std::int32_t PlayerCraftDepth() { return gPlayerShip.z; }

}  // namespace

void InstallWorld() {
  gWorldLinks.makeGlowSprites = MakeGlowSprites;
  gWorldLinks.destroyAllObjects = DestroyAllObjects;
  gWorldLinks.playerCraftDepth = PlayerCraftDepth;
  gScreenLinks.play = PlayScreen;
}

}  // namespace korvane
