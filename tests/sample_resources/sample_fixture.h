// What every test of the sample resource set shares: the bundled table, a headless
// device that holds it as the program's resources, and the bytes of one resource.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "handheld/resources.h"
#include "support/headless_device.h"

namespace sample_resources {

extern const handheld::ResourceTable kResources;

// The resource's bytes as FindResourceW and LoadResource give them; empty when missing.
inline std::span<const std::uint8_t> ResourceBytes(LPCWSTR type, int id) {
  HINSTANCE self = handheld::ProgramInstance();
  HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return {};
  return {static_cast<const std::uint8_t*>(LockResource(LoadResource(self, found))), SizeofResource(self, found)};
}

class SampleResourcesTest : public ::testing::Test {
 protected:
  static handheld::Options WithResources() {
    handheld::Options options;
    options.resources = &kResources;
    return options;
  }
  handheld::testing::HeadlessDevice handheld_{WithResources()};
};

}  // namespace sample_resources
