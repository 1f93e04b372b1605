/*
 * Draws one frame of a burst and paces it by a counter that belongs to the frame, not to the
 * target.
 */
#include "gallery/stages/world_one_explosion.h"

#include "gallery/shell/sheet_drawing.h"
#include "gallery/stages/world_one_sheet.h"

namespace tumbalo {

bool DrawExplosionStep(int left, int y, int frame, std::array<std::int32_t, 4>& counters) {
  using namespace world_one_sheet;
  DrawScene(left, y, kExplosionW, kExplosionH, kExplosionX + kExplosionW * frame, kExplosionY);
  DrawScene(left + 3, y + 8, kPoints50.w, kPoints50.h, kPoints50.x, kPoints50.y);
  std::int32_t& counter = counters[static_cast<std::size_t>(frame)];
  // Starting from 0, two targets on one frame get false and then true.
  if (++counter <= 1) return false;
  counter = 0;
  return true;
}

}  // namespace tumbalo
