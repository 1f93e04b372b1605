/*
 * Turns the picture a quarter clockwise for display and maps stylus points back by the same
 * formula, so the two functions must change together. Switching the setting also presents a frame.
 */
#include "core/gdi/screen_turn.h"

#include "core/device.h"
#include "core/gdi/graphics.h"
#include "handheld/screen_turn.h"

namespace handheld::gdi {

void TurnUpright(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride,
                 std::vector<std::uint32_t>& out) {
  out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < width; ++y) {
    for (int x = 0; x < height; ++x) {
      // The stride counts pixels, not bytes. A picture 2 wide and 3 high holding 0 1 / 2 3 / 4 5
      // comes out as 4 2 0 / 5 3 1.
      out[static_cast<std::size_t>(y * height + x)] = pixels[(height - 1 - x) * stride + y];
    }
  }
}

void TurnStylusBack(InputEvent& event, int height) {
  using Kind = InputEvent::Kind;
  if (event.kind != Kind::StylusDown && event.kind != Kind::StylusMove && event.kind != Kind::StylusUp) return;
  // Saved because event.x is overwritten before y is worked out. With 320 rows, shown point (0,
  // 10) becomes (10, 319).
  int shownX = event.x;
  event.x = event.y;
  event.y = height - 1 - shownX;
}

}  // namespace handheld::gdi

namespace handheld {

void SetScreenTurned(bool turned) {
  gdi::Presenter& presenter = Device::Get().graphics().presenter();
  // Setting the current state again does not present another frame.
  if (presenter.turned() == turned) return;
  presenter.SetTurned(turned);
  presenter.PresentNow(Device::Get().graphics().NowMs());
}

bool ScreenTurned() { return Device::Get().graphics().presenter().turned(); }

}  // namespace handheld
