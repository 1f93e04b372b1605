// The game's resources, bundled into the test program from its manifest, on a started
// headless device.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "handheld/resources.h"
#include "support/bundled_resources.h"
#include "toolkit/image/dib_writer.h"

namespace conduo_art_tests {

extern const handheld::ResourceTable kResources;

using handheld::testing::ResourceBytes;

// BITMAP `id` read back; nothing when missing or not an 8-bit packed DIB.
std::optional<toolkit::DecodedDib> Picture(int id);

class ConduoResourcesTest : public ::testing::Test {
 protected:
  handheld::testing::HeadlessDevice handheld_{handheld::testing::WithResources(kResources)};
};

}  // namespace conduo_art_tests
