/*
 * Draws a test frame from the fonts, shapes, blits and input flags, so that one look shows whether
 * they work. The screen function paints the background and then calls a helper for each group; all
 * draw into the shared back buffer, later ones on top. The fonts must be loaded and the sine table
 * filled beforehand. The frame counter drives the turning triangle and the number shown.
 */
#include "shooter/shell/showcase_screen.h"

#include <cstdint>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/shapes.h"
#include "shooter/shell/sine_cosine_table.h"

namespace korvane {
namespace {

// Colours are RGB565, with red in the top five bits, green in the middle six and blue in the low
// five: 0x780F is red 15, green 0, blue 15.
constexpr std::uint16_t kNavy = 0x0008;
constexpr std::uint16_t kPurple = 0x780F;
constexpr std::uint16_t kOrange = 0xFA00;
constexpr std::uint16_t kBlue = 0x001F;
constexpr std::uint16_t kYellow = 0xFFE0;
constexpr std::uint16_t kGreen = 0x07E0;
constexpr std::uint16_t kDim = 0x4208;

// A point on a circle, from the sine table.
int CircleX(int cx, int radius, int degrees) { return cx + ((CosineOf(degrees % 360) * radius) >> 15); }
// The shift rounds down, so at 90 degrees a radius of 38 gives 32767 * 38 >> 15 = 37. Degrees must
// not be negative, because % keeps the sign and the table index would fall below its range.
int CircleY(int cy, int radius, int degrees) { return cy + ((SineOf(degrees % 360) * radius) >> 15); }

void DrawText() {
  DrawFontText(gLargeFont, u"KORVANE", 71, 8);
  DrawFontText(gSmallFont, u"FONTS AND DRAWING", 69, 26);
  DrawFontText(gLargeFont, u"ABCDEFGHIJKLMNOPQ\nRSTUVWXYZ", 1, 40);
  DrawFontText(gLargeFont, u"0123456789", 1, 68);
  DrawFontText(gNormalFont, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ\n0123456789", 16, 84);
  DrawFontText(gSmallFont, u"The quick brown fox jumps over\nthe lazy dog. 0123456789 ,!\"?-:/", 8, 110);
}

void DrawShapes() {
  FillBox(gBackBuffer, 10, 150, 60, 200, kOrange);
  // Overlaps the orange box in columns 35 to 60 and rows 175 to 200, so the blend shows over both
  // the box and the background.
  FillBoxBlend(gBackBuffer, 35, 175, 85, 225, kBlue);
  for (int degrees = 0; degrees < 360; degrees += 15) {
    DrawLine(gBackBuffer, 130, 185, CircleX(130, 38, degrees), CircleY(185, 38, degrees), kYellow);
  }
  // Six degrees a frame make a full turn in 60 frames. The corners below reach up to 354 + 240 =
  // 594 degrees, which CircleX and CircleY bring back into range.
  const int turn = (gFrameCounter * 6) % 360;
  int triangle[6] = {CircleX(200, 34, turn),       CircleY(185, 34, turn),       CircleX(200, 34, turn + 120),
                     CircleY(185, 34, turn + 120), CircleX(200, 34, turn + 240), CircleY(185, 34, turn + 240)};
  FillTriangle(triangle, kGreen, gBackBuffer);
  FillQuadBlend(gBackBuffer, 10, 240, 110, 232, 100, 292, 20, 300, kWhite);
  DrawLineBlend(gBackBuffer, 0, 230, 239, 230, kWhite);
}

// Glyphs of the large font scaled, blended and as a white silhouette.
void DrawBlits() {
  const std::uint16_t* strip = gLargeFont.glyphPixels.get();
  // The glyphs lie side by side in one strip, so a row is as long as all of them together and
  // glyph i, counted from 0, starts at column i * w.
  const int pitch = gLargeFont.glyphWidth * gLargeFont.glyphCount;
  const int w = gLargeFont.glyphWidth, h = gLargeFont.glyphHeight;
  BlitScaledKeyed(gBackBuffer, 125, 240, 3 * w, 3 * h, strip, 10 * w, 0, w, h, pitch, kKeyColor);
  BlitScaledBlend(gBackBuffer, 170, 240, 3 * w, 3 * h, strip, 21 * w, 0, w, h, pitch, kKeyColor);
  BlitKeyedLighten(gBackBuffer, 215, 250, w, h, kScreenWidth, kScreenHeight, strip, 0, 0, pitch);
}

// The input flags as lamps, and a cross where the stylus is.
void DrawInput() {
  const std::uint8_t flags[] = {gInputState.left, gInputState.up,   gInputState.down,
                                gInputState.right, gInputState.fire, gInputState.bomb};
  // Each lamp is 9 pixels wide with a gap of 3; the last one covers columns 220 to 228.
  for (int i = 0; i < 6; ++i) FillBox(gBackBuffer, 160 + 12 * i, 305, 168 + 12 * i, 313, flags[i] ? kYellow : kDim);
  if (gInputState.stylusDown) {
    // Near an edge the arms of the cross reach outside the frame, and DrawLine clips them.
    DrawLine(gBackBuffer, gInputState.stylusX - 6, gInputState.stylusY, gInputState.stylusX + 6, gInputState.stylusY,
             kWhite);
    DrawLine(gBackBuffer, gInputState.stylusX, gInputState.stylusY - 6, gInputState.stylusX, gInputState.stylusY + 6,
             kWhite);
  }
}

}  // namespace

void ShowcaseScreen() {
  // The gradient covers the whole frame, so it must come first: it wipes the previous frame and
  // gives the blended shapes their background.
  FillGradientRows(gBackBuffer, 0, 0, 239, 319, kNavy, kPurple);
  DrawText();
  DrawShapes();
  DrawBlits();
  DrawFontText(gSmallFont, u"TICK", 8, 306);
  DrawFontNumber(gSmallFont, gFrameCounter, 80, 306);
  DrawInput();
  // Counting last makes the first frame show tick 0.
  ++gFrameCounter;
}

}  // namespace korvane
