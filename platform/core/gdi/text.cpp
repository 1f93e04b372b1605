/*
 * Measures text, splits it into lines and draws single runs in the system font. LayoutLines
 * returns index ranges into the caller's text, so the same string must be used when drawing them.
 * Measuring and drawing both give line breaks no width, which keeps them in step.
 */
#include "core/gdi/text.h"

#include "core/gdi/system_font.h"

namespace handheld::gdi {

namespace {
bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

int Advance(char16_t c) { return IsLineBreak(c) ? 0 : SystemFont::Get().Advance(c); }

int Width(std::u16string_view text, std::size_t begin, std::size_t end) {
  int w = 0;
  for (std::size_t i = begin; i < end; ++i) w += Advance(text[i]);
  return w;
}

// Greedy wrapping of one paragraph [begin, end) (no line breaks inside).
void WrapParagraph(std::u16string_view text, std::size_t begin, std::size_t end, int maxWidth,
                   std::vector<TextLine>& out) {
  std::size_t pos = begin;
  do {
    // Each pass emits one line, and do-while makes an empty paragraph still produce one.
    std::size_t lineStart = pos;
    std::size_t lineEnd = pos;
    int accepted = 0;  // width of [lineStart, lineEnd)
    std::size_t i = pos;
    while (true) {
      std::size_t wordStart = i;
      while (wordStart < end && text[wordStart] == u' ') ++wordStart;
      std::size_t wordEnd = wordStart;
      while (wordEnd < end && text[wordEnd] != u' ') ++wordEnd;
      // Measures from lineEnd, so the spaces before the word count too. With letters 6 wide,
      // spaces 3 and a limit of 20, "ab" takes 12 and "ab cd" would take 27, so "cd" moves to the
      // next line.
      int candidate = accepted + Width(text, lineEnd, wordEnd);
      // The first word is accepted however wide it is; without that exception a word over the
      // limit would never be consumed and the loop would not end.
      if (lineEnd != lineStart && candidate > maxWidth) break;
      accepted = candidate;
      lineEnd = wordEnd;
      i = wordEnd;
      if (wordEnd >= end) break;
    }
    out.push_back({lineStart, lineEnd, accepted});
    // Spaces at the wrap point belong to neither line.
    pos = lineEnd;
    while (pos < end && text[pos] == u' ') ++pos;
  } while (pos < end);
}
}  // namespace

int TextWidth(std::u16string_view text) { return Width(text, 0, text.size()); }

std::vector<TextLine> LayoutLines(std::u16string_view text, int maxWidth, bool wordBreak, bool singleLine) {
  std::vector<TextLine> lines;
  if (text.empty()) return lines;
  // Takes precedence over wordBreak; line breaks stay inside the single range with no width.
  if (singleLine) {
    lines.push_back({0, text.size(), TextWidth(text)});
    return lines;
  }
  std::size_t begin = 0;
  while (true) {
    std::size_t end = begin;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    if (wordBreak) {
      WrapParagraph(text, begin, end, maxWidth, lines);
    } else {
      lines.push_back({begin, end, Width(text, begin, end)});
    }
    // Tested after the line is added, so text ending in a break gets a final empty line: "a\n"
    // gives ranges 0 to 1 and 2 to 2.
    if (end >= text.size()) break;
    // "\r\n" is one break.
    begin = end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
  }
  return lines;
}

std::u16string StripPrefixes(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A doubled ampersand becomes one and a lone one is dropped, even at the end: "A&&B&C&"
    // becomes "A&BC".
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        out.push_back(u'&');
        ++i;
      }
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

void DrawRun(Surface& surface, std::u16string_view text, int x, int y, const IntRect& clip, std::uint32_t pixel) {
  const SystemFont& font = SystemFont::Get();
  IntRect visible = IntRect::Intersect(clip, IntRect::Of(surface));
  if (visible.Empty()) return;
  long pen = x;
  for (char16_t c : text) {
    if (IsLineBreak(c)) continue;
    const GlyphInfo& g = font.Glyph(c);
    long left = pen + g.left;
    // y is the top of the line, and the baseline lies ascent below it. With y 10, ascent 12 and a
    // glyph top of 9, the bitmap starts at row 13.
    long top = static_cast<long>(y) + font.ascent() - g.top;
    for (int row = 0; row < g.height; ++row) {
      long py = top + row;
      if (py < visible.top || py >= visible.bottom) continue;
      for (int col = 0; col < g.width; ++col) {
        long px = left + col;
        if (px < visible.left || px >= visible.right) continue;
        if (font.Bit(g, col, row)) surface.SetPixelRaw(static_cast<int>(px), static_cast<int>(py), pixel);
      }
    }
    pen += font.Advance(c);
    // Advances are unsigned, so the pen never moves back left and the rest of the run can be
    // skipped.
    if (pen > visible.right) break;
  }
  surface.Touch();
}

}  // namespace handheld::gdi
