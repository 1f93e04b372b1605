// The colours the game draws with itself and the palette entries its shades pick from.
// The art generator builds every picture's colour table from these same values: the
// pens and brushes must be exact entries of that table, so that copies between the
// screen and the 8-bit frame buffer keep them, and the shade range must hold the ramps
// the shades step along. Plain values only, so that the generator can include it without
// the platform.
#pragma once

#include <array>
#include <cstdint>

namespace conduo {

struct ThemeColour {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
};

// The flow's lines are drawn with the pen; its discs and the countdown bar are filled
// with the brush.
struct FlowColours {
  ThemeColour pen;
  ThemeColour brush;
};

inline constexpr int kThemeCount = 4;

// By theme (= mission): jungle (water), highway (a paved road), oil field, space (a
// light beam).
inline constexpr std::array<FlowColours, kThemeCount> kThemeFlowColours{{
    {{40, 120, 220}, {90, 170, 250}},
    {{150, 140, 110}, {235, 215, 150}},
    {{140, 150, 200}, {140, 160, 200}},
    {{240, 200, 90}, {255, 240, 150}},
}};

// The palette's colour ramps: the entries a shade may land on.
inline constexpr int kFirstShadeEntry = 16;
inline constexpr int kLastShadeEntry = 244;

}  // namespace conduo
