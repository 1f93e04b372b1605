// Names of the handheld's virtual keys, as accelerator tables and headless scripts write
// them: letters and digits as themselves, named keys (LEFT, ENTER, F4, BUTTON-A, START,
// ...), any code as 0xNN. Case does not matter.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace handheld {

std::optional<std::uint32_t> KeyCodeFromName(std::string_view name);

// The key that types `c` (a letter, digit, space or US-layout punctuation).
std::optional<std::uint32_t> KeyCodeForCharacter(char c);

}  // namespace handheld
