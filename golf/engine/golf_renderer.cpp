/*
 * Turns pack pictures into textures and copies the display's buffers, viewport and centre into the
 * renderer's target, which goes stale if one of them changes without a call to ViewChanged.
 */
#include "golf/engine/golf_renderer.h"

namespace teevale2 {

Texture TextureOf(const TxrPicture* p) {
  if (!p || !p->pixels) return {};
  const int shift = Log2OfPowerOfTwo(p->width);
  if (shift == 0 || Log2OfPowerOfTwo(p->height) == 0 || p->stride != p->width) return {};
  if (static_cast<std::size_t>(p->stride) * static_cast<std::size_t>(p->height) > p->pixelBytes) return {};
  return {p->width, p->height, shift, p->stride, p->palette.data(), p->pixels};
}

// Called here because a virtual call made while DisplaySurface is being built does not reach this
// override.
GolfRenderer::GolfRenderer(HWND window, HMODULE module) : DisplaySurface(window, module) { ViewChanged(); }

void GolfRenderer::ViewChanged() {
  target.pixels = backBuffer;
  target.depth = zBuffer.empty() ? nullptr : zBuffer.data();
  target.viewportX = viewport[0];
  target.viewportY = viewport[1];
  target.viewportWidth = viewport[2];
  target.viewportHeight = viewport[3];
  target.centreX = centreX;
  target.centreY = centreY;
  target.landscape = landscape != 0;
}

}  // namespace teevale2
