// Hand-made GIF streams for the decoder's edge cases: codes written one by one with the
// width given, so a test states exactly what the decoder must read.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace gif_streams {

struct Code {
  unsigned value;
  unsigned bits;
};

// Packs codes least significant bit first.
std::vector<std::uint8_t> PackCodes(const std::vector<Code>& codes);

struct StreamLayout {
  int width = 1;
  int height = 1;
  int tableEntries = 4;           // a power of two, 2..256
  unsigned minimumCodeSize = 2;
  std::size_t blockSize = 255;    // image data cut into sub-blocks of this size
  bool terminator = true;         // the zero-length block and the trailer
};

// A whole stream: header, colour table (entry i is (i, 2i, 3i) mod 256), image
// descriptor, `data` in sub-blocks.
std::vector<std::uint8_t> MakeStream(const StreamLayout& layout, const std::vector<std::uint8_t>& data);

// The same stream with its image data cut into sub-blocks of `blockSize` bytes.
std::vector<std::uint8_t> Reblock(const std::vector<std::uint8_t>& gif, std::size_t blockSize);

}  // namespace gif_streams
