// Where the pictures of world 1's sheet (picture 134, 240 x 345) lie: the backdrop in the
// top-left 240 x 295, the stages' sprites below it. The stages and the asset generator
// both read this table.
#pragma once

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_one_sheet {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 345;

inline constexpr SheetRect kShelfStrip{0, 295, 240, 5};
inline constexpr SheetRect kTargetEdgeOn{0, 300, 3, 32};
inline constexpr SheetRect kTargetFaceUp{3, 300, 23, 32};
inline constexpr int kExplosionX = 26;  // frame k (0 to 3) at (26 + 23 k, 300), 23 x 24
inline constexpr int kExplosionY = 300;
inline constexpr int kExplosionW = 23;
inline constexpr int kExplosionH = 24;
inline constexpr SheetRect kPoints50{164, 308, 16, 8};
inline constexpr SheetRect kPoints100{164, 300, 24, 8};
inline constexpr SheetRect kPoints30{164, 316, 16, 8};
// Stage 3: the target that must not be shot, and the same broken and flying up.
inline constexpr SheetRect kCrossedTarget{118, 300, 23, 32};
inline constexpr SheetRect kShotCrossedTarget{141, 300, 23, 24};
// Stage 4: the bullseye board (row 342 under it stays clear: the rules card copies 43
// rows) and the mark a shot leaves on it.
inline constexpr SheetRect kBoard{203, 300, 37, 42};
inline constexpr SheetRect kHitMark{113, 324, 5, 5};

// The shelves' lines under the five rows of targets.
inline constexpr int kShelfRows[] = {67, 114, 161, 208, 255};

}  // namespace tumbalo::world_one_sheet
