/*
 * Decodes a PNG file into packed RGB bytes with libpng's simplified API, giving an empty
 * Screenshot when either reading step fails.
 */
#include "support/screenshot.h"

#include <png.h>

namespace handheld::testing {

Screenshot ReadScreenshot(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Screenshot shot;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return shot;
  image.format = PNG_FORMAT_RGB;
  // PNG_IMAGE_SIZE depends on the format, which must be set first.
  shot.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, shot.rgb.data(), 0, nullptr) == 0) return {};
  shot.width = static_cast<int>(image.width);
  shot.height = static_cast<int>(image.height);
  return shot;
}

}  // namespace handheld::testing
