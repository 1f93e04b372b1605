// Where the pictures of world 9's sheet (picture 143, 240 x 459) lie: the night sky in
// the top-left 240 x 295 and the sprites below it: the asteroids of stage 81, the comet
// of stage 82, the UFOs of stage 83 and the explosion strips. The stages and the asset generator both read
// this table.
#pragma once

#include <array>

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

// One asteroid at its 18 sizes as it comes closer; the last two reddish.
inline constexpr std::array<SheetRect, 18> kAsteroidSizes{{
    {0, 295, 10, 10},   {10, 295, 12, 11},  {22, 295, 13, 13},  {35, 295, 16, 16},  {51, 295, 18, 17},
    {69, 295, 20, 18},  {89, 295, 21, 21},  {110, 295, 23, 22}, {133, 295, 25, 26}, {158, 295, 24, 26},
    {182, 295, 27, 27}, {209, 295, 29, 29}, {0, 321, 30, 31},   {30, 321, 33, 32},  {63, 321, 35, 33},
    {98, 321, 38, 36},  {136, 325, 40, 38}, {176, 325, 42, 40},
}};
// The asteroid's explosion: five frames at (43 n, 416), 43 x 43.
inline constexpr int kRockBurstY = 416;
inline constexpr int kRockBurstSize = 43;

// The UFO, 32 x 28: plain, marked with a red light, and its flash.
inline constexpr SheetRect kUfo{0, 358, 32, 28};
inline constexpr int kMarkedUfoX = 32;
inline constexpr int kUfoFlashX = 64;
inline constexpr SheetRect kUfoPoints50{218, 324, 16, 8};

}  // namespace tumbalo::world_nine_sheet
