// StatusPanel: the strip along the bottom of the view with the hole number, its par, the
// stroke about to be played, the yards to the pin, the hole's length (or the last drive
// on the range) and an icon of the ball's lie. It never takes the stylus.
#pragma once

#include <cstdint>

#include "golf/engine/golf_app.h"
#include "golf/engine/golf_screen.h"
#include "golf/engine/hole_model.h"

namespace teevale2 {

struct TxrPicture;

class StatusPanel : public GolfScreen {
 public:
  explicit StatusPanel(GolfApp& app);

  int Init() override;
  int DrawBackground(GolfDisplay& display) override;

  // The figures the strip shows (placeholders stand for the first four in practice).
  struct Figures {
    int hole = 0;
    int par = 0;
    int stroke = 0;
    int yardsToPin = 0;
    int length = 0;
  };
  Figures CurrentFigures() const;

  const TxrPicture* back = nullptr;       // "d_menu_back.txr", portrait
  const TxrPicture* frame = nullptr;      // "d_menu_frame.txr"
  const TxrPicture* landBack = nullptr;   // "d_menu_land_back.txr", landscape
  const TxrPicture* landFrame = nullptr;  // "d_menu_land_frame.txr"
  const TxrPicture* lieIcons[kTerrainKinds] = {};  // by TerrainKind
  std::int32_t lie = kRough;  // TerrainKind under the ball, set at every turn

 private:
  GolfApp& app_;
};

}  // namespace teevale2
