// The 24 x 24 cells of the play board: the empty ground of each theme and the pieces on
// it. A strip holds kind k at x 24k for k = 0 to 26:
//   0 empty; 1 corner right+down, 2 left+down, 3 up+right, 4 left+up; 5 horizontal,
//   6 vertical, 7 cross; 8 valve horizontal, 9 valve vertical; 10-13 source opening left,
//   right, up, down; 14-17 destination opening left, right, up, down; 18 rock;
//   19-22 tunnel A opening left, right, up, down; 23-26 tunnel B the same.
// The game draws the flow over the pieces as 4-pixel bars on the cell's centre lines
// (cell pixels 10 to 13) and as a disc of radius up to 10 round (12, 12), so every channel
// here runs exactly there and every chamber is round about that centre.
#pragma once

#include "raster.h"
#include "theme_style.h"

namespace conduo_art {

// Open sides of a piece, as bits.
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kUp = 4;
inline constexpr int kDown = 8;
int OpenSides(int kind);

RgbaImage GroundTile(ThemeKind theme);
// A piece on the ground; `linked` is its look on the traced path.
RgbaImage PieceTile(ThemeKind theme, int kind, bool linked);
// The 27 tiles side by side (648 x 24).
RgbaImage TileStrip(ThemeKind theme, bool linked);

// A pipe with the given open sides in the theme's look, on a transparent cell: what the
// cursor shows and the border portals lead into.
RgbaImage PipeOnly(ThemeKind theme, int sides, bool linked);

}  // namespace conduo_art
