// Where each picture lies on the high-score sheet (picture 132, 240 x 350). The scene
// draws from these rectangles and the asset generator draws the sheet from the same
// table.
#pragma once

#include "gallery/shell/common_sheet.h"

namespace tumbalo::high_score_sheet {

inline constexpr int kPictureId = 132;
inline constexpr int kWidth = 240;
inline constexpr int kHeight = 350;

inline constexpr SheetRect kBackground{0, 0, 240, 295};
// Letter glyphs 13 x 16: "A" to "R" at (13 (letter - A), 295), "S" to "Z" at
// (13 (letter - S), 311).
inline constexpr int kLetterW = 13;
inline constexpr int kLetterH = 16;
inline constexpr int kLettersRowOneY = 295;
inline constexpr int kLettersRowTwoY = 311;
inline constexpr int kLettersInRowOne = 18;
// Digits 12 x 15 at (104 + 12 d, 311).
inline constexpr int kDigitsX = 104;
inline constexpr int kDigitsY = 311;
inline constexpr int kDigitW = 12;
inline constexpr int kDigitH = 15;
inline constexpr SheetRect kInputNameStrip{0, 327, 174, 20};
inline constexpr SheetRect kCursorErase{122, 333, 13, 3};
// The cursor is a piece of the background: row 3's dash beside the score column.
inline constexpr SheetRect kCursor{131, 134, 13, 3};

// The table's rows: row r at y = 76 + 20 r; score units at x 113, 13 px a digit to the
// left; the level letter at x 146; the name from x 180, 13 px a letter.
inline constexpr int kRowsY = 76;
inline constexpr int kRowStep = 20;
inline constexpr int kScoreUnitsX = 113;
inline constexpr int kScoreStep = 13;
inline constexpr int kLevelX = 146;
inline constexpr int kNameX = 180;
inline constexpr int kNameStep = 13;
inline constexpr int kDashX = 131;  // every row's dash, 13 x 3, 2 px above the row's top
inline constexpr int kDashDy = -2;   // (so row 3's dash is the cursor piece)

// The name entry: the strip at (33, 162), typed letters at (131 + 14 i, 163), the cursor
// at (131 + 14 min(count, 4), 179).
inline constexpr int kStripX = 33;
inline constexpr int kStripY = 162;
inline constexpr int kTypedX = 131;
inline constexpr int kTypedY = 163;
inline constexpr int kTypedStep = 14;
inline constexpr int kCursorY = 179;

}  // namespace tumbalo::high_score_sheet
