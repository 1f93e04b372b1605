// The run log of a headless run: sounds and music started and stopped, message boxes and
// their answers, files written, shell calls. One line an event: "<ms> <kind> <detail>",
// where ms is the device clock (GetTickCount). Tests read it back from memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace handheld {

class EventLog {
 public:
  EventLog() = default;
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Also appends every line to this file (empty: memory only).
  bool OpenFile(const std::string& path);
  // Whether the file could not be opened or a line could not be written to it (a full
  // disk). The first failure is told on stderr; the file then takes no more lines.
  bool FileFailed() const;

  // Safe from any thread (the audio threads log too).
  void Write(std::uint32_t ms, std::string_view kind, std::string_view detail);

  std::vector<std::string> Lines() const;
  // Lines whose kind is `kind`, detail only.
  std::vector<std::string> Details(std::string_view kind) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  // Tells the first failure of the file, and closes it.
  void FileFailure(const char* doing, int error);

  std::FILE* file_ = nullptr;
  std::string path_;
  bool fileFailed_ = false;
};

}  // namespace handheld
