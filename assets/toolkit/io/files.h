// Files for generators: outputs are rewritten only when their bytes change, so that the
// build does not redo what depends on them; and a common entry point.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace toolkit {

// Writes `bytes` to `path` (making its folder) unless the file already holds exactly
// them. Throws std::runtime_error when it cannot.
void WriteFileIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteFileIfChanged(const std::filesystem::path& path, std::string_view text);

// The whole file; throws std::runtime_error when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

// A generator's main: runs `body` with the output folder named by the first argument
// and reports any exception on stderr. Returns the process's exit status.
int RunGenerator(int argc, char** argv, const std::function<void(const std::filesystem::path& outputDir)>& body);

}  // namespace toolkit
