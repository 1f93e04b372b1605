// Stages 13 and 14's boats on world 2's sheet.
#pragma once

#include "toolkit/image/image.h"

namespace gallery_art {

// Draws stage 13's rider in a boat with the apple and its burst, and stage 14's catching
// boat, into `sheet` (world 2's, 240 x 701) at their places.
void AddBoatsOfWorldTwo(toolkit::RgbaImage& sheet);

}  // namespace gallery_art
