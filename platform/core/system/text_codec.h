// Small text helpers for the readers of outside text (the registry file, the bundler's
// manifests): UTF-8 taken only when it is exactly right, and hexadecimal digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace handheld {

// The UTF-16 of well-formed UTF-8; nothing for bytes that are not (bad sequences,
// overlong forms, encoded surrogates), so that text reads back exactly as written.
std::optional<std::u16string> DecodeUtf8Exactly(std::string_view text);

// 0 to 15 for a hexadecimal digit, -1 for anything else.
int HexDigitValue(char c);

}  // namespace handheld
