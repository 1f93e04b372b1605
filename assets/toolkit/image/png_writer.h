// PNG files of pictures, for looking at what a generator made.
#pragma once

#include <filesystem>

#include "toolkit/image/image.h"

namespace toolkit {

// Writes the picture as a PNG with alpha; throws std::runtime_error when it cannot.
void WritePng(const std::filesystem::path& path, const RgbaImage& image);
// Writes an indexed picture in its palette's colours.
void WritePng(const std::filesystem::path& path, const IndexedImage& image, const Palette& palette);

}  // namespace toolkit
