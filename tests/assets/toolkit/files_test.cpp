// Generator outputs are rewritten only when their bytes change, so the build does not
// redo what depends on an unchanged file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "toolkit/io/files.h"

namespace toolkit {
namespace {

TEST(Files, UnchangedOutputKeepsItsTimestamp) {
  const auto dir = std::filesystem::temp_directory_path() / "toolkit-files-test";
  std::filesystem::remove_all(dir);
  const auto path = dir / "sub" / "out.bin";
  WriteFileIfChanged(path, "abc");
  const auto old = std::filesystem::last_write_time(path) - std::chrono::hours(1);
  std::filesystem::last_write_time(path, old);

  WriteFileIfChanged(path, "abc");
  EXPECT_EQ(std::filesystem::last_write_time(path), old);
  WriteFileIfChanged(path, "abd");
  EXPECT_NE(std::filesystem::last_write_time(path), old);
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abd");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace toolkit
