/*
 * Packs the pixels into tight rows of red, green and blue bytes and has libpng's simplified API
 * write them to a file.
 */
#include "headless/png_file.h"

#include <png.h>

#include <vector>

namespace handheld {

bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride,
              std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "empty picture";
    return false;
  }
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  std::uint8_t* out = rgb.data();
  for (int y = 0; y < height; ++y) {
    // The stride counts pixels, not bytes, so rows may lie further apart than the width.
    const std::uint32_t* row = pixels + y * stride;
    for (int x = 0; x < width; ++x) {
      *out++ = static_cast<std::uint8_t>(row[x] >> 16);
      *out++ = static_cast<std::uint8_t>(row[x] >> 8);
      *out++ = static_cast<std::uint8_t>(row[x]);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr) == 0) {
    // The message lives inside the image struct, so it is copied before the struct is released.
    error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace handheld
