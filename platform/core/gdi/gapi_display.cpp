/*
 * Keeps a 16-bit frame in step with the 32-bit screen by comparing surface versions. BeginDraw
 * refreshes the frame if the screen has moved on and lends it out; EndDraw converts it back and
 * presents it. The vector is sized once, in the constructor, so the lent pointer stays valid as
 * long as the object.
 */
#include "core/gdi/gapi_display.h"

#include <cstring>

namespace handheld::gdi {

GapiDisplay::GapiDisplay(Screen& screen, Presenter& presenter)
    : screen_(screen), presenter_(presenter), frame_(static_cast<std::size_t>(Screen::kWidth) * Screen::kHeight) {}

int GapiDisplay::Open() {
  open_ = true;
  suspended_ = false;
  return 1;
}

int GapiDisplay::Close() {
  open_ = false;
  drawing_ = false;
  return 1;
}

// Blocks new BeginDraw calls only; a draw already begun can still be ended.
int GapiDisplay::Suspend() {
  suspended_ = true;
  return 1;
}

int GapiDisplay::Resume() {
  suspended_ = false;
  return 1;
}

void* GapiDisplay::BeginDraw() {
  if (!open_ || suspended_) return nullptr;
  Surface& screen = screen_.surface();
  if (screen.version() != syncedVersion_) {
    // GDI drew on the screen since the frame buffer was last shown: take it over.
    for (int y = 0; y < Screen::kHeight; ++y) {
      const std::uint8_t* src = screen.Row(y);
      std::uint16_t* dst = &frame_[static_cast<std::size_t>(y * Screen::kWidth)];
      for (int x = 0; x < Screen::kWidth; ++x) {
        std::uint32_t p;
        std::memcpy(&p, src + 4 * x, 4);
        dst[x] = To565(p);
      }
    }
    syncedVersion_ = screen.version();
  }
  drawing_ = true;
  return frame_.data();
}

int GapiDisplay::EndDraw(std::uint64_t nowMs) {
  // Without a matching BeginDraw nothing is copied or shown, and the caller gets 0.
  if (!drawing_) return 0;
  drawing_ = false;
  Surface& screen = screen_.surface();
  for (int y = 0; y < Screen::kHeight; ++y) {
    const std::uint16_t* src = &frame_[static_cast<std::size_t>(y * Screen::kWidth)];
    auto* dst = reinterpret_cast<std::uint32_t*>(screen.Row(y));
    for (int x = 0; x < Screen::kWidth; ++x) dst[x] = From565(src[x]);
  }
  screen.Touch();
  // Read after Touch, so that this copy is not mistaken for GDI drawing at the next BeginDraw.
  syncedVersion_ = screen.version();
  presenter_.PresentNow(nowMs);
  return 1;
}

}  // namespace handheld::gdi
