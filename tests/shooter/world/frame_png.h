// The back buffer as a picture, for a look at headless play and to hold it against one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace korvane::testing {

// The back buffer's pixels as 0xRRGGBB, row by row, as the PNG files hold them.
std::vector<std::uint32_t> BackBufferPixels();

void WriteBackBufferPng(const std::filesystem::path& file);

}  // namespace korvane::testing
