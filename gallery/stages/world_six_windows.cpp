/*
 * Sets up and draws the house's seven windows. Place resets each item to 0, so it has to run
 * before DealLowerWindows, which leaves entry 0 alone.
 */
#include "gallery/stages/world_six_windows.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/stages/world_six_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::world_six_windows {

using world_six_sheet::kWindowW;

void Place(Windows& windows) {
  for (std::size_t i = 0; i < windows.size(); ++i) {
    windows[i] = Window{world_six_sheet::kWindows[i][0], world_six_sheet::kWindows[i][1], 0};
  }
}

void DealLowerWindows(Windows& windows) {
  // Indexed by the item itself, 1 to 6. At the last window five are taken, so the redraw loop
  // still has one to find.
  std::array<bool, 7> dealt{};
  for (std::size_t i = 1; i < windows.size(); ++i) {
    std::size_t item = Random() % 6 + 1;
    while (dealt[item]) item = Random() % 6 + 1;
    dealt[item] = true;
    windows[i].item = static_cast<std::int32_t>(item);
  }
}

void DrawShutters(const Windows& windows, int width, int height, int sourceX, int sourceY, int rightSourceX) {
  for (const Window& w : windows) {
    // At width 10 the gap is 37 - 20 = 17 px wide; full 18 px leaves still leave 1 px.
    EraseFromScene(w.x + width, w.y + 1, kWindowW - 2 * width, height);
    BitBlt(g.windowDc, w.x, w.y + 1, width, height, g.sceneSheetDc, sourceX, sourceY, SRCCOPY);
    BitBlt(g.windowDc, w.x + kWindowW - width, w.y + 1, width, height, g.sceneSheetDc, rightSourceX, sourceY, SRCCOPY);
  }
}

}  // namespace tumbalo::world_six_windows
