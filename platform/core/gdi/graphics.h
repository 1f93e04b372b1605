// Surfaces, device contexts, GDI objects, the GAPI frame buffer, and presenting to the
// backend.
//
// The window manager tells this component where each top-level window is and asks it
// to show the picture when the game is about to wait; these calls are the whole
// contract between the two.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "core/gdi/device_context.h"
#include "core/gdi/gapi_display.h"
#include "core/gdi/gdi_objects.h"
#include "core/gdi/presenter.h"
#include "core/gdi/raster.h"
#include "core/gdi/screen.h"
#include "handheld/types.h"

namespace handheld {

class Device;
namespace gdi {
class DialogBox;
}

class Graphics {
 public:
  explicit Graphics(Device& device);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // --- The window manager's side -----------------------------------------------------

  // A window was created, moved or resized: its rectangle on the 240 x 320 screen. Call
  // it before WM_CREATE reaches the window, so that GetDC works inside WM_CREATE.
  void OnWindowGeometry(HWND window, const RECT& screenRect);
  void OnWindowDestroyed(HWND window);

  // The device context of a paint (BeginPaint), clipped to the paint rectangle, and its end.
  HDC BeginPaintDc(HWND window, const RECT& paintRect);
  void EndPaintDc(HWND window, HDC dc);

  // Called by the message loop, Sleep and modal loops whenever the game is about to wait:
  // shows the current picture if it changed since it was last shown, at most once per
  // display refresh.
  void PresentIfChanged();
  // When PresentIfChanged held a change back: the device time (Backend::NowMs) from which
  // it will show it. A loop about to block should wake by then and call PresentIfChanged
  // again, so that the last picture drawn before a long wait is shown.
  std::optional<std::uint64_t> PresentDueMs() const { return presenter_.PendingSince(); }

  // --- Inside the layer ----------------------------------------------------------------

  gdi::ObjectTable& objects() { return objects_; }
  gdi::DcTable& dcs() { return dcs_; }
  gdi::Screen& screen() { return screen_; }
  gdi::GapiDisplay& gapi() { return gapi_; }
  gdi::Presenter& presenter() { return presenter_; }
  std::uint64_t NowMs() const;

  // A device context on a window (nullptr: the whole screen).
  HDC CreateWindowDc(HWND window, std::optional<gdi::IntRect> paintClip = std::nullopt);
  // What a device context draws on and reads from; nothing when it has no surface (a
  // window that is gone).
  std::optional<gdi::DrawTarget> TargetOf(const gdi::DeviceContext& dc);
  std::optional<gdi::ReadSource> SourceOf(const gdi::DeviceContext& dc);

  // A bitmap object made from a BITMAP resource's bytes (nullptr when malformed).
  HGDIOBJ LoadPackedBitmap(std::span<const std::uint8_t> bytes);

  // Marks a window as a dialog overlay: it gets a surface of its own above the game,
  // repainted by `repaint` whenever that surface is made anew (at a new size).
  void MarkOverlay(HWND window, std::function<void()> repaint = {});

  // The dialog boxes running, innermost last.
  std::vector<gdi::DialogBox*>& runningDialogs() { return runningDialogs_; }

 private:
  Device& device_;
  gdi::ObjectTable objects_;
  gdi::DcTable dcs_;
  gdi::Screen screen_;
  gdi::Presenter presenter_;
  gdi::GapiDisplay gapi_;
  std::map<HWND, std::function<void()>> overlays_;  // with their painters
  std::vector<gdi::DialogBox*> runningDialogs_;
};

}  // namespace handheld
