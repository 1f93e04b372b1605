// Small pictures for GDI tests, written as rows of characters: '#' is black, '.' is white
// and 'A'..'Z' are 26 distinct colours that the 16-bit formats hold exactly. Surfaces of each kind are built from such rows
// and read back into rows, which makes expected pixels readable in the test itself.
#pragma once

#include <string>
#include <vector>

#include "handheld/gdi.h"
#include "support/headless_device.h"

namespace handheld::testing {

using Art = std::vector<std::string>;

COLORREF ColourOfChar(char c);
// '?' for a colour that is none of the characters'.
char CharOfColour(COLORREF colour);

class GdiTest : public HeadlessDeviceTest {
 public:
  static Art Read(HDC dc, int width, int height);
  static void Paint(HDC dc, const Art& art);

 protected:
  // A memory DC holding an 8-bit DIB section whose table is index 0 '#', 1..26 'A'..'Z',
  // 27 '.', and whose pixels are the art.
  HDC Indexed(const Art& art, bool bottomUp = false);
  // The same picture in a 16-bit section (565 or 555) or a true-colour bitmap.
  HDC Rgb565(const Art& art) { return Direct(art, 16, 0xF800, 0x07E0, 0x001F); }
  HDC Rgb555(const Art& art) { return Direct(art, 16, 0x7C00, 0x03E0, 0x001F); }
  HDC TrueColour(const Art& art);
  // An 8-bit section of one row per `width` pixels with its own colour table; lastBits
  // points at its pixels.
  HDC Palette8(const std::vector<COLORREF>& table, const std::vector<std::uint8_t>& pixels, int width);
  // A blank canvas of '.' in true colour.
  HDC Canvas(int width, int height) { return TrueColour(Art(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'))); }

  // The bits pointer of the last section made.
  void* lastBits = nullptr;

 private:
  HDC Direct(const Art& art, int bits, DWORD red, DWORD green, DWORD blue);
};

}  // namespace handheld::testing
