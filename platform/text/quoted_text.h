// Text between double quotes in the readable files (the registry file, dialog templates
// kept as resources, the bundler's manifests and string tables). Every reader takes \\ and
// \"; each file format says which further escapes it has and how strictly it reads the
// bytes between them, so that one reader serves all of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace handheld {

struct QuotedTextRules {
  bool lineEscapes = false;     // \n \t \r
  bool unicodeEscapes = false;  // \uXXXX, four hexadecimal digits
  bool anyCodeUnit = false;     // \u may also give 0 and lone surrogates (UTF-16 code units)
  bool strictUtf8 = true;       // else what is not UTF-8 becomes U+FFFD
  bool rawControls = true;      // bytes below 0x20 may stand in the text as they are
};

enum class QuotedTextError {
  kNone,
  kUnterminated,       // no closing quote on the line
  kUnknownEscape,      // a backslash before anything the rules do not name
  kShortUnicode,       // \u without four hexadecimal digits
  kNoCharacter,        // \u0000 or a surrogate where only characters may be named
  kNotUtf8,            // bytes that are not well-formed UTF-8, under strictUtf8
  kControlCharacter,   // a byte below 0x20, without rawControls
};

// Reads the quoted text whose opening quote is at line[at] into `text` (UTF-16) and moves
// `at` past the closing quote. On an error `text` is unspecified and `at` stands just past
// what was wrong (after an unknown escape: just past its two characters).
QuotedTextError ReadQuotedText(std::string_view line, std::size_t& at, const QuotedTextRules& rules,
                               std::u16string& text);

}  // namespace handheld
