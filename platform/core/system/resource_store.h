// The program's resources: the table linked into the program, looked up by type and name.
#pragma once

namespace handheld {

class Device;

class ResourceStore {
 public:
  explicit ResourceStore(Device& device);
  ~ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

 private:
  Device& device_;
};

}  // namespace handheld
