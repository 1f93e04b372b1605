// Surfaces, device contexts, GDI objects, the GAPI frame buffer, and presenting to the
// backend.
//
// The window manager tells this component where each top-level window is and asks it
// to show the picture when the game is about to wait; these calls are the whole
// contract between the two.
#pragma once

#include "handheld/types.h"

namespace handheld {

class Device;

class Graphics {
 public:
  explicit Graphics(Device& device);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // A window was created, moved or resized: its rectangle on the 240 x 320 screen.
  void OnWindowGeometry(HWND window, const RECT& screenRect);
  void OnWindowDestroyed(HWND window);

  // The device context of a paint (BeginPaint), clipped to the paint rectangle, and its end.
  HDC BeginPaintDc(HWND window, const RECT& paintRect);
  void EndPaintDc(HWND window, HDC dc);

  // Called by the message loop, Sleep and modal loops whenever the game is about to wait:
  // shows the current picture if it changed since it was last shown, at most once per
  // display refresh.
  void PresentIfChanged();

 private:
  Device& device_;
};

}  // namespace handheld
