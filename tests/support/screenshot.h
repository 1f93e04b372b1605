// A screenshot the headless runner wrote, read back as 8-bit RGB for pixel checks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace handheld::testing {

struct Screenshot {
  int width = 0;  // 0 when the file could not be read
  int height = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, rows top to bottom

  // The pixel's red, green and blue, and the whole pixel as 0xRRGGBB.
  int r(int x, int y) const { return rgb[Offset(x, y)]; }
  int g(int x, int y) const { return rgb[Offset(x, y) + 1]; }
  int b(int x, int y) const { return rgb[Offset(x, y) + 2]; }
  std::uint32_t At(int x, int y) const {
    return static_cast<std::uint32_t>((r(x, y) << 16) | (g(x, y) << 8) | b(x, y));
  }

 private:
  std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y * width + x) * 3; }
};

Screenshot ReadScreenshot(const std::filesystem::path& path);

}  // namespace handheld::testing
