// Appends integers to a byte vector in a fixed byte order, for the file writers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace toolkit::audio {

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void U8(unsigned v) { out_.push_back(std::uint8_t(v)); }
  void U16Le(unsigned v) { U8(v & 0xFF); U8(v >> 8); }
  void U32Le(std::uint32_t v) { U16Le(v & 0xFFFF); U16Le(v >> 16); }
  void U16Be(unsigned v) { U8(v >> 8); U8(v & 0xFF); }
  void Text(std::string_view text) { out_.insert(out_.end(), text.begin(), text.end()); }
  // The text cut or padded with zeros to exactly size bytes.
  void Field(std::string_view text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) U8(i < text.size() ? std::uint8_t(text[i]) : 0);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace toolkit::audio
