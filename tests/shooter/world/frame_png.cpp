/*
 * Expands the RGB565 back buffer to 0xRRGGBB words and hands them to the PNG writer as one full
 * screen.
 */
#include "frame_png.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "headless/png_file.h"
#include "shooter/shell/back_buffer.h"

namespace korvane::testing {

std::vector<std::uint32_t> BackBufferPixels() {
  std::vector<std::uint32_t> rgb(std::size(gBackBuffer));
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    const std::uint32_t p = gBackBuffer[i];
    const std::uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    // Scales each channel so that its top value reaches 255: green 63 gives 255, green 32 gives
    // 8160 / 63 = 129.
    rgb[i] = ((r * 255 / 31) << 16) | ((g * 255 / 63) << 8) | (b * 255 / 31);
  }
  return rgb;
}

void WriteBackBufferPng(const std::filesystem::path& file) {
  const std::vector<std::uint32_t> rgb = BackBufferPixels();
  std::string error;
  handheld::WritePng(file.string(), rgb.data(), kScreenWidth, kScreenHeight, kScreenWidth, error);
}

}  // namespace korvane::testing
