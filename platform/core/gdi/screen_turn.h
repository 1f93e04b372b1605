// The layer's side of handheld/screen_turn.h: the shown picture turned upright and the
// stylus turned back.
#pragma once

#include <cstdint>
#include <vector>

#include "core/backend.h"

namespace handheld::gdi {

// Writes the `width` x `height` picture at `pixels` (rows `stride` apart) turned upright
// into `out`, which becomes `height` wide and `width` high: shown pixel (X, Y) is screen
// pixel (Y, height - 1 - X).
void TurnUpright(const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride,
                 std::vector<std::uint32_t>& out);

// A stylus point on the upright window back on the screen of `height` rows.
void TurnStylusBack(InputEvent& event, int height);

}  // namespace handheld::gdi
