// The system font: monochrome glyph bitmaps of one proportional face at the handheld's
// size, rendered at build time (hh_fontgen). One bit a pixel, rows of whole bytes, the
// leftmost pixel in the top bit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace handheld::gdi {

struct GlyphInfo {
  std::uint16_t code;
  std::int16_t left;     // from the pen to the bitmap's first column
  std::int16_t top;      // from the baseline up to the bitmap's first row
  std::uint16_t width;
  std::uint16_t height;
  std::uint16_t advance;  // pen movement
  std::uint32_t offset;   // into the bits
};

struct FontData {
  int ascent;
  int descent;
  const GlyphInfo* glyphs;  // ascending codes
  std::size_t count;
  const unsigned char* bits;
};

// Defined by the generated table.
const FontData& SystemFontData();

class SystemFont {
 public:
  static const SystemFont& Get();

  int ascent() const { return data_.ascent; }
  int lineHeight() const { return data_.ascent + data_.descent; }
  // The glyph for a character; characters the font lacks show the replacement glyph.
  const GlyphInfo& Glyph(char16_t c) const;
  int Advance(char16_t c) const;
  bool Bit(const GlyphInfo& g, int x, int y) const {
    return (data_.bits[g.offset + static_cast<std::size_t>(y) * ((g.width + 7u) / 8u) + static_cast<std::size_t>(x / 8)] &
            (0x80u >> (x % 8))) != 0;
  }

 private:
  explicit SystemFont(const FontData& data);
  const GlyphInfo* Find(char16_t c) const;

  const FontData& data_;
  const GlyphInfo* fallback_;
};

}  // namespace handheld::gdi
