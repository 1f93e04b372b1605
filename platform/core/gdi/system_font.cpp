/*
 * Looks up glyphs in the font table by binary search, which needs the codes in ascending order.
 * One shared instance is built on first use and refers to the table without copying it.
 */
#include "core/gdi/system_font.h"

#include <algorithm>

namespace handheld::gdi {

const SystemFont& SystemFont::Get() {
  static const SystemFont font(SystemFontData());
  return font;
}

SystemFont::SystemFont(const FontData& data) : data_(data) {
  // Settled once, in order of preference: U+FFFD, the question mark, then the first glyph in the
  // table.
  fallback_ = Find(0xFFFD);
  if (fallback_ == nullptr) fallback_ = Find(u'?');
  if (fallback_ == nullptr) fallback_ = data_.glyphs;
}

const GlyphInfo* SystemFont::Find(char16_t c) const {
  const GlyphInfo* end = data_.glyphs + data_.count;
  const GlyphInfo* it = std::lower_bound(data_.glyphs, end, c,
                                         [](const GlyphInfo& g, char16_t code) { return g.code < code; });
  if (it == end || it->code != c) return nullptr;
  return it;
}

const GlyphInfo& SystemFont::Glyph(char16_t c) const {
  const GlyphInfo* g = Find(c);
  return g != nullptr ? *g : *fallback_;
}

int SystemFont::Advance(char16_t c) const {
  // A tab is a fixed four spaces wide wherever it falls; it does not align to tab stops.
  if (c == u'\t') return 4 * Glyph(u' ').advance;
  return Glyph(c).advance;
}

}  // namespace handheld::gdi
