/*
 * Puts the finished 240 x 320 back buffer on the display: a frame is opened, filled only at 16
 * bits a pixel, and closed again.
 */
#include "shooter/shell/display.h"

#include <algorithm>
#include <cstddef>

#include "shooter/shell/back_buffer.h"

namespace korvane {

GXDisplayProperties gDisplayProperties{};

void CopyBackBufferTo(std::uint16_t* origin, std::int32_t xPitch, std::int32_t yPitch) {
  // The pitches count bytes and a pixel takes two: an xPitch of 2 and a yPitch of -480 give steps
  // of 1 and -240 pixels.
  const std::ptrdiff_t columnStep = xPitch / 2;
  const std::ptrdiff_t rowStep = yPitch / 2;
  const std::uint16_t* from = gBackBuffer;
  if (columnStep == 1) {  // rows lie as in the back buffer: copied whole
    for (std::ptrdiff_t row = 0; row < kScreenHeight; ++row, from += kScreenWidth) {
      std::copy_n(from, kScreenWidth, origin + row * rowStep);
    }
    return;
  }
  for (std::ptrdiff_t row = 0; row < kScreenHeight; ++row) {
    for (std::ptrdiff_t column = 0; column < kScreenWidth; ++column) {
      origin[row * rowStep + column * columnStep] = *from++;
    }
  }
}

void PresentBackBuffer() {
  void* frame = GXBeginDraw();
  if (frame == nullptr) return;
  if (gDisplayProperties.cBPP == 16) {
    CopyBackBufferTo(static_cast<std::uint16_t*>(frame), gDisplayProperties.cbxPitch, gDisplayProperties.cbyPitch);
  }
  // Reached at other depths too, so that a frame GXBeginDraw has opened is closed again.
  GXEndDraw();
}

}  // namespace korvane
