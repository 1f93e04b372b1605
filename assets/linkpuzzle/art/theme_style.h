// The four looks of the play screen. Theme = mission index; the challenge draws one of
// them at random and the demonstration game plays on the oil field.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/image/color.h"

namespace conduo_art {

using toolkit::Rgb;

enum class ThemeKind { kJungle, kHighway, kOilField, kSpace };

struct ThemeStyle {
  ThemeKind kind;
  std::string_view name;  // file names: "<name>_background.bmp" ...
  Rgb flowPen;            // the game draws the flow with these (see art_catalog.h)
  Rgb flowBrush;
};

inline constexpr std::array<ThemeStyle, 4> kThemes{{
    {ThemeKind::kJungle, "jungle", {40, 120, 220}, {90, 170, 250}},
    {ThemeKind::kHighway, "highway", {150, 140, 110}, {235, 215, 150}},
    {ThemeKind::kOilField, "oil_field", {140, 150, 200}, {140, 160, 200}},
    {ThemeKind::kSpace, "space", {240, 200, 90}, {255, 240, 150}},
}};

}  // namespace conduo_art
