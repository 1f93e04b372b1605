// Where the pictures of world 7's sheet (picture 141, 252 x 400) lie: the backdrop with its
// 6 x 6 grid of stands in the top-left 240 x 295, the faces of stage 62 and the balloons
// of stage 61 below it, and the small digits both stages share. The stages and the asset
// generator both read this table.
#pragma once

#include <array>

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_seven_sheet {

inline constexpr int kWidth = 252;
inline constexpr int kHeight = 400;

// The grid both stages stand on: cell (column, row) is 21 x 27 from (kColumnX, kRowY).
inline constexpr std::array<int, 6> kColumnX{32, 63, 94, 125, 156, 187};
inline constexpr std::array<int, 6> kRowY{27, 70, 113, 156, 199, 242};
inline constexpr int kCellW = 21;
inline constexpr int kCellH = 27;

// Faces of kind k (1 to 12) at (21 (k - 1), y) for y = up, struck A, struck B; 21 x 26.
// Kinds 1 to 6 are villains, 7 to 12 bystanders.
inline constexpr int kFaceW = 21;
inline constexpr int kFaceH = 26;
inline constexpr int kFaceUpY = 295;
inline constexpr int kFaceStruckAY = 321;
inline constexpr int kFaceStruckBY = 347;

inline constexpr SheetRect kBalloon{0, 373, 19, 23};
inline constexpr int kBurstX = 19;  // frame f (0 to 3) at (19 + 22 f, 373), 22 x 22
inline constexpr int kBurstY = 373;
inline constexpr int kBurstSize = 22;
inline constexpr SheetRect kRedBalloon{107, 373, 19, 23};
inline constexpr int kDigitsX = 126;  // digit d at (126 + 8 d, 373), 8 x 8
inline constexpr int kDigitsY = 373;
inline constexpr int kDigitSize = 8;

}  // namespace tumbalo::world_seven_sheet
