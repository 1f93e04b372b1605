// The pictures that are lettering: the three glyph strips the game's fonts read, the big
// level digits, and the words and labels of the play and result screens.
#pragma once

#include "raster.h"

namespace conduo_art {

RgbaImage DigitFontStrip();    // 146: digits 0-9, 10 x 16 each
RgbaImage CapitalFontStrip();  // 194: A-Z, 12 x 14 each
RgbaImage SmallFontStrip();    // 228: A-Z then 0-9, 8 x 8 each
RgbaImage BigDigits();         // 192: digits 0-9, 24 x 24 each

// A word picture by resource id: 180-186, 188, 189, 200, 210.
RgbaImage WordPicture(int id);

// 190: the letters G a m e O v e r, one a 24 x 24 cell, each within the left 21, 17, 23,
// 24, 21, 15, 15 and 18 columns of its cell (the game draws them side by side by those
// widths, so the fourth cell's width holds the space between the words).
RgbaImage GameOverLetters();

}  // namespace conduo_art
