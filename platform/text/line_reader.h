// Reads readable text (scripts, tables kept as resources) a line at a time: lines end at
// '\n', a '\r' before it is dropped, and they are numbered from 1 for messages.
#pragma once

#include <string_view>

namespace handheld {

class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  // The next line; false at the end.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return true;
  }
  int number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

}  // namespace handheld
