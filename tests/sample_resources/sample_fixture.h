// What every test of the sample resource set shares: the bundled table, a headless
// device that holds it as the program's resources, and the bytes of one resource.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "handheld/resources.h"
#include "support/bundled_resources.h"

namespace sample_resources {

extern const handheld::ResourceTable kResources;

using handheld::testing::ResourceBytes;

class SampleResourcesTest : public ::testing::Test {
 protected:
  handheld::testing::HeadlessDevice handheld_{handheld::testing::WithResources(kResources)};
};

}  // namespace sample_resources
