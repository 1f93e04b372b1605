// The sprites that stages 3 and 4 add to world 1's sheet.
#pragma once

#include "toolkit/image/image.h"

namespace gallery_art {

// Draws them into `sheet` (world 1's, 240 x 345) at their places.
void AddStageSpritesOfWorldOne(toolkit::RgbaImage& sheet);

}  // namespace gallery_art
