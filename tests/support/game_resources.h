// The four games' bundled resource tables, for tests that read what every game ships.
// A test that includes this links the games' resource libraries (conduo_resources,
// teevale2_resources, korvane_resources, tumbalo_resources).
#pragma once

#include "handheld/resource_table.h"

namespace conduo {
extern const handheld::ResourceTable kResources;
}
namespace teevale2 {
extern const handheld::ResourceTable kResources;
}
namespace korvane {
extern const handheld::ResourceTable kResources;
}
namespace tumbalo {
extern const handheld::ResourceTable kResources;
}
