/*
 * Decodes the three glyph strips over a ground of their key colours and sets each font up to draw
 * from its strip into the back buffer.
 */
#include "shooter/shell/font_set_up.h"

#include <algorithm>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/picture_buffers.h"

namespace korvane {

namespace {

std::uint16_t normalStrip[kFontStrips[0].stripPixels()];
std::uint16_t smallStrip[kFontStrips[1].stripPixels()];
std::uint16_t largeStrip[kFontStrips[2].stripPixels()];
// Must keep the order of kFontStrips, as both are read with one index; the strips measure 288 x 8,
// 264 x 8 and 504 x 9.
std::uint16_t* const kStripBuffers[kFontCount] = {normalStrip, smallStrip, largeStrip};

}  // namespace

void SetUpFonts(HINSTANCE instance) {
  for (int i = 0; i < kFontCount; ++i) {
    const FontStrip& strip = kFontStrips[i];
    std::uint16_t* pixels = kStripBuffers[i];
    std::fill_n(pixels, strip.stripWidth() * strip.glyphHeight, static_cast<std::uint16_t>(strip.keyColor));
    LoadPictureResource(instance, strip.resourceId, pixels, strip.stripWidth(), strip.glyphHeight);
    SetUpFont(*strip.font, pixels, strip.glyphWidth, strip.glyphHeight, strip.glyphCount, gBackBuffer, kScreenWidth,
              kScreenHeight);
    // The key colour is not among SetUpFont's arguments, so it is set separately.
    strip.font->keyColor = strip.keyColor;
  }
}

}  // namespace korvane
