/*
 * Paints the shelf lines straight from the scene sheet to the window, opaque and full width, once
 * for every entry of kShelfRows.
 */
#include "gallery/stages/world_one_shelves.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/stages/world_one_sheet.h"
#include "handheld/gdi.h"

namespace tumbalo {

void DrawShelves() {
  using namespace world_one_sheet;
  for (int y : kShelfRows) {
    BitBlt(g.windowDc, 0, y, kShelfStrip.w, kShelfStrip.h, g.sceneSheetDc, kShelfStrip.x, kShelfStrip.y, SRCCOPY);
  }
}

}  // namespace tumbalo
