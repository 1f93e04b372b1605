// UTF-8 and UTF-16, the handheld's text (WCHAR is char16_t): the lenient conversions for
// log lines, file names and messages, the strict decoding for the readers of outside text
// (the registry file, the bundler's manifests), and hexadecimal digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace handheld {

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; what is not well-formed UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);

// The UTF-16 of well-formed UTF-8; nothing for bytes that are not (bad sequences,
// overlong forms, encoded surrogates), so that text reads back exactly as written.
std::optional<std::u16string> DecodeUtf8Exactly(std::string_view text);

// 0 to 15 for a hexadecimal digit, -1 for anything else.
int HexDigitValue(char c);

}  // namespace handheld
