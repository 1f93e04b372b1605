// Effects on finished drawings, pixel by pixel, so they stay exact at small sizes.
#pragma once

#include "toolkit/image/image.h"

namespace toolkit {

// Rings the opaque pixels (alpha >= 128) with `color`, `thickness` pixels wide: every
// transparent pixel within that many steps (diagonals included) of an opaque one.
void AddOutline(RgbaImage& image, Rgba color, int thickness = 1);
// A copy of the opaque pixels' shape in `color`, moved by (dx, dy), under the picture.
void AddDropShadow(RgbaImage& image, Rgba color, int dx = 1, int dy = 1);
// Pixels with alpha below the threshold become fully transparent, the others opaque:
// what keyed drawing will make of them anyway, for previews and checks.
void HardenAlpha(RgbaImage& image, std::uint8_t threshold = 128);

}  // namespace toolkit
