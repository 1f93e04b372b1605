// The four looks of the play screen. Theme = mission index; the challenge draws one of
// them at random and the demonstration game plays on the oil field.
#pragma once

#include <array>
#include <string_view>

#include "linkpuzzle/theme_colours.h"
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

constexpr Rgb ToRgb(const conduo::ThemeColour& colour) { return {colour.r, colour.g, colour.b}; }

// The flow colours are the game's own, taken from its header.
constexpr ThemeStyle Style(ThemeKind kind, std::string_view name) {
  const conduo::FlowColours& flow = conduo::kThemeFlowColours[static_cast<std::size_t>(kind)];
  return {kind, name, ToRgb(flow.pen), ToRgb(flow.brush)};
}

inline constexpr std::array<ThemeStyle, conduo::kThemeCount> kThemes{{
    Style(ThemeKind::kJungle, "jungle"),
    Style(ThemeKind::kHighway, "highway"),
    Style(ThemeKind::kOilField, "oil_field"),
    Style(ThemeKind::kSpace, "space"),
}};

}  // namespace conduo_art
