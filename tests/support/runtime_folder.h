// Points $XDG_RUNTIME_DIR at a fresh folder for the life of the object, so that the
// single-instance lock files a test makes go away with it.
#pragma once

#include <filesystem>

#include "support/headless_device.h"
#include "support/scoped_env.h"

namespace handheld::testing {

class ScopedRuntimeFolder {
 public:
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempDir folder_;
  ScopedEnv env_{"XDG_RUNTIME_DIR", folder_.path().c_str()};
};

}  // namespace handheld::testing
