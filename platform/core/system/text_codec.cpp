#include "core/system/text_codec.h"

#include "core/event_log.h"

namespace handheld {

std::optional<std::u16string> DecodeUtf8Exactly(std::string_view text) {
  // The lenient decoder replaces what it cannot read, so a round trip shows any damage.
  std::u16string decoded = ToUtf16(text);
  if (ToUtf8(decoded) != text) return std::nullopt;
  return decoded;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace handheld
