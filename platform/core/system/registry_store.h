// The device registry, kept in a small text file beside the data folder.
#pragma once

namespace handheld {

class Device;

class RegistryStore {
 public:
  explicit RegistryStore(Device& device);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

 private:
  Device& device_;
};

}  // namespace handheld
