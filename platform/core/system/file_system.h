// The device's file system: handheld paths mapped into the game's data folder, and the
// open files behind file handles.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/system/handle_table.h"

namespace handheld {

class Device;

// A handheld path once mapped: where it lies on the desktop, and how the run log names
// it ("\dir\name", as the game would).
struct MappedPath {
  std::filesystem::path host;
  std::string display;
};

// A file opened by CreateFileW.
struct OpenFile : KernelObject {
  OpenFile(int fd, std::uint32_t access, std::uint32_t share, std::string display);
  ~OpenFile() override;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int fd;
  std::uint32_t access;   // GENERIC_READ / GENERIC_WRITE
  std::uint32_t share;    // FILE_SHARE_READ / FILE_SHARE_WRITE
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::string display;
  bool changeLogged = false;
};

// A FindFirstFileW search (it only ever finds its one name).
struct FileSearch : KernelObject {};

class FileSystem {
 public:
  // The device keeps its own files in the data folder under names that begin so (the
  // registry file and its temporary); the game's paths cannot reach them.
  static constexpr std::string_view kDeviceFilePrefix = "registry.txt";

  explicit FileSystem(Device& device);
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // Options::dataDir, else $XDG_DATA_HOME (default ~/.local/share)/handheld-games/<game>.
  const std::filesystem::path& DataFolder() const { return folder_; }

  // Creates the data folder when it is missing. False when it cannot be; the first such
  // failure is reported on stderr, and the game runs on without saving.
  bool EnsureDataFolder();

  // Maps a handheld path into the data folder, creating the folder first when it is
  // missing (names are matched against its entries). Nothing when the folder cannot be
  // made or the path is refused.
  std::optional<MappedPath> Map(std::u16string_view handheldPath);

  // Logs the first change made through a file handle: "file write \name".
  void NoteChange(OpenFile& file);
  void NoteChange(std::string_view display, std::string_view what = "write");

  std::FILE* OpenStream(std::u16string_view path, std::string_view mode);

 private:
  Device& device_;
  std::filesystem::path folder_;
  bool failureReported_ = false;
};

}  // namespace handheld
