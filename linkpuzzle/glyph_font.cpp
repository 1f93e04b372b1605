/*
 * Draws text and numbers from a strip of equally wide glyphs in which index 0 is transparent.
 * WalkText moves the pen and passes each drawable character to a callback: DrawText8 composes the
 * cell in the frame buffer and copies it out, while DrawTextDirect writes only to the target's
 * pixels. Load must come first, as it supplies the glyph size, the pixels and the target.
 */
#include "linkpuzzle/glyph_font.h"

#include <algorithm>

#include "handheld/gdi.h"

namespace conduo {

namespace {

// Walks a text as the pen moves: `glyph` for every character the font draws, `dot` for
// a full stop.
template <typename Char, typename Glyph, typename Dot>
void WalkText(const GlyphFont& font, std::basic_string_view<Char> text, int x0, int y0, Glyph glyph, Dot dot) {
  int x = x0;
  int y = y0;
  for (Char c : text) {
    if (c == '\n') {
      x = x0;
      y += font.glyphHeight + 5;
      continue;
    }
    std::optional<int> n = GlyphIndex(static_cast<char32_t>(c));
    if (n && font.HasGlyph(*n)) {
      glyph(*n, x, y);
    } else if (c == '.') {
      dot(x, y);
    }
    // The pen also moves on for characters without a glyph, which is how spaces in a text take up
    // their width.
    x += font.glyphWidth;
  }
}

// One glyph through the frame buffer: its cell from the background, the glyph, the cell
// out to the device context.
void DrawGlyphCell(GlyphFont& font, HDC dc, HDC background, int n, int x, int y) {
  HDC frame = font.target.dc;
  if (frame == nullptr) return;
  // Fetching the background first wipes the previous glyph, so a changing text can be redrawn in
  // place. The target's device context must hold the same bitmap as its pixels, or the glyph would
  // not be in the copy sent out.
  BitBlt(frame, x, y, font.glyphWidth, font.glyphHeight, background, x, y, SRCCOPY);
  font.BlitGlyph(n, x, y);
  BitBlt(dc, x, y, font.glyphWidth, font.glyphHeight, frame, x, y, SRCCOPY);
}

template <typename Char>
void DrawTextThrough(GlyphFont& font, HDC dc, std::basic_string_view<Char> text, int x, int y, HDC background) {
  WalkText(
      font, text, x, y, [&](int n, int gx, int gy) { DrawGlyphCell(font, dc, background, n, gx, gy); },
      [&](int gx, int gy) {
        // FillRect leaves out the right and bottom edges, so the dot is 2 x 2 pixels with one free
        // row beneath. It goes straight to `dc`, not through the frame buffer.
        RECT dot{gx + font.glyphWidth / 2 - 1, gy + font.glyphHeight - 3, gx + font.glyphWidth / 2 + 1,
                 gy + font.glyphHeight - 1};
        FillRect(dc, &dot, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      });
}

}  // namespace

void GlyphFont::Load(std::span<const std::uint8_t> strip, std::int32_t width, std::int32_t height,
                     std::int32_t count, const PixelTarget& newTarget) {
  glyphWidth = std::max(width, 0);
  glyphHeight = std::max(height, 0);
  glyphCount = std::max(count, 0);
  std::size_t size = static_cast<std::size_t>(glyphWidth) * static_cast<std::size_t>(glyphHeight) *
                     static_cast<std::size_t>(glyphCount);
  // A strip that is too short leaves zeros, which draw as transparent; one that is too long is
  // cut.
  pixels.assign(size, 0);
  std::copy_n(strip.begin(), std::min(size, strip.size()), pixels.begin());
  target = newTarget;
}

void GlyphFont::BlitGlyph(int n, std::int32_t x, std::int32_t y) {
  lastX = x;
  lastY = y;
  if (!HasGlyph(n) || target.pixels == nullptr) return;
  const std::int32_t stripWidth = glyphWidth * glyphCount;
  // Starting at -y skips the rows above the target: at y = -3 the first row drawn is 3. Columns
  // are clipped the same way.
  for (std::int32_t i = std::max(0, -y); i < glyphHeight && y + i < target.height; ++i) {
    // Glyphs lie side by side, so one row of the strip spans all of them.
    const std::uint8_t* from = pixels.data() + static_cast<std::size_t>(i * stripWidth + n * glyphWidth);
    std::uint8_t* to = target.pixels + static_cast<std::size_t>(y + i) * static_cast<std::size_t>(target.width);
    for (std::int32_t j = std::max(0, -x); j < glyphWidth && x + j < target.width; ++j) {
      if (from[j] != 0) to[x + j] = from[j];
    }
  }
}

// Letters of either case take 0 to 25 and digits follow: '0' is code 48, giving 48 - 22 = 26.
std::optional<int> GlyphIndex(char32_t c) {
  if (c >= U'a' && c <= U'z') return static_cast<int>(c - U'a');
  if (c >= U'A' && c <= U'Z') return static_cast<int>(c - U'A');
  if (c >= U'0' && c <= U'9') return static_cast<int>(c) - 22;
  return std::nullopt;
}

void DrawText8(GlyphFont& font, HDC dc, std::u16string_view text, int x, int y, HDC background) {
  DrawTextThrough(font, dc, text, x, y, background);
}

void DrawText8(GlyphFont& font, HDC dc, std::string_view text, int x, int y, HDC background) {
  DrawTextThrough(font, dc, text, x, y, background);
}

// A full stop draws nothing here and only moves the pen.
void DrawTextDirect(GlyphFont& font, std::string_view text, int x, int y) {
  WalkText(font, text, x, y, [&font](int n, int gx, int gy) { font.BlitGlyph(n, gx, gy); }, [](int, int) {});
}

// Here x is the place of the last digit and the number grows to the left: 305 at x = 100 with
// 8-pixel glyphs puts 5 at 100, 0 at 92 and 3 at 84. Digits are used directly as glyph numbers, so
// the font needs them at 0 to 9, unlike GlyphIndex. Zero still draws one digit; negative values
// draw none.
void DrawNumber(GlyphFont& font, HDC dc, std::int32_t value, int x, int y, HDC background) {
  if (value < 0) return;
  do {
    DrawGlyphCell(font, dc, background, value % 10, x, y);
    value /= 10;
    x -= font.glyphWidth;
  } while (value != 0);
}

}  // namespace conduo
