// The options screen's picture sheet (240 x 337), shared by the scene and the picture
// generator: the backdrop with its labels, plain Ok and Cancel and the empty reload box;
// below it the value pictures, the corner markers and the lit buttons.
#pragma once

#include <array>

#include "gallery/shell/common_sheet.h"

namespace tumbalo::options_sheet {

inline constexpr int kPictureId = 131;
inline constexpr int kWidth = 240;
inline constexpr int kHeight = 337;

struct Placed {
  SheetRect source;
  int x;
  int y;
};

// Tap areas by item: level, sound, reload position, Ok, Cancel.
inline constexpr std::array<SheetRect, 5> kTapAreas{
    {{173, 101, 41, 17}, {188, 147, 26, 16}, {182, 185, 32, 38}, {53, 249, 34, 22}, {128, 249, 77, 22}}};

// By level 1 to 3: Easy, Normal, Hard.
inline constexpr std::array<Placed, 3> kLevels{
    {{{0, 295, 41, 18}, 173, 100}, {{41, 295, 53, 16}, 161, 102}, {{94, 295, 40, 16}, 174, 102}}};
inline constexpr SheetRect kLevelArea{161, 100, 53, 18};
// By the stored sound value: 0 on, 1 off.
inline constexpr std::array<Placed, 2> kSounds{{{{134, 295, 24, 16}, 190, 147}, {{158, 295, 26, 16}, 188, 147}}};
inline constexpr SheetRect kSoundArea{188, 147, 26, 16};
inline constexpr SheetRect kReloadBox{182, 185, 32, 38};

// Corner markers (12 x 15) by reload corner 1 to 4; the right-hand ones are the left-hand
// pictures mirrored.
struct Marker {
  int sourceX;
  bool mirrored;
  int x;
  int y;
};
inline constexpr int kMarkerY = 295;
inline constexpr int kMarkerW = 12;
inline constexpr int kMarkerH = 15;
inline constexpr std::array<Marker, 4> kMarkers{
    {{184, false, 184, 187}, {196, true, 200, 187}, {208, true, 200, 206}, {196, false, 184, 206}}};

// Lit Ok and Cancel, drawn at the plain buttons' places (kTapAreas[3], [4]).
inline constexpr SheetRect kOkLit{0, 313, 34, 22};
inline constexpr SheetRect kCancelLit{34, 313, 77, 22};

}  // namespace tumbalo::options_sheet
