// The GAPI frame buffer: a 240 x 320 RGB565 copy of the screen that the game writes into
// between GXBeginDraw and GXEndDraw. It keeps what was drawn (games redraw only what
// changed), picks up what GDI drew on the screen meanwhile, and GXEndDraw puts it on the
// screen and shows it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/gdi/presenter.h"
#include "core/gdi/screen.h"

namespace handheld::gdi {

class GapiDisplay {
 public:
  GapiDisplay(Screen& screen, Presenter& presenter);

  int Open();
  int Close();
  void* BeginDraw();
  int EndDraw(std::uint64_t nowMs);
  int Suspend();
  int Resume();

  bool open() const { return open_; }
  bool suspended() const { return suspended_; }

 private:
  Screen& screen_;
  Presenter& presenter_;
  std::vector<std::uint16_t> frame_;
  bool open_ = false;
  bool suspended_ = false;
  bool drawing_ = false;
  std::uint64_t syncedVersion_ = ~std::uint64_t{0};  // screen version the frame matches
};

}  // namespace handheld::gdi
