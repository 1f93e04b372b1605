/*
 * Keeps each line in memory and, while a file is open, writes it there too. One mutex guards the
 * lines and the file's state, so both take them in the same order. After a file failure, logging
 * goes on in memory alone.
 */
#include "core/event_log.h"

#include <cerrno>
#include <cstring>

namespace handheld {

EventLog::~EventLog() {
  if (file_ != nullptr) std::fclose(file_);
}

bool EventLog::OpenFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (file_ != nullptr) std::fclose(file_);
  path_ = path;
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) FileFailure("open", errno);
  return file_ != nullptr;
}

bool EventLog::FileFailed() const {
  std::lock_guard lock(mutex_);
  return fileFailed_;
}

// Callers already hold mutex_, which is not recursive, so this must not lock it.
void EventLog::FileFailure(const char* doing, int error) {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (fileFailed_) return;
  fileFailed_ = true;
  std::fprintf(stderr, "handheld: cannot %s the log file %s (%s); the run goes on without it and ends as failed\n",
               doing, path_.c_str(), std::strerror(error));
}

void EventLog::Write(std::uint32_t ms, std::string_view kind, std::string_view detail) {
  std::string line = std::to_string(ms);
  line += ' ';
  line += kind;
  if (!detail.empty()) {
    line += ' ';
    line += detail;
  }
  std::lock_guard lock(mutex_);
  if (file_ != nullptr) {
    // Cleared so that an older error is not reported; EIO stands in when the failed call sets
    // none.
    errno = 0;
    // Flushing each line brings a full disk to light here, not at the unchecked close.
    if (std::fprintf(file_, "%s\n", line.c_str()) < 0 || std::fflush(file_) != 0) {
      FileFailure("write", errno != 0 ? errno : EIO);
    }
  }
  lines_.push_back(std::move(line));
}

std::vector<std::string> EventLog::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> EventLog::Details(std::string_view kind) const {
  std::vector<std::string> out;
  std::lock_guard lock(mutex_);
  for (const std::string& line : lines_) {
    // In "1000250 sound click.wav" a is 7 and b is 13, so the kind is the 5 characters from 8. A
    // kind holding a space would not match.
    std::size_t a = line.find(' ');
    if (a == std::string::npos) continue;
    std::size_t b = line.find(' ', a + 1);
    std::string_view k(line.data() + a + 1, (b == std::string::npos ? line.size() : b) - a - 1);
    if (k == kind) out.push_back(b == std::string::npos ? std::string() : line.substr(b + 1));
  }
  return out;
}

void EventLog::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace handheld
