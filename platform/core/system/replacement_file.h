// Files rewritten all or nothing. New contents go to a temporary file beside the target;
// Commit flushes it to the disk and renames it over the target in one step. A crash, a
// full disk or a refused write at any moment thus leaves either the old file or the new
// one, never an empty or half-written file. Saves (file handles and streams opened for
// writing) and the registry file are all written this way.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace handheld {

// The steps of a replacement that the desktop can refuse.
enum class FileStep { Create, Write, Commit };

// Refusals made on purpose, so that tests can see what a full disk or a read-only folder
// does without needing one: every later `step` fails with the error number given.
class FileFaults {
 public:
  void Inject(FileStep step, int error) { errors_[static_cast<std::size_t>(step)] = error; }
  int ErrorAt(FileStep step) const { return errors_[static_cast<std::size_t>(step)]; }

 private:
  std::array<int, 3> errors_{};
};

class ReplacementFile {
 public:
  // Starts replacing `target`, whose folder must exist. The temporary file takes the
  // permissions of the open file `original` (-1: none) and, when `keepContents`, its
  // contents; else it starts empty. Nothing, with the reason in `error`, when the
  // temporary file cannot be made.
  static std::unique_ptr<ReplacementFile> Begin(const std::filesystem::path& target, int original, bool keepContents,
                                                const FileFaults& faults, std::string& error);
  // An uncommitted replacement is abandoned: the target stays as it was.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // The temporary file, open for reading and writing, positioned at its start.
  int fd() const { return fd_; }

  // Writes all of `size` bytes at the file's position. False, with `error` set, when the
  // desktop refuses; `done` then says how many went.
  bool Write(const void* bytes, std::size_t size, std::size_t& done, std::string& error);

  // Flushes the new contents to the disk and puts them in the target's place. False,
  // with the reason, when that fails; the target then stays as it was.
  bool Commit(std::string& error);

 private:
  ReplacementFile(std::filesystem::path target, std::filesystem::path temporary, int fd, const FileFaults& faults);
  void Abandon();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_;
  FileFaults faults_;  // as they stood when it began
  bool finished_ = false;
};

// Writes `bytes` as the whole new contents of `target`, all or nothing.
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes, const FileFaults& faults,
                         std::string& error);

}  // namespace handheld
