/*
 * Owns the 8-bit picture and the tables that recolour it by palette index. The shared colourTable
 * drives both: LoadColourTable has to run before RecreateFrameBuffer, which copies the colours
 * into the new section and derives the shade tables from them. Drawing code then gets the pixels
 * through FrameTarget, and ShadeFrameArea remaps them in place.
 */
#include "linkpuzzle/frame_buffer.h"

#include <algorithm>
#include <cstring>

#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/shell_handles.h"
#include "linkpuzzle/theme_colours.h"

namespace conduo {

FrameBuffer frameBuffer;
ColourTable colourTable{};
ShadeTable ShadeDark40{};
ShadeTable ShadeDark120{};
ShadeTable ShadeBright30{};

namespace {

int Sum(const RGBQUAD& c) { return c.rgbRed + c.rgbGreen + c.rgbBlue; }

// The shade of every entry: among the candidates that `fits` the target, the one at the
// smallest non-zero distance; `lastOnTie` keeps the later of equals.
template <typename Fits>
void BuildShade(ShadeTable& table, const ColourTable& colours, int k, bool lastOnTie, std::uint8_t (*none)(int),
                Fits fits) {
  for (int i = 0; i < 256; ++i) {
    const RGBQUAD& c = colours[static_cast<std::size_t>(i)];
    // Each component is shifted and clamped on its own: red 100, green 30, blue 200 darkened by 40
    // become 60, 0, 160.
    RGBQUAD target{static_cast<BYTE>(std::clamp(c.rgbBlue + k, 0, 255)),
                   static_cast<BYTE>(std::clamp(c.rgbGreen + k, 0, 255)),
                   static_cast<BYTE>(std::clamp(c.rgbRed + k, 0, 255)), 0};
    int best = -1;
    int bestDistance = 0;
    for (int j = kFirstShadeEntry; j <= kLastShadeEntry; ++j) {
      const RGBQUAD& candidate = colours[static_cast<std::size_t>(j)];
      if (!fits(candidate, target)) continue;
      // Comparing sums is enough because `fits` has put every component on the same side of the
      // target, so differences cannot cancel out. For the same reason a distance of 0 means the
      // very same colour.
      int distance = std::abs(Sum(candidate) - Sum(target));
      if (distance == 0) continue;
      if (best < 0 || distance < bestDistance || (lastOnTie && distance == bestDistance)) {
        best = j;
        bestDistance = distance;
      }
    }
    table[static_cast<std::size_t>(i)] = best >= 0 ? static_cast<std::uint8_t>(best) : none(i);
  }
}

// BITMAPINFO declares room for a single colour. This has the same layout with all 256, which lets
// CreateFrameBuffer pass it under a cast.
struct FrameBitmapInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colours[256];
};

}  // namespace

bool LoadColourTable(int bitmapId) {
  std::optional<PackedBitmap> picture = FindBitmap(bitmapId);
  if (!picture) return false;
  // Copies all 256 entries, so the picture's table must hold that many.
  std::memcpy(colourTable.data(), picture->colours.data(), sizeof(colourTable));
  return true;
}

void BuildDarkTable(int k, ShadeTable& table, const ColourTable& colours) {
  BuildShade(table, colours, -k, true, [](int) -> std::uint8_t { return 0; },
             [](const RGBQUAD& c, const RGBQUAD& t) {
               return c.rgbRed <= t.rgbRed && c.rgbGreen <= t.rgbGreen && c.rgbBlue <= t.rgbBlue;
             });
}

void BuildBrightTable(int k, ShadeTable& table, const ColourTable& colours) {
  BuildShade(table, colours, k, false, [](int i) { return static_cast<std::uint8_t>(i); },
             [](const RGBQUAD& c, const RGBQUAD& t) {
               return c.rgbRed >= t.rgbRed && c.rgbGreen >= t.rgbGreen && c.rgbBlue >= t.rgbBlue;
             });
}

HBITMAP CreateFrameBuffer(HDC dc, int width, int height, std::uint8_t** bits) {
  FrameBitmapInfo info{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = width;
  // The sign sets the row order: a negative height puts row 0 at the top, as ShadeFrameArea and
  // the glyph code expect.
  info.header.biHeight = height;
  info.header.biPlanes = 1;
  info.header.biBitCount = 8;
  info.header.biCompression = BI_RGB;
  std::copy(colourTable.begin(), colourTable.end(), info.colours);
  for (RGBQUAD& colour : info.colours) colour.rgbReserved = 0;
  BuildDarkTable(40, ShadeDark40);
  BuildDarkTable(120, ShadeDark120);
  BuildBrightTable(30, ShadeBright30);
  void* pixels = nullptr;
  HBITMAP section = CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels,
                                     nullptr, 0);
  *bits = section != nullptr ? static_cast<std::uint8_t*>(pixels) : nullptr;
  return section;
}

// The device context goes first, because a bitmap should not be deleted while selected into one.
// Resetting the struct leaves null pixels, on which FrameTarget returns an empty target and
// ShadeFrameArea does nothing.
void DeleteFrameBuffer() {
  if (frameBuffer.dc != nullptr) DeleteDC(frameBuffer.dc);
  if (frameBuffer.section != nullptr) DeleteObject(frameBuffer.section);
  frameBuffer = {};
}

// The old pixels are freed, so a PixelTarget taken earlier, such as the copy a GlyphFont keeps,
// must be fetched again afterwards.
void RecreateFrameBuffer() {
  DeleteFrameBuffer();
  frameBuffer.section = CreateFrameBuffer(nullptr, kFrameWidth, -kFrameHeight, &frameBuffer.pixels);
  frameBuffer.dc = CreateCompatibleDC(screenDc);
  if (frameBuffer.section != nullptr) SelectObject(frameBuffer.dc, frameBuffer.section);
}

PixelTarget FrameTarget() {
  if (frameBuffer.pixels == nullptr) return {};
  return {frameBuffer.pixels, kFrameWidth, kFrameHeight, frameBuffer.dc};
}

void ShadeFrameArea(const ShadeTable& table, int left, int top, int right, int bottom, bool checkerboard) {
  if (frameBuffer.pixels == nullptr) return;
  for (int y = std::max(top, 0); y <= std::min(bottom, kFrameHeight - 1); ++y) {
    // DIB rows are padded to four bytes; 240 divides evenly, so rows follow one another without a
    // gap and pixel (10, 2) is at 490.
    std::uint8_t* row = frameBuffer.pixels + y * kFrameWidth;
    for (int x = std::max(left, 0); x <= std::min(right, kFrameWidth - 1); ++x) {
      if (!checkerboard || (x + y) % 2 == 1) row[x] = table[row[x]];
    }
  }
}

}  // namespace conduo
