// The device registry, kept in a small text file beside the game's data (see
// registry_file.h for the format). Read at the first registry call, keeping every line
// that reads; a damaged file is kept aside as registry.txt.bad before anything replaces
// it. A file that is there but cannot be read at all (its permissions, a folder in its
// place) is never written over: the run keeps its settings in memory only, and the
// player is told once why. Every change rewrites the whole file all or nothing
// (replacement_file.h), so a crash never leaves half a file; a failed write is told as a
// failed save is, with its reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/system/registry_file.h"
#include "handheld/types.h"

namespace handheld {

class Device;

class RegistryStore {
 public:
  explicit RegistryStore(Device& device);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  // The path of an open key or a root; nothing for any other handle.
  std::optional<std::u16string> PathOf(HKEY key) const;
  HKEY OpenHandle(const std::u16string& path);
  bool CloseHandle(HKEY key);

  // The registry's contents, read from the file at the first use.
  RegistryData& Data();
  // Writes the whole registry to its file after a change.
  void Save();

  std::filesystem::path FilePath() const;

 private:
  // Says once, on stderr and in the run log, that the file cannot be read and is kept.
  void KeepUnread(const std::string& why);

  Device& device_;
  std::optional<RegistryData> data_;
  bool keptUnread_ = false;  // the file could not be read: this run never writes it
  std::map<std::uintptr_t, std::u16string> handles_;
  std::uintptr_t nextHandle_ = 0x1000;
};

}  // namespace handheld
