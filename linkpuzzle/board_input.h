// Taps and keys on the play screen: moving the cursor, laying and replacing pieces, the
// fast-forward button and the request to continue after a level.
#pragma once

#include <cstdint>

namespace conduo {

// Key codes the play screen understands.
enum KeyCode : std::int32_t { KeyEnter = 13, KeySpace = 32, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40 };

// Pixel rectangles of the play screen (both ends included).
inline constexpr int kBoardLeft = 24, kBoardRight = 215, kBoardTop = 48, kBoardBottom = 239;
inline constexpr int kFastForwardLeft = 205, kFastForwardRight = 228;
inline constexpr int kFastForwardTop = 268, kFastForwardBottom = 291;

// Milliseconds input stays locked after laying and after replacing a piece.
inline constexpr int kLayLockMs = 150;
inline constexpr int kReplaceLockMs = 1000;

// Score rules.
inline constexpr int kScorePerLinkGained = 1000;
inline constexpr int kReplacePenalty = 300;

void OnBoardTap(int x, int y);
void PlayKey(int keyCode);
void ReleaseFastForward(int x, int y);

// The top-left pixel of a cell on the play screen.
constexpr int CellLeft(int column) { return 24 * column; }
constexpr int CellTop(int row) { return 24 * row + 24; }

}  // namespace conduo
