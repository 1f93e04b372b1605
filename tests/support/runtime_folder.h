// Points $XDG_RUNTIME_DIR at a fresh folder for the life of the object, so that the
// single-instance lock files a test makes go away with it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "support/headless_device.h"

namespace handheld::testing {

class ScopedRuntimeFolder {
 public:
  ScopedRuntimeFolder() {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR"); old != nullptr) old_ = old;
    ::setenv("XDG_RUNTIME_DIR", folder_.path().c_str(), 1);
  }
  ~ScopedRuntimeFolder() {
    if (old_) {
      ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
  }
  ScopedRuntimeFolder(const ScopedRuntimeFolder&) = delete;
  ScopedRuntimeFolder& operator=(const ScopedRuntimeFolder&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempDir folder_;
  std::optional<std::string> old_;
};

}  // namespace handheld::testing
