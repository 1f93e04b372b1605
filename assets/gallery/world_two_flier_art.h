// Stage 12's fliers on world 2's sheet.
#pragma once

#include "toolkit/image/image.h"

namespace gallery_art {

// Draws the gulls and flying fish into `sheet` (world 2's, 240 x 701) at their places.
void AddFliersOfWorldTwo(toolkit::RgbaImage& sheet);

}  // namespace gallery_art
