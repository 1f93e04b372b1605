// Where the pictures of world 10's sheet (picture 144, 240 x 525) lie: the backdrop with
// its four lanes, nests and lane buttons in the top-left 240 x 295, the pressed button,
// the four runners' frames, the burst, and the rules picture both stages' cards show.
// The stages and the asset generator both read this table.
#pragma once

#include <array>

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_ten_sheet {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 525;

// Kind k (1 to 4) runs in lane k in stage 91; its three frames lie side by side from
// `picture`, each `picture.w` x `picture.h`.
struct RunnerKind {
  SheetRect picture;  // frame 0
  int xOffset;        // start x, and the nest at xOffset + 192
  int yOffset;        // below the lane's base line
};
inline constexpr std::array<RunnerKind, 4> kKinds{{
    {{0, 334, 24, 34}, 0, 0},
    {{107, 295, 13, 17}, 5, 9},
    {{96, 334, 16, 32}, 4, 1},
    {{107, 312, 15, 17}, 5, 9},
}};
inline constexpr std::array<int, 4> kLaneY{35, 82, 129, 176};
inline constexpr int kNestDistance = 192;

inline constexpr std::array<int, 4> kButtonX{18, 69, 120, 171};
inline constexpr int kButtonY = 231;
inline constexpr int kButtonSize = 29;
inline constexpr SheetRect kPressedButton{78, 295, 29, 29};

inline constexpr int kBurstX = 0;  // frame f (0 to 4) at (29 f, 368), taken 28 x 28
inline constexpr int kBurstY = 368;
inline constexpr int kBurstStride = 29;
inline constexpr int kBurstSize = 28;

inline constexpr SheetRect kRulesPicture{0, 396, 240, 129};  // drawn at (0, 166)

}  // namespace tumbalo::world_ten_sheet
