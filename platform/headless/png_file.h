// Writes a picture (0x00RRGGBB pixels) as an 8-bit RGB PNG file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace handheld {

// False with `error` set when the file cannot be written.
bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride,
              std::string& error);

}  // namespace handheld
