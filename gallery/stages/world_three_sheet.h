// Where the pictures of world 3's sheet (picture 137, 240 x 400) lie: an open field in the
// top-left 240 x 295 (sky where the clay discs fly, grass where the robots walk), the
// stages' sprites below it. The stages and the asset generator both read this table.
#pragma once

#include <array>

#include "gallery/shell/common_sheet.h"

namespace tumbalo::world_three_sheet {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 400;

// Stage 21's clay disc shrinking with distance: ten frames side by side on row 295, each
// as wide as its size (20 x 15 down to 11 x 6), so a shrink moves the frame on by its
// width.
inline constexpr int kDiscY = 295;
inline constexpr int kDiscFrames = 10;
inline constexpr SheetRect kDisc{0, 295, 20, 15};  // the first, largest frame
// The disc's burst, four frames 40 px apart (no text: the label is drawn apart).
inline constexpr SheetRect kDiscBurst{0, 310, 40, 30};
inline constexpr int kDiscBurstFrames = 4;

// The round bomb: a centred convex disc drawn swelling, each size 1 px bigger on every
// side than the one before, so that each drawing covers the last.
inline constexpr SheetRect kBomb{160, 295, 11, 11};
inline constexpr SheetRect kPoints50{190, 295, 16, 8};

// Stage 22's missile rising, five phases shrinking with height, two flicker frames each
// (flame on, flame off) side by side: phase p's pair from kMissileX[p].
inline constexpr int kMissileY = 306;
inline constexpr std::array<int, 5> kMissileX{160, 176, 192, 208, 224};
inline constexpr std::array<int, 5> kMissileW{8, 8, 8, 8, 7};
inline constexpr std::array<int, 5> kMissileH{34, 28, 21, 18, 15};

// The burst of a missile or a bomb: six frames 29 px apart, drawn at any size.
inline constexpr SheetRect kBlast{0, 340, 29, 29};
inline constexpr int kBlastFrames = 6;

// The robot: beaming in or out (two shimmer frames), walking on the spot (three frames
// whose rows 0 to 24 share one opaque mask that also covers the second beam frame: stage
// 23 erases only rows 25 to 27 between them), and bursting (five frames).
inline constexpr SheetRect kRobotBeam{174, 340, 32, 28};  // frame 1 at x + 32
inline constexpr SheetRect kRobotWalk{0, 369, 32, 28};    // frame k at x + 32 k
inline constexpr int kRobotWalkFrames = 3;
inline constexpr int kRobotSharedRows = 25;
inline constexpr SheetRect kRobotBurst{96, 369, 26, 26};  // frame k at x + 26 k
inline constexpr int kRobotBurstFrames = 5;

}  // namespace tumbalo::world_three_sheet
