// What the program's tests share: a headless device whose resources are small crafted
// pictures (every tile, frame and glyph filled with its own palette index, so a pixel
// tells what was drawn where), fresh game values, and a true-colour surface to draw on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "handheld/gdi.h"
#include "linkpuzzle/bitmap_resource.h"
#include "support/headless_device.h"

namespace conduo::testing {

// Palette index i is RGB(i, 255 - i, (7 i) mod 256): all different, 0 a pure green.
COLORREF CraftedColour(int index);

// Indices the crafted pictures are filled with.
inline constexpr int kBackgroundIndex = 5;
inline constexpr int kPieceTileIndex = 20;   // + kind
inline constexpr int kLinkedTileIndex = 50;  // + kind
inline constexpr int kMarkerIndex = 120;     // + frame; the frame's top-left pixel is 0
inline constexpr int kDigitIndex = 150;      // + digit
inline constexpr int kLetterIndex = 170;     // + letter (the Game Over letters)
inline constexpr int kGlyphIndex = 180;      // + glyph (capital and small fonts)
inline constexpr int kPressedButtonIndex = 230;

// Builds an 8-bit packed DIB (bottom-up, rows padded to 4 bytes) of the crafted palette
// from top-down pixels.
std::vector<std::uint8_t> PackedBitmap(int width, int height, const std::vector<std::uint8_t>& topDown);

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  handheld::HeadlessBackend& backend() { return device_->backend(); }
  void Wait(int milliseconds) { backend().Advance(static_cast<std::uint64_t>(milliseconds)); }
  // Sets up the frame buffer and theme 2's crafted pictures.
  void LoadTheme();
  // The palette index a true-colour pixel shows (-1 for a colour of no index).
  int IndexAt(HDC dc, int x, int y) const;
  int FrameAt(int x, int y) const;

  // A blank true-colour surface the size of the screen.
  PictureDc canvas;

 private:
  std::unique_ptr<handheld::testing::HeadlessDevice> device_;
};

}  // namespace conduo::testing
