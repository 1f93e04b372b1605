// Stages 31 to 33's fliers and the meteor on world 4's sheet.
#pragma once

#include "toolkit/image/image.h"

namespace gallery_art {

// Draws the fire beast, the small bird and the tumbling meteor into `sheet` (world 4's,
// 240 x 470) at their places.
void AddFliersOfWorldFour(toolkit::RgbaImage& sheet);

}  // namespace gallery_art
