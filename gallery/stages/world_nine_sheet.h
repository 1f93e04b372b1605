// Where the pictures of world 9's sheet (picture 143, 240 x 459) lie: the night sky in
// the top-left 240 x 295 and the sprites below it. So far the comet of stage 82 and the
// explosion strip; the asteroids and UFOs of stages 81 and 83 take their own places
// below the sky when those stages arrive. The stages and the asset generator both read
// this table.
#pragma once

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_nine_sheet {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 459;

// The comet, head on the left and tail to the right: frames at (96, 365) and (148, 365).
inline constexpr SheetRect kComet{96, 365, 52, 21};
inline constexpr int kCometFrame2X = 148;

// Six explosion frames at (32 f, 386), 32 x 30; the comet's burst uses frames 2 to 5.
inline constexpr int kExplosionY = 386;
inline constexpr int kExplosionW = 32;
inline constexpr int kExplosionH = 30;

}  // namespace tumbalo::world_nine_sheet
