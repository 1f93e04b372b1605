// The golf display's 3-D renderer: the software renderer (software_renderer.h: matrices,
// vertex buffer, clip buffer, shade table, transforms and rasterisers) drawing into the
// back buffer and z-buffer of DisplaySurface through the current viewport.
#pragma once

#include "golf/engine/display_surface.h"
#include "golf/engine/software_renderer.h"
#include "golf/engine/txr_picture.h"

namespace teevale2 {

// A pack picture as a terrain texture: empty (drawing nothing) unless its width and height
// are powers of two from 2 to 256 with rows of its width and every pixel present.
Texture TextureOf(const TxrPicture* picture);

class GolfRenderer : public DisplaySurface, public SoftwareRenderer {
 public:
  GolfRenderer(HWND window, HMODULE module);

  using SoftwareRenderer::SetTexture;
  void SetTexture(const TxrPicture* picture) { SetTexture(TextureOf(picture)); }

 protected:
  // Keeps the renderer's target on the back buffer, z-buffer, viewport and centre.
  void ViewChanged() override;
};

}  // namespace teevale2
