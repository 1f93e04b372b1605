// The device's screen: one true-colour 240 x 320 surface that every window draws on at its
// own place (so what a window shows stays there and can be read back), and the places of
// the top-level windows. Dialog boxes are overlays with surfaces of their own, shown above
// the screen without changing it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/gdi/raster.h"
#include "core/gdi/surface.h"
#include "core/screen_geometry.h"
#include "handheld/types.h"

namespace handheld::gdi {

struct WindowPlace {
  HWND window = nullptr;
  IntRect rect;                     // on the screen
  std::shared_ptr<Surface> overlay;  // dialogs only: what the dialog shows
};

class Screen {
 public:
  static constexpr int kWidth = kScreenWidth;
  static constexpr int kHeight = kScreenHeight;

  Screen();

  Surface& surface() { return *surface_; }
  const Surface& surface() const { return *surface_; }

  // A window was created, moved or resized. An overlay keeps a surface of its own, remade
  // (cleared) when its size changes; true when that happened.
  bool PlaceWindow(HWND window, IntRect rect, bool overlay);
  void RemoveWindow(HWND window);
  const WindowPlace* Find(HWND window) const;

  // The game's window: the first top-level window that is not an overlay and still exists.
  const WindowPlace* MainWindow() const;
  // Overlays from the bottom up.
  std::vector<const WindowPlace*> Overlays() const;

  // Moves whenever a window appears, moves or goes.
  std::uint64_t geometryVersion() const { return geometryVersion_; }

 private:
  std::shared_ptr<Surface> surface_;
  std::vector<WindowPlace> windows_;  // in creation order
  std::uint64_t geometryVersion_ = 0;
};

}  // namespace handheld::gdi
