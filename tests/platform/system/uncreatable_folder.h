// Options for a device whose data folder cannot be made: it would lie below a plain file.
#pragma once

#include <fstream>

#include "support/headless_device.h"

namespace handheld::testing {

inline Options WithUncreatableDataFolder(const TempDir& scratch) {
  std::ofstream(scratch.path() / "blocker") << "a file where a folder should be";
  Options options;
  options.dataDir = (scratch.path() / "blocker" / "data").string();
  return options;
}

}  // namespace handheld::testing
