// Where the pictures of world 8's sheet (picture 142, 240 x 387) lie: the underwater
// backdrop in the top-left 240 x 295 and the sprites of stages 71 and 72 below it. The
// stages and the asset generator both read this table.
#pragma once

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_eight_sheet {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 387;

// Every fish faces left; a fish swimming right is drawn mirrored.
inline constexpr SheetRect kSmallFish{96, 351, 25, 12};  // second frame 12 px lower
inline constexpr int kSmallFishFrame2Y = 363;
inline constexpr SheetRect kBigFish{121, 351, 32, 28};   // second frame at x 153, struck at 185
inline constexpr int kBigFishFrame2X = 153;
inline constexpr int kBigFishStruckX = 185;
inline constexpr SheetRect kPufferPicture{0, 351, 32, 34};      // second frame at x 32, struck at 64
inline constexpr int kPufferFrame2X = 32;
inline constexpr int kPufferStruckX = 64;
inline constexpr int kBurstX = 0;  // frame f (0 to 3) at (26 f, 325), 26 x 26
inline constexpr int kBurstY = 325;
inline constexpr int kBurstSize = 26;
inline constexpr SheetRect kPoints50{224, 351, 16, 8};

// The octopus: rising frames 0 to 3 and the sinking frame 4 at (21 n, 295), 21 x 30.
inline constexpr SheetRect kOctopus{0, 295, 21, 30};
// The jellyfish: frames 0 to 4 at (105 + 25 n, 295), struck frames 28 px lower.
inline constexpr SheetRect kJellyfish{105, 295, 25, 28};
inline constexpr int kJellyfishStruckY = 323;

}  // namespace tumbalo::world_eight_sheet
