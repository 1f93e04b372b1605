// The device's file system: handheld paths mapped into the game's data folder, file handles.
#pragma once

namespace handheld {

class Device;

class FileSystem {
 public:
  explicit FileSystem(Device& device);
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

 private:
  Device& device_;
};

}  // namespace handheld
