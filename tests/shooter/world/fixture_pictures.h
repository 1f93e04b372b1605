// Small "GIF" pictures made in the test and held as a device's program resources, so that
// the world's loads can be watched without the game's own art.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "handheld/resource_table.h"
#include "support/headless_device.h"

namespace korvane::testing {

struct FixturePicture {
  int id;
  int width;
  int height;
  std::uint16_t colour;  // every pixel; the key colour 0xF800 makes a blank picture
  // Instead of one colour, each row (or column) in its own: the RGB565 value of its index
  // mod 256, so that a test can tell which row or column of the picture it sees.
  enum class Pattern { kFlat, kRows, kColumns } pattern = Pattern::kFlat;
};

// A headless device whose resources are the given pictures; gInstance is its program.
class FixturePictures {
 public:
  explicit FixturePictures(const std::vector<FixturePicture>& pictures);
  ~FixturePictures();

 private:
  std::vector<std::vector<std::uint8_t>> bytes_;
  std::vector<handheld::ResourceEntry> entries_;
  handheld::ResourceTable table_{};
  std::unique_ptr<handheld::testing::HeadlessDevice> device_;
};

}  // namespace korvane::testing
