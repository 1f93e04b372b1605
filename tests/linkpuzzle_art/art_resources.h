// The game's resources, bundled into the test program from its manifest, on a started
// headless device.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "handheld/resources.h"
#include "support/headless_device.h"
#include "toolkit/image/dib_writer.h"

namespace conduo_art_tests {

extern const handheld::ResourceTable kResources;

// The bytes of resource `id` of `type`; empty when there is none.
std::span<const std::uint8_t> ResourceBytes(LPCWSTR type, int id);
// BITMAP `id` read back; nothing when missing or not an 8-bit packed DIB.
std::optional<toolkit::DecodedDib> Picture(int id);

class ConduoResourcesTest : public ::testing::Test {
 protected:
  static handheld::Options WithResources();
  handheld::testing::HeadlessDevice handheld_{WithResources()};
};

}  // namespace conduo_art_tests
