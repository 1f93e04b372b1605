/*
 * Ties windows, device contexts and the screen together. A device context stores which window or
 * bitmap it belongs to, not a surface; SourceOf resolves that afresh on each call, and TargetOf
 * adds the paint clip. A window that has moved is therefore drawn at its new place, and one that
 * is gone yields nothing.
 */
#include "core/gdi/graphics.h"

#include <algorithm>

#include "core/device.h"
#include "core/gdi/dib.h"

namespace handheld {

using gdi::DeviceContext;
using gdi::IntRect;

namespace {
IntRect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
}  // namespace

// The presenter takes the screen and the GAPI display takes both, so the members must stay
// declared in that order.
Graphics::Graphics(Device& device)
    : device_(device), presenter_(device.backend(), screen_), gapi_(screen_, presenter_) {}

Graphics::~Graphics() = default;

std::uint64_t Graphics::NowMs() const { return device_.backend().NowMs(); }

void Graphics::MarkOverlay(HWND window, std::function<void()> repaint) {
  // Stored before the window is placed again, because OnWindowGeometry looks here to decide
  // whether it is an overlay.
  overlays_[window] = std::move(repaint);
  // A window placed before it was known as an overlay moves off the screen's surface.
  if (const gdi::WindowPlace* place = screen_.Find(window)) {
    // Copied out first, as placing the window may change the record `place` points to.
    RECT rect{place->rect.left, place->rect.top, place->rect.right, place->rect.bottom};
    OnWindowGeometry(window, rect);
  }
}

void Graphics::OnWindowGeometry(HWND window, const RECT& screenRect) {
  auto overlay = overlays_.find(window);
  bool remade = screen_.PlaceWindow(window, FromRect(screenRect), overlay != overlays_.end());
  if (remade && overlay->second) overlay->second();
}

void Graphics::OnWindowDestroyed(HWND window) {
  screen_.RemoveWindow(window);
  overlays_.erase(window);
}

HDC Graphics::CreateWindowDc(HWND window, std::optional<IntRect> paintClip) {
  DeviceContext dc;
  dc.kind = window == nullptr ? DeviceContext::Kind::Screen : DeviceContext::Kind::Window;
  dc.window = window;
  // Kept in window coordinates; TargetOf shifts it when something is drawn.
  dc.paintClip = paintClip;
  dc.pen = objects_.DefaultPen();
  dc.brush = objects_.DefaultBrush();
  dc.font = objects_.DefaultFont();
  return dcs_.Add(std::move(dc));
}

HDC Graphics::BeginPaintDc(HWND window, const RECT& paintRect) {
  return CreateWindowDc(window, FromRect(paintRect));
}

void Graphics::EndPaintDc(HWND, HDC dc) { dcs_.Remove(dc); }

void Graphics::PresentIfChanged() { presenter_.PresentIfChanged(NowMs()); }

std::optional<gdi::ReadSource> Graphics::SourceOf(const DeviceContext& dc) {
  switch (dc.kind) {
    case DeviceContext::Kind::Memory: {
      const auto* bitmap = dc.bitmap ? std::get_if<gdi::BitmapObject>(dc.bitmap.object.get()) : nullptr;
      if (bitmap == nullptr || !bitmap->surface) return std::nullopt;
      return gdi::ReadSource{bitmap->surface.get(), 0, 0, IntRect::Of(*bitmap->surface)};
    }
    case DeviceContext::Kind::Screen:
      return gdi::ReadSource{&screen_.surface(), 0, 0, IntRect::Of(screen_.surface())};
    case DeviceContext::Kind::Window: {
      const gdi::WindowPlace* place = screen_.Find(dc.window);
      if (place == nullptr) return std::nullopt;
      // An overlay has its own surface, so its origin is 0, 0 rather than its place on the screen.
      if (place->overlay) return gdi::ReadSource{place->overlay.get(), 0, 0, IntRect::Of(*place->overlay)};
      // The origin is left unclipped while the bounds are cut to the screen: a window at left -10
      // keeps origin -10, and its first ten columns fall outside.
      return gdi::ReadSource{&screen_.surface(), place->rect.left, place->rect.top,
                             IntRect::Intersect(place->rect, IntRect::Of(screen_.surface()))};
    }
  }
  return std::nullopt;
}

std::optional<gdi::DrawTarget> Graphics::TargetOf(const DeviceContext& dc) {
  auto source = SourceOf(dc);
  if (!source) return std::nullopt;
  gdi::DrawTarget target{source->surface, source->originX, source->originY, source->bounds};
  if (dc.paintClip) {
    // Moves the clip to surface coordinates: for a window at (20, 40), a paint rectangle of 0, 0,
    // 50, 50 becomes 20, 40, 70, 90. Intersecting can only shrink the area.
    IntRect paint{dc.paintClip->left + target.originX, dc.paintClip->top + target.originY,
                  dc.paintClip->right + target.originX, dc.paintClip->bottom + target.originY};
    target.clip = IntRect::Intersect(target.clip, paint);
  }
  return target;
}

HGDIOBJ Graphics::LoadPackedBitmap(std::span<const std::uint8_t> bytes) {
  auto surface = gdi::ReadPackedDib(bytes);
  if (!surface) return nullptr;
  return objects_.Add(gdi::BitmapObject{std::move(surface)});
}

}  // namespace handheld
