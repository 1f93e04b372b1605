// Where the pictures of world 4's sheet (picture 139, 240 x 470) lie: three volcanoes in
// the top-left 240 x 295 with their craters under the flames, the stages' sprites below
// it. The stages and the asset generator both read this table.
#pragma once

#include <array>

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_four_sheet {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 470;

// The flames over the left and right craters: four heights, 44 px apart.
inline constexpr SheetRect kSideFlame{0, 295, 44, 46};
inline constexpr int kSideFlameFrames = 4;
// The middle crater's low flame (two frames 45 px apart) and its tall flame (two frames
// 44 px apart), which stands 10 px higher.
inline constexpr SheetRect kMiddleFlame{88, 341, 45, 41};
inline constexpr SheetRect kTallFlame{0, 341, 44, 51};
// One spark of an eruption, copied plain (not keyed).
inline constexpr SheetRect kSpark{88, 382, 2, 2};

// The crater flames' places on the screen and the area around each crater where its
// bombs and sparks start (inclusive ranges).
struct CraterPlace {
  SheetRect flame;  // where it stands on the screen, and its first frame on the sheet
  int firstFrameX, firstFrameY;
  int areaX, areaW, areaY, areaH;
};
inline constexpr std::array<CraterPlace, 3> kCraterTable{{
    {{12, 132, 44, 46}, 0, 295, 0, 85, 110, 70},
    {{101, 148, 45, 41}, 88, 341, 85, 80, 120, 50},
    {{183, 122, 44, 46}, 0, 295, 165, 75, 100, 60},
}};
inline constexpr SheetRect kTallFlamePlace{103, 138, 44, 51};

// The green fire beast, facing left: three wing frames 30 px apart, and two falling
// frames (34 x 30) 34 px apart.
inline constexpr SheetRect kBeast{140, 382, 30, 34};
inline constexpr SheetRect kBeastFalling{172, 416, 34, 30};
// The burst of a bomb, a beast, a bird or the meteor: five frames 28 px apart.
inline constexpr SheetRect kBurst{0, 392, 28, 28};
inline constexpr int kBurstFrames = 5;
// The lava bomb, a centred ball, in two glows one above the other.
inline constexpr SheetRect kLavaBomb{204, 295, 36, 36};
// The small bird, facing left: three wing frames 13 px apart; falling, two frames 17 px
// apart.
inline constexpr SheetRect kBird{124, 420, 13, 17};
inline constexpr SheetRect kBirdFalling{124, 437, 17, 13};

// The tumbling meteor: eight frames, 0-3 on the first row and 4-7 on the second, each
// with its glowing 7 x 7 core at the offset below.
inline constexpr SheetRect kMeteor{0, 420, 31, 23};
inline constexpr int kMeteorFrames = 8;
inline constexpr int kMeteorCoreSize = 7;
struct Offset {
  int x, y;
};
inline constexpr std::array<Offset, kMeteorFrames> kMeteorCoreOffsets{
    {{11, 8}, {9, 4}, {8, 5}, {3, 3}, {4, 8}, {3, 13}, {10, 12}, {12, 12}}};

}  // namespace tumbalo::world_four_sheet
