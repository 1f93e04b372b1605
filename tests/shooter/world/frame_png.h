// Writes the back buffer as a PNG file, for a look at headless play.
#pragma once

#include <filesystem>

namespace korvane::testing {

void WriteBackBufferPng(const std::filesystem::path& file);

}  // namespace korvane::testing
