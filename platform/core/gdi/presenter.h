// Shows the picture on the backend: the game window's area of the screen with the dialog
// overlays above it. A GDI game's picture is shown when it changed and the game is about
// to wait, at most once per display refresh; a GAPI game's at every GXEndDraw. Either way
// a picture the same as the one shown is not handed over again, and of a changed one the
// backend is told which rows changed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/backend.h"
#include "core/gdi/frame_changes.h"
#include "core/gdi/screen.h"

namespace handheld::gdi {

class Presenter {
 public:
  // About one refresh of a 60 Hz display, in device milliseconds.
  static constexpr std::uint64_t kRefreshMs = 16;

  Presenter(Backend& backend, Screen& screen) : backend_(backend), screen_(screen) {}

  // Shows the picture now, unless its pixels are the ones shown already.
  void PresentNow(std::uint64_t nowMs);
  // Shows the picture if it changed since it was last shown and the last showing is at
  // least one refresh ago.
  void PresentIfChanged(std::uint64_t nowMs);
  // When a change that PresentIfChanged held back may be shown; nothing when the shown
  // picture is current.
  std::optional<std::uint64_t> PendingSince() const;

  // Pictures handed to the backend.
  int presentCount() const { return presents_; }

  // Shows the picture turned upright (handheld/screen_turn.h).
  void SetTurned(bool turned) { turned_ = turned; }
  bool turned() const { return turned_; }
  // Rows of the screen area last shown (before any turn).
  int shownHeight() const { return shownHeight_; }

 private:
  std::vector<std::uint64_t> Signature() const;
  void Show(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride);

  Backend& backend_;
  Screen& screen_;
  std::vector<std::uint64_t> shown_;  // signature of the picture last shown
  std::optional<std::uint64_t> lastMs_;
  std::vector<std::uint32_t> composed_;
  int presents_ = 0;
  bool turned_ = false;
  bool shownTurned_ = false;  // how the last picture was shown
  int shownHeight_ = Screen::kHeight;
  std::vector<std::uint32_t> upright_;
  FrameChanges changes_;  // against the picture last handed to the backend
};

}  // namespace handheld::gdi
