// Tests of a program's bundled resources: a headless device that holds a table as the
// program's resources, and the bytes of one resource looked up as a game looks it up.
#pragma once

#include <cstdint>
#include <span>

#include "handheld/resources.h"
#include "support/headless_device.h"

namespace handheld::testing {

// Device options whose program resources are `table`.
Options WithResources(const ResourceTable& table);

// The bytes of the program's resource `id` of `type`, through FindResourceW and
// LoadResource; empty when there is none.
std::span<const std::uint8_t> ResourceBytes(LPCWSTR type, int id);

}  // namespace handheld::testing
