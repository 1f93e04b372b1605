// Pictures drawn for the stage select alone: the scenery of the worlds that have no sheet
// of their own yet (shrunk into their world pictures), and the stage objects that no
// world sheet holds yet (the panels' ornaments).
#pragma once

#include "art_kit.h"
#include "gallery/shell/stage_select_sheet.h"

namespace gallery_art {

// A 240 x 295 scene of world 6 (the town street); any other world gets the plain night
// sky.
RgbaImage WorldScenery(int world);

// An ornament drawn here, the size of its place on the sheet; empty (transparent) for one
// that comes from a world's sheet.
RgbaImage DrawnOrnament(tumbalo::stage_select_sheet::Ornament ornament);

}  // namespace gallery_art
