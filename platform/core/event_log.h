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

  // Safe from any thread (the audio threads log too).
  void Write(std::uint32_t ms, std::string_view kind, std::string_view detail);

  std::vector<std::string> Lines() const;
  // Lines whose kind is `kind`, detail only.
  std::vector<std::string> Details(std::string_view kind) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::FILE* file_ = nullptr;
};

}  // namespace handheld
