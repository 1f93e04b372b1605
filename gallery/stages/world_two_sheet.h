// Where the pictures of world 2's sheet (picture 135, 240 x 701) lie: sky over the sea
// in the top-left 240 x 295, the sea's wave strip and the stages' sprites below it. The
// stages and the asset generator both read this table.
#pragma once

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_two_sheet {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 701;

// The wave strip, three frames stacked from y 295, 55 px apart. Only its top five rows
// may hold transparent pixels: the strip is drawn over the old one with only that band
// restored first.
inline constexpr int kWaveY = 295;
inline constexpr int kWaveW = 240;
inline constexpr int kWaveH = 55;
inline constexpr int kWaveFrames = 3;
inline constexpr int kWaveTop = 240;  // where the strip stands on the screen
inline constexpr int kWaveClearRows = 5;

// Bursts of a struck object, 45 x 45: with the 50 points (two frames from x 0) and
// without (two frames from x 90).
inline constexpr int kBurstSize = 45;
inline constexpr int kBurstY = 494;
inline constexpr int kBurstScoreX = 0;
inline constexpr int kBurstNoScoreX = 90;

// The splash where a fish enters or falls into the sea: three frames from x 0, 50 px apart.
inline constexpr SheetRect kSplash{0, 539, 50, 27};
inline constexpr int kSplashFrames = 3;

// Stage 11's fish: five leaping frames each (facing left, nose-up to nose-down) and the
// picture of the struck fish falling.
struct FishPictures {
  SheetRect leap;  // frame 0; frame k at x + k * w
  SheetRect falling;
};
inline constexpr FishPictures kGreenFishPictures{{0, 625, 31, 31}, {150, 539, 31, 31}};
inline constexpr FishPictures kBlueFishPictures{{0, 566, 25, 25}, {125, 566, 25, 25}};
inline constexpr FishPictures kPufferPictures{{0, 591, 34, 34}, {202, 460, 34, 34}};
inline constexpr int kLeapFrames = 5;

// Stage 12's fliers, facing left: three wing frames each (frame k at x + k * w) and the
// struck body falling.
inline constexpr SheetRect kGull{0, 460, 16, 32};
inline constexpr SheetRect kGullFalling{48, 460, 32, 16};
inline constexpr SheetRect kFlyingFish{96, 460, 24, 34};
inline constexpr SheetRect kFlyingFishFalling{168, 460, 34, 24};

// Stage 13's rider in a boat, bobbing: three 51 x 43 frames drawn shrunk to 45 x 36,
// the apple on the rider's head (16 x 17, drawn 10 x 11; frame 0 for boat frame 0,
// frame 1 otherwise) and the apple's burst (six frames of 10 x 11).
inline constexpr SheetRect kRiderBoat{0, 656, 51, 43};  // frame k at x + k * w
inline constexpr int kRiderBoatDrawnW = 45;
inline constexpr int kRiderBoatDrawnH = 36;
inline constexpr SheetRect kApple{155, 625, 16, 17};  // frame 1 at x + w
inline constexpr int kAppleDrawnW = 10;
inline constexpr int kAppleDrawnH = 11;
inline constexpr SheetRect kAppleBurst{155, 642, 10, 11};  // frame i at x + i * w
inline constexpr int kAppleBurstFrames = 6;

// Stage 14's boat with its rider, swaying: three 44 x 27 frames stacked from (181, 494),
// drawn grown to 55 x 34.
inline constexpr SheetRect kCatchBoat{181, 494, 44, 27};  // frame k at y + k * h
inline constexpr int kCatchBoatDrawnW = 55;
inline constexpr int kCatchBoatDrawnH = 34;

}  // namespace tumbalo::world_two_sheet
