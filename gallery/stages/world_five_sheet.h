// Where the pictures of world 5's sheet (picture 138, 240 x 403) lie: the orchard tree in
// the top-left 240 x 295 and the sprites of stages 41 to 43 below it. The stages and the
// asset generator both read this table.
#pragma once

#include <array>

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_five_sheet {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 403;

// Stage 41: the birds. A showing frame n (0 to 4) lies at srcX + n * width and shows the
// top of the bird in the bottom rows of its cell (the rest is key).
inline constexpr SheetRect kYellowBird{0, 385, 16, 15};
inline constexpr int kYellowFallingX = 112;
inline constexpr SheetRect kBlueBird{0, 367, 15, 18};
inline constexpr int kBlueStruckX = 75;  // two frames, the second 15 px on
inline constexpr int kBlueFallingX = 105;
inline constexpr std::array<int, 5> kYellowVisible{7, 9, 11, 13, 15};
inline constexpr std::array<int, 5> kBlueVisible{9, 11, 13, 15, 18};

// Shared by 41 (a struck yellow bird) and 42 (a struck bee): two 15 x 15 spark frames.
inline constexpr SheetRect kSparks{166, 305, 15, 15};

// Stage 42: the hive and its bees.
inline constexpr SheetRect kHive{0, 295, 41, 38};
inline constexpr int kHiveX = 100;
inline constexpr int kHiveY = 187;
inline constexpr SheetRect kHiveBurst{41, 295, 25, 24};  // frame n at (41 + 25 n, 295)
inline constexpr int kHiveBurstFrames = 5;
inline constexpr SheetRect kBee{166, 295, 10, 9};  // second wing frame 10 px on
inline constexpr SheetRect kFallingBee{186, 295, 9, 10};

// Stage 43: the apples and the catcher.
inline constexpr SheetRect kHangingApple{41, 319, 13, 13};
inline constexpr SheetRect kFallingApple{54, 319, 13, 13};  // second frame at x 67
inline constexpr int kFallingApple2X = 67;
inline constexpr SheetRect kShadow{80, 319, 33, 9};
inline constexpr int kShadowY = 270;
inline constexpr SheetRect kCatcher{0, 333, 36, 34};  // walking; second frame at x 36
inline constexpr int kCatcherWalk2X = 36;
inline constexpr int kCatcherRisingX = 72;
inline constexpr int kCatcherLandingX = 108;
inline constexpr int kCatcherFidgetX = 144;  // second frame at x 180
inline constexpr int kCatcherFidget2X = 180;
inline constexpr int kCatcherStartX = 105;
inline constexpr int kCatcherStartY = 240;

// The foliage zones birds pop up in (left, top, right, bottom) and the crown's apples.
inline constexpr std::array<std::array<int, 4>, 3> kBirdZones{{{75, 27, 144, 44}, {48, 45, 168, 85}, {27, 86, 201, 194}}};

}  // namespace tumbalo::world_five_sheet
