// A started headless device for tests: a fresh data folder (removed again at the end) or
// the one in Options::dataDir (kept), the virtual clock at zero, and access to the
// backend's controls. Stopped again when the fixture ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/device.h"
#include "headless/headless_backend.h"

namespace handheld::testing {

// Starts a headless device for the duration of a scope.
class HeadlessDevice {
 public:
  explicit HeadlessDevice(Options options = {});
  ~HeadlessDevice();
  HeadlessDevice(const HeadlessDevice&) = delete;
  HeadlessDevice& operator=(const HeadlessDevice&) = delete;

  Device& device() { return *device_; }
  HeadlessBackend& backend() { return *backend_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  HeadlessBackend* backend_ = nullptr;
  Device* device_ = nullptr;
};

// Fixture form: each test gets its own device.
class HeadlessDeviceTest : public ::testing::Test {
 protected:
  HeadlessDevice handheld_;
  Device& device() { return handheld_.device(); }
  HeadlessBackend& backend() { return handheld_.backend(); }
};

// A fresh, empty temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace handheld::testing
