// Stages 22 and 23's robots, missiles and bombs on world 3's sheet.
#pragma once

#include "toolkit/image/image.h"

namespace gallery_art {

// Draws the robot (beaming, walking, bursting), the missile's phases and the round bomb
// into `sheet` (world 3's, 240 x 400) at their places.
void AddRobotsOfWorldThree(toolkit::RgbaImage& sheet);

}  // namespace gallery_art
