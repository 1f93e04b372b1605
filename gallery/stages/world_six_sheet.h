// Where the pictures of world 6's sheet (picture 140, 240 x 438) lie: the house front with
// its seven windows in the top-left 240 x 295, and below it the shutter, the faces of stage
// 51, the plate and the hamburger's parts of stage 52, and stage 51's rules strip. The
// stages and the asset generator both read this table.
#pragma once

#include <array>

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_six_sheet {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 438;

// The seven windows' top-left corners: the top one (the sample's, or the hamburger's
// plate) first, then the two rows of three below.
inline constexpr std::array<std::array<int, 2>, 7> kWindows{
    {{101, 51}, {40, 125}, {101, 125}, {163, 125}, {40, 200}, {101, 200}, {163, 200}}};
inline constexpr int kWindowW = 37;
inline constexpr int kWindowH = 48;

// One shutter leaf, copied without a key; two of them close a window.
inline constexpr SheetRect kShutter{0, 295, 18, 46};

// Stage 51: face i (1 to 6) at (27 (i - 1), 341); the wrongly struck face's two frames;
// the emptied window's four frames (the last one stays); the "70" mark; the rules strip.
inline constexpr SheetRect kFaces{0, 341, 27, 25};
inline constexpr int kWrongFaceX = 162;  // second frame at x 189
inline constexpr int kWrongFace2X = 189;
inline constexpr SheetRect kEmptiedFrames{0, 366, 27, 25};  // frame f at (27 f, 366)
inline constexpr int kEmptiedLastX = 81;
inline constexpr SheetRect kPoints70{196, 295, 16, 8};
inline constexpr SheetRect kRulesStrip{0, 391, 240, 47};

// Stage 52: the plate, and the parts in building order (bottom bun, cheese, patty,
// tomato, lettuce, top bun); each stacks on the top plate at its own height.
inline constexpr SheetRect kPlate{18, 295, 43, 43};
inline constexpr int kPartW = 45;
inline constexpr int kPartH = 19;
inline constexpr std::array<std::array<int, 2>, 6> kParts{{{61, 295}, {106, 295}, {151, 295}, {61, 314}, {106, 314}, {151, 314}}};
inline constexpr std::array<int, 6> kStackHeights{25, 22, 20, 16, 13, 8};

}  // namespace tumbalo::world_six_sheet
