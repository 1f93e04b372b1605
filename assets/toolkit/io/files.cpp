/*
 * Reads and writes whole files for generators and wraps their main. A write first compares the new
 * bytes with the file on disk and returns early when they match, leaving the file untouched.
 * Otherwise the bytes go to a temporary neighbour that is then renamed to the target.
 */
#include "toolkit/io/files.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace toolkit {

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code error;
  // The size test comes first, so the old file is read only when the sizes agree. The error_code
  // overloads do not throw on failure, and a failed file_size gives a value that cannot match, so
  // the write goes ahead.
  if (std::filesystem::exists(path, error) && std::filesystem::file_size(path, error) == bytes.size()) {
    const std::vector<std::uint8_t> old = ReadFileBytes(path);
    if (std::equal(old.begin(), old.end(), bytes.begin(), bytes.end())) return;
  }
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // Written beside and renamed, so that an interrupted build never leaves half a file.
  const std::filesystem::path temporary = path.string() + ".part";
  {
    // The inner block closes the stream before the rename. A .part file left by an earlier run is
    // truncated.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

void WriteFileIfChanged(const std::filesystem::path& path, std::string_view text) {
  WriteFileIfChanged(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

int RunGenerator(int argc, char** argv, const std::function<void(const std::filesystem::path& outputDir)>& body) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argc > 0 ? argv[0] : "generator");
    // Wrong usage gives 2, to tell it from a failed body's 1.
    return 2;
  }
  try {
    body(argv[1]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
}

}  // namespace toolkit
