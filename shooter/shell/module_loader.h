// Reads a tracker module (15-instrument modules and the "M.K.", "FLT4", "6CHN", "8CHN"
// and "FLT8" layouts) from bytes held in memory. The bytes come from a resource or from
// a file the player chose, so nothing in them is trusted: reads past the end give zeros,
// missing patterns are empty and missing sample bytes are silence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "shooter/shell/module_data.h"

namespace korvane {

// Files larger than this are not modules: twice the largest a module can be.
inline constexpr std::size_t kMaxModuleFileBytes = 8u << 20;

// Reads the bytes of a module from a position, with zeros past the end.
class ModuleReader {
 public:
  explicit ModuleReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t Byte();
  // Copies `count` bytes, zeros past the end.
  void Bytes(std::uint8_t* out, std::size_t count);
  void Skip(std::size_t count) { position_ += count; }
  std::size_t position() const { return position_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// The big-endian word at the reader's position, times two: sample lengths and loop points
// are stored in words.
std::int32_t ReadLengthWord(ModuleReader& reader);

// The channel count a layout tag stands for; 0 for bytes that are not one of the tags
// (the module then has 15 instruments and 4 channels).
int ChannelsOfTag(std::span<const std::uint8_t, 4> tag);

ModuleData ParseModule(std::span<const std::uint8_t> bytes);

}  // namespace korvane
