// Drawing from the two picture sheets onto the window, the way every scene draws: erase
// by copying the same rectangle back from the scene sheet, draw sprites, labels and
// digits keyed on colour 0.
#pragma once

#include "gallery/shell/common_sheet.h"

namespace tumbalo {

// Copies (x, y, w, h) of the scene sheet to the same place on the window.
void EraseFromScene(int x, int y, int w, int h);
// A picture of the common sheet at (x, y), keyed.
void DrawCommon(const SheetRect& source, int x, int y);
// A picture of the scene sheet at (x, y), keyed; a negative source width mirrors it
// (the source then starts at the picture's right edge).
void DrawScene(int x, int y, int w, int h, int sourceX, int sourceY);
// Large digit d (0 to 9) at (x, y); anything else draws nothing.
void DrawLargeDigit(int digit, int x, int y);
// Large digit d at (x, y) on the rules or result card, over a solid plate of the card's
// colour (the red card's while the stage is failed).
void DrawCardDigit(int digit, int x, int y);
// Small score digit d (0 to 9) at (x, y).
void DrawSmallDigit(int digit, int x, int y);

// Digit k (0 = units) of `value` clamped to 0 .. 10^places - 1, so that no split can
// name a glyph outside 0 to 9 whatever the value.
int DigitAt(long long value, int k, int places);
// `places` digits of `value` `step` px apart from x0 (most significant first), drawn with
// `draw`; leading zeros are skipped and the last digit is always drawn.
void DrawDigitRow(long long value, int places, int x0, int y, int step, void (*draw)(int digit, int x, int y));
// A number line of the result card: card digits 12 px apart.
void DrawNumberLine(long long value, int places, int x0, int y);

}  // namespace tumbalo
