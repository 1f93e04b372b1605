/*
 * Decides when the screen's picture goes to the backend, and builds it. PresentIfChanged checks
 * versions and time, then calls PresentNow, which records both, cuts out the main window's area,
 * lays overlays over it and passes the pixels to Show. Unchanged content is thus stopped first by
 * version numbers and then, in Show, by comparing pixels.
 */
#include "core/gdi/presenter.h"

#include "core/gdi/screen_turn.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace handheld::gdi {

// One entry per overlay, so adding or removing one changes the length and makes the signature
// differ from shown_.
std::vector<std::uint64_t> Presenter::Signature() const {
  std::vector<std::uint64_t> sig{screen_.geometryVersion(), screen_.surface().version()};
  for (const WindowPlace* overlay : screen_.Overlays()) sig.push_back(overlay->overlay->version());
  return sig;
}

std::optional<std::uint64_t> Presenter::PendingSince() const {
  if (Signature() == shown_) return std::nullopt;
  // Before the first showing the answer is 0, due at once; after one at 100 ms it is 116.
  return lastMs_ ? *lastMs_ + kRefreshMs : 0;
}

void Presenter::PresentIfChanged(std::uint64_t nowMs) {
  if (Signature() == shown_) return;
  if (lastMs_ && nowMs < *lastMs_ + kRefreshMs) return;
  PresentNow(nowMs);
}

void Presenter::PresentNow(std::uint64_t nowMs) {
  // Recorded before the empty-area return, so a picture with nothing to show also counts as shown
  // and starts the refresh wait.
  shown_ = Signature();
  lastMs_ = nowMs;
  IntRect area{0, 0, Screen::kWidth, Screen::kHeight};
  if (const WindowPlace* main = screen_.MainWindow()) area = IntRect::Intersect(main->rect, area);
  if (area.Empty()) return;
  int width = area.right - area.left;
  int height = area.bottom - area.top;
  const Surface& screen = screen_.surface();

  std::vector<const WindowPlace*> overlays = screen_.Overlays();
  bool covered = std::any_of(overlays.begin(), overlays.end(),
                             [&](const WindowPlace* p) { return !IntRect::Intersect(p->rect, area).Empty(); });
  // The screen's own rows are passed without a copy, hence the full screen width as stride.
  if (!covered) {
    const auto* first = reinterpret_cast<const std::uint32_t*>(screen.Row(area.top)) + area.left;
    Show(first, width, height, Screen::kWidth);
    return;
  }
  // Compose the area with the overlays above it.
  composed_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::memcpy(&composed_[static_cast<std::size_t>(y * width)],
                reinterpret_cast<const std::uint32_t*>(screen.Row(area.top + y)) + area.left,
                static_cast<std::size_t>(width) * 4);
  }
  for (const WindowPlace* p : overlays) {
    IntRect r = IntRect::Intersect(p->rect, area);
    for (int y = r.top; y < r.bottom; ++y) {
      // With an overlay at left -5 and the area at 0, r.left is 0: reading starts at overlay
      // column 5, writing at column 0.
      const auto* src = reinterpret_cast<const std::uint32_t*>(p->overlay->Row(y - p->rect.top)) + (r.left - p->rect.left);
      std::memcpy(&composed_[static_cast<std::size_t>((y - area.top) * width + (r.left - area.left))], src,
                  static_cast<std::size_t>(r.right - r.left) * 4);
    }
  }
  Show(composed_.data(), width, height, width);
}

// Hands the picture to the backend, turned upright while the screen is turned; the window
// takes the shape of what it shows.
void Presenter::Show(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) {
  // Also runs for the first picture after turning back, to undo the swapped shape.
  if (turned_ || shownTurned_) backend_.SetWindowArea(turned_ ? height : width, turned_ ? width : height);
  shownTurned_ = turned_;
  shownHeight_ = height;
  if (turned_) {
    TurnUpright(pixels, width, height, stride, upright_);
    pixels = upright_.data();
    // A 240 by 200 picture becomes 200 by 240, and the stride becomes the new width, 200.
    std::swap(width, height);
    stride = width;
  }
  // Games redraw what has not changed (a title's tick, a timer's repaint): showing such a
  // picture again costs the desktop a whole present for nothing.
  FrameChanges::Rows rows = changes_.Take(pixels, width, height, stride);
  if (rows.none()) return;
  ++presents_;
  if (rows.whole) {
    backend_.Present(pixels, width, height, stride);
  } else {
    backend_.PresentRows(pixels, width, height, stride, rows.first, rows.end);
  }
}

}  // namespace handheld::gdi
