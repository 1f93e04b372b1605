/*
 * Reads a quoted string in one pass, decoding unescaped bytes in whole runs and translating each
 * escape between them. The run's start and the cursor bound what is not yet decoded, so a run must
 * be flushed before an escape adds to the text or the closing quote ends it.
 */
#include "text/quoted_text.h"

#include "text/utf_codec.h"

namespace handheld {

namespace {

// The one-letter escapes a format may add to \\ and \".
char16_t LineEscape(char e) {
  switch (e) {
    case 'n': return u'\n';
    case 't': return u'\t';
    case 'r': return u'\r';
    default: return 0;
  }
}

}  // namespace

// The caller must know that line[at] is the quote, since it is skipped unseen.
QuotedTextError ReadQuotedText(std::string_view line, std::size_t& at, const QuotedTextRules& rules,
                               std::u16string& text) {
  text.clear();
  ++at;  // the opening quote
  std::size_t runStart = at;
  // The bytes since the last escape, decoded as the rules say.
  auto flush = [&] {
    std::string_view run = line.substr(runStart, at - runStart);
    if (!rules.strictUtf8) {
      text += ToUtf16(run);
      return true;
    }
    auto decoded = DecodeUtf8Exactly(run);
    if (decoded) text += *decoded;
    return decoded.has_value();
  };
  while (at < line.size()) {
    char c = line[at];
    if (c == '"') {
      if (!flush()) return QuotedTextError::kNotUtf8;
      ++at;
      return QuotedTextError::kNone;
    }
    if (c != '\\') {
      // Without the cast, UTF-8 bytes from 0x80 up would count as controls where char is signed.
      if (!rules.rawControls && static_cast<unsigned char>(c) < 0x20) return QuotedTextError::kControlCharacter;
      ++at;
      continue;
    }
    if (!flush()) return QuotedTextError::kNotUtf8;
    if (at + 1 >= line.size()) return QuotedTextError::kUnterminated;
    char e = line[at + 1];
    at += 2;
    if (e == '\\' || e == '"') {
      text += static_cast<char16_t>(e);
    } else if (rules.lineEscapes && LineEscape(e) != 0) {
      text += LineEscape(e);
    } else if (rules.unicodeEscapes && e == 'u') {
      unsigned value = 0;
      for (int k = 0; k < 4; ++k, ++at) {
        int digit = at < line.size() ? HexDigitValue(line[at]) : -1;
        if (digit < 0) return QuotedTextError::kShortUnicode;
        value = value * 16 + static_cast<unsigned>(digit);
      }
      if (!rules.anyCodeUnit && (value == 0 || (value >= 0xD800 && value < 0xE000))) {
        return QuotedTextError::kNoCharacter;
      }
      text += static_cast<char16_t>(value);
    } else {
      return QuotedTextError::kUnknownEscape;
    }
    runStart = at;
  }
  return QuotedTextError::kUnterminated;
}

}  // namespace handheld
