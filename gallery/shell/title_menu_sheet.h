// The title menu's picture sheet (240 x 479), shared by the scene and the picture
// generator: the backdrop with the logo, each menu item's plain picture with its lit
// picture directly below it, and the six shot marks that land on the logo.
#pragma once

#include <array>

#include "gallery/shell/common_sheet.h"

namespace tumbalo::title_menu_sheet {

inline constexpr int kPictureId = 130;
inline constexpr int kWidth = 240;
inline constexpr int kHeight = 479;

struct MenuItem {
  const char* text;
  int screenX;
  int screenY;
  SheetRect plain;  // the lit picture lies at (plain.x, plain.y + plain.h)
};

inline constexpr std::array<MenuItem, 5> kItems{{
    {"Start Game", 37, 82, {0, 295, 164, 29}},
    {"Option", 71, 116, {0, 353, 97, 32}},
    {"High Score", 40, 151, {0, 417, 159, 30}},
    {"About", 75, 186, {97, 353, 89, 26}},
    {"Exit", 91, 222, {164, 295, 58, 24}},
}};

inline constexpr SheetRect Lit(const MenuItem& item) {
  return {item.plain.x, item.plain.y + item.plain.h, item.plain.w, item.plain.h};
}

// Shot mark k (12 x 12) lies at (97 + 12 k, 405) on the sheet and lands at kShotPlaces[k].
inline constexpr int kShotSize = 12;
inline constexpr SheetRect ShotMark(int k) { return {97 + 12 * k, 405, kShotSize, kShotSize}; }
inline constexpr std::array<std::array<int, 2>, 6> kShotPlaces{
    {{28, 29}, {69, 17}, {94, 32}, {125, 24}, {141, 11}, {204, 21}}};

}  // namespace tumbalo::title_menu_sheet
