// The one 8-bit picture every screen is composed in: a 240 x 320 top-down DIB section in
// a memory device context, with the colour table of the screen's pictures, and the
// shade tables that darken or brighten its palette indices.
#pragma once

#include <array>
#include <cstdint>

#include "handheld/gdi.h"

namespace conduo {

inline constexpr int kFrameWidth = 240;
inline constexpr int kFrameHeight = 320;
// The window shows the rows above the handheld's task bar.
inline constexpr int kWindowHeight = 294;

using ColourTable = std::array<RGBQUAD, 256>;
// Palette index to palette index.
using ShadeTable = std::array<std::uint8_t, 256>;

struct FrameBuffer {
  HBITMAP section = nullptr;
  std::uint8_t* pixels = nullptr;  // kFrameWidth x kFrameHeight, row 0 at the top
  HDC dc = nullptr;                // holds the section
};

// Pixels that sprites and glyphs write into, and the device context that shows them.
struct PixelTarget {
  std::uint8_t* pixels = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
  HDC dc = nullptr;
};

extern FrameBuffer frameBuffer;
extern ColourTable colourTable;
extern ShadeTable ShadeDark40;
extern ShadeTable ShadeDark120;
extern ShadeTable ShadeBright30;

// Copies the colour table of a BITMAP resource; false (the table unchanged) when the
// picture is missing or malformed.
bool LoadColourTable(int bitmapId);

// For every index, the shade entry (theme_colours.h) closest below the colour darkened by k
// in each component: the last on a tie, 0 when there is none. An entry exactly the
// darkened colour is not taken.
void BuildDarkTable(int k, ShadeTable& table, const ColourTable& colours = colourTable);
// The entry closest above the colour brightened by k: the first on a tie, the index
// itself when there is none.
void BuildBrightTable(int k, ShadeTable& table, const ColourTable& colours = colourTable);

// A top-down 8-bit DIB section with the current colour table; builds the three shade
// tables for it. `bits` receives its pixels.
HBITMAP CreateFrameBuffer(HDC dc, int width, int height, std::uint8_t** bits);
// Replaces the frame buffer by a new one with the current colour table (the old pixels
// are gone) in a new memory device context.
void RecreateFrameBuffer();
void DeleteFrameBuffer();
PixelTarget FrameTarget();

// Remaps the frame buffer's pixels of a rectangle (both ends included, clipped to the
// buffer) through a shade table; `checkerboard` only those whose row + column is odd.
void ShadeFrameArea(const ShadeTable& table, int left, int top, int right, int bottom, bool checkerboard = false);

}  // namespace conduo
