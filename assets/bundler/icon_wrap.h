// Icons for the bundle. The platform reads an icon resource as an icon file (a directory
// of images, each with its transparency mask); a game's generators are simpler to write
// when they draw an icon like any other picture, as an 8-bit packed DIB whose index 0 is
// transparent. The bundler wraps such a DIB into a one-image icon file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bundler {

// Whether the bytes already hold an icon file (reserved 0, type 1).
bool IsIconFile(std::span<const std::uint8_t> bytes);

// The icon file holding the packed 8-bit DIB `dib` (bottom-up, uncompressed, at most 256
// pixels a side), index 0 masked out; nothing, with `why` set, when it is not such a DIB.
std::optional<std::vector<std::uint8_t>> WrapDibAsIcon(std::span<const std::uint8_t> dib, std::string& why);

}  // namespace bundler
