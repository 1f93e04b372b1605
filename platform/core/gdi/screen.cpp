/*
 * Tracks where each window sits on the shared screen surface and gives overlays surfaces of their
 * own. Having an overlay surface is what separates overlays from the main window in later queries.
 * Queries return pointers into the window list, so they must not be kept across PlaceWindow or
 * RemoveWindow.
 */
#include "core/gdi/screen.h"

#include <algorithm>

namespace handheld::gdi {

Screen::Screen() : surface_(Surface::Create(PixelFormat::Xrgb8888, kWidth, kHeight)) {}

bool Screen::PlaceWindow(HWND window, IntRect rect, bool overlay) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [window](const WindowPlace& p) { return p.window == window; });
  if (it == windows_.end()) {
    // New windows go at the end and known ones keep their slot, so moving a window never changes
    // the order that MainWindow and Overlays rely on.
    windows_.push_back({window, {}, nullptr});
    it = windows_.end() - 1;
  }
  it->rect = rect;
  ++geometryVersion_;
  if (!overlay) return false;
  // An overlay bigger than a few screens shows nothing more; its surface stays small.
  int w = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{rect.right} - rect.left, 0, kWidth * 4));
  // Widened before subtracting so extreme edges cannot overflow. An inverted rectangle gives 0,
  // and a height of 2000 is cut to 1280 (320 * 4).
  int h = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{rect.bottom} - rect.top, 0, kHeight * 4));
  // An unchanged size keeps the surface, and with it what the dialog has already drawn.
  if (it->overlay && it->overlay->width() == w && it->overlay->height() == h) return false;
  it->overlay = Surface::Create(PixelFormat::Xrgb8888, w, h);
  it->rect.right = rect.left + w;
  it->rect.bottom = rect.top + h;
  return true;
}

void Screen::RemoveWindow(HWND window) {
  auto removed = std::erase_if(windows_, [window](const WindowPlace& p) { return p.window == window; });
  // Removing an unknown window leaves the version as it was.
  if (removed > 0) ++geometryVersion_;
}

const WindowPlace* Screen::Find(HWND window) const {
  for (const WindowPlace& p : windows_) {
    if (p.window == window) return &p;
  }
  return nullptr;
}

const WindowPlace* Screen::MainWindow() const {
  for (const WindowPlace& p : windows_) {
    if (!p.overlay) return &p;
  }
  return nullptr;
}

std::vector<const WindowPlace*> Screen::Overlays() const {
  std::vector<const WindowPlace*> out;
  for (const WindowPlace& p : windows_) {
    if (p.overlay) out.push_back(&p);
  }
  return out;
}

}  // namespace handheld::gdi
