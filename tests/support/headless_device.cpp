/*
 * Makes temporary folders whose names are unique by process and counter, and ties a headless
 * device's start, stop and folder clean-up to an object's lifetime.
 */
#include "support/headless_device.h"

#include <atomic>
#include <unistd.h>

namespace handheld::testing {

namespace {
std::filesystem::path FreshTempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path() /
              ("hh-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids get reused, so a folder left by an earlier run is cleared first.
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  return base;
}
}  // namespace

TempDir::TempDir() : path_(FreshTempDir()) {}
TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

HeadlessDevice::HeadlessDevice(Options options) {
  if (options.dataDir.empty()) {
    dataDir_ = FreshTempDir();
    ownsDataDir_ = true;
    options.dataDir = dataDir_.string();
  } else {
    dataDir_ = options.dataDir;
  }
  if (options.gameName.empty()) options.gameName = "test";
  options.headless = true;
  auto backend = std::make_unique<HeadlessBackend>();
  // Taken before the move below empties the unique_ptr.
  backend_ = backend.get();
  device_ = &Device::Start(options, std::move(backend));
}

HeadlessDevice::~HeadlessDevice() {
  Device::Stop();
  // A folder the caller gave stays: tests run one device after another on it.
  if (!ownsDataDir_) return;
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace handheld::testing
