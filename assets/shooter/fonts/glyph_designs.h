// The shooter's lettering as pixel designs: one 5 x 7 design for each character the
// fonts hold, from which the three font strips are drawn.
#pragma once

#include <array>
#include <string_view>

namespace korvane_assets {

inline constexpr int kDesignWidth = 5;
inline constexpr int kDesignHeight = 7;

struct GlyphDesign {
  char character;
  std::array<std::string_view, kDesignHeight> rows;  // '#' ink, '.' nothing
  // The tall (8-row) form repeats this row: one where the strokes run straight.
  int tallRepeatRow;
};

// A-Z, 0-9, then . , ! " ? - : / in the order of the strips.
extern const std::array<GlyphDesign, 44> kGlyphDesigns;

}  // namespace korvane_assets
