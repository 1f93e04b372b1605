// Text with the system font: measuring, breaking into lines, and drawing glyphs in one
// exact colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/gdi/raster.h"
#include "core/gdi/surface.h"

namespace handheld::gdi {

struct TextLine {
  std::size_t begin = 0;  // into the text
  std::size_t end = 0;
  int width = 0;
};

int TextWidth(std::u16string_view text);

// The lines DrawTextW shows: a line break starts a new line (unless singleLine); with
// wordBreak, lines wrap at spaces to fit maxWidth, the spaces at a wrap belonging to
// neither line, and a word wider than maxWidth stands alone on its line.
std::vector<TextLine> LayoutLines(std::u16string_view text, int maxWidth, bool wordBreak, bool singleLine);

// Removes the '&' markers of mnemonic prefixes ("&&" stands for one '&').
std::u16string StripPrefixes(std::u16string_view text);

// Draws the glyphs of a run with the top of its line at (x, y), in surface coordinates,
// only inside `clip`.
void DrawRun(Surface& surface, std::u16string_view text, int x, int y, const IntRect& clip, std::uint32_t pixel);

}  // namespace handheld::gdi
