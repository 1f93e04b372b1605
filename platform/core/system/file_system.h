// The device's file system: handheld paths mapped into the game's data folder, the open
// files behind file handles, and how saves are written: all or nothing (see
// replacement_file.h), with every failure told.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/system/handle_table.h"
#include "core/system/replacement_file.h"

namespace handheld {

class Device;
class FileSystem;

// A handheld path once mapped: where it lies on the desktop, and how the run log names
// it ("\dir\name", as the game would).
struct MappedPath {
  std::filesystem::path host;
  std::string display;
};

// What a mapped path leads to. The data folder is the boundary: no folder on the way and
// no link at the end may lead out of it, and only regular files are opened, so that a
// FIFO or a device in a save's place never blocks or feeds the game.
struct FileTarget {
  enum class Kind { Missing, NoFolder, Regular, Folder, Refused };
  Kind kind = Kind::Missing;
  std::filesystem::path host;  // the file itself, a link within the folder followed
  std::string why;             // for Refused
};

// A file opened by CreateFileW. A handle that may change the file works on a temporary
// copy, which CloseHandle puts in the file's place when the handle changed something
// and no write failed.
struct OpenFile : KernelObject {
  OpenFile(FileSystem& files, int fd, std::uint32_t access, std::uint32_t share, std::string display);
  OpenFile(FileSystem& files, std::unique_ptr<ReplacementFile> replacement, std::uint32_t access,
           std::uint32_t share, std::string display);
  ~OpenFile() override;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool Close() override;

  FileSystem& files;
  std::unique_ptr<ReplacementFile> replacement;
  int fd;
  std::uint32_t access;   // GENERIC_READ / GENERIC_WRITE
  std::uint32_t share;    // FILE_SHARE_READ / FILE_SHARE_WRITE
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::string display;
  std::filesystem::path host;
  bool changed = false;   // written to, created or emptied: the close commits
  std::string failure;    // why a write failed: the close abandons
  bool closed = false;
};

// A FindFirstFileW search (it only ever finds its one name).
struct FileSearch : KernelObject {};

class FileSystem {
 public:
  // The device keeps its own files in the data folder: the registry file, its damaged
  // copy and its temporary under names that begin so, and the lock that keeps one copy of
  // a game running per folder. The game's paths cannot reach them.
  static constexpr std::string_view kDeviceFilePrefix = "registry.txt";
  static std::string LockFileName(std::string_view game) { return "." + std::string(game) + ".lock"; }

  explicit FileSystem(Device& device);
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // Options::dataDir, else the per-user default (data_folder.h); empty when there is no
  // home for it, so that nothing is saved rather than saved somewhere unexpected.
  const std::filesystem::path& DataFolder() const { return folder_; }
  // The data folder with every link and "." or ".." resolved, once it exists (else as
  // absolute as can be), so that two spellings of one folder compare equal.
  std::filesystem::path CanonicalFolder();
  // A folder's canonical spelling: every link and "." or ".." resolved when it exists,
  // else as absolute as can be.
  static std::filesystem::path CanonicalSpelling(const std::filesystem::path& folder);

  // Creates the data folder when it is missing. False when it cannot be; the first such
  // failure is reported on stderr, and the game runs on without saving.
  bool EnsureDataFolder();

  // Maps a handheld path into the data folder, creating the folder first when it is
  // missing (names are matched against its entries). Nothing, with the reason in
  // `whyNot`, when the folder cannot be made or the path is refused.
  std::optional<MappedPath> Map(std::u16string_view handheldPath, std::string* whyNot = nullptr);

  // Where a mapped path leads, checked against the data folder's boundary.
  FileTarget Inspect(const MappedPath& mapped);
  FileTarget Inspect(const std::filesystem::path& host);

  // Opens a regular file without following a link and without blocking; -1, with the
  // reason in `whyNot`, for anything else.
  static int OpenRegular(const std::filesystem::path& host, std::string* whyNot = nullptr);

  // Starts rewriting `target` all or nothing, from the open file `original` (-1: none;
  // its contents only when `keepContents`); a failure is told for `display`.
  std::unique_ptr<ReplacementFile> BeginReplacement(const FileTarget& target, int original, bool keepContents,
                                                    std::string_view display);

  // The run log's "file" lines: "write \name" once a save is in place, "delete \name",
  // and "failed write \name: why" for a save that was lost (any open meant to write that
  // fails, or a write that fails), which is also told once a run on stderr.
  void NoteWritten(std::string_view display, std::string_view what = "write");
  void NoteFailure(std::string_view display, std::string_view why);

  std::FILE* OpenStream(std::u16string_view path, std::string_view mode);

  // Refusals made on purpose, for tests.
  FileFaults& faults() { return faults_; }

 private:
  bool Inside(const std::filesystem::path& canonical);
  // A name at the top of the data folder that is one of the device's own files.
  bool IsDeviceFile(std::string_view name) const;

  Device& device_;
  std::filesystem::path folder_;
  std::filesystem::path canonical_;
  FileFaults faults_;
  bool folderFailureReported_ = false;
  std::string folderFailure_;  // why the data folder could not be made, the last time
  bool saveFailureReported_ = false;
};

}  // namespace handheld
