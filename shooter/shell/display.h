// The GAPI display the back buffer is shown on, and showing it.
#pragma once

#include <cstdint>

#include "handheld/gapi.h"

namespace korvane {

// As the display reported them at start-up: zero until then. Only the two byte pitches
// and the depth are used.
extern GXDisplayProperties gDisplayProperties;

// Copies the back buffer to the display after each tick. A display of any depth but
// 16 bits gets nothing.
void PresentBackBuffer();
// Copies the 240 x 320 back buffer to a frame buffer whose pixel (0, 0) is at `origin`,
// stepping xPitch / 2 pixels per column and yPitch / 2 per row (signed: the display's own
// orientation).
void CopyBackBufferTo(std::uint16_t* origin, std::int32_t xPitch, std::int32_t yPitch);

}  // namespace korvane
