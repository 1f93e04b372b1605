/*
 * Builds GIF streams in memory, in two stages: PackCodes turns codes of given widths into bytes,
 * and MakeStream puts the header, colour table and image descriptor in front of them. Reblock
 * instead takes a finished stream apart and joins its image data before cutting it anew. Both cut
 * data through PutBlocks, which writes no zero-length block, so the end of the data is left to its
 * callers.
 */
#include "gif_streams.h"

#include <stdexcept>

namespace gif_streams {
namespace {

void PutLe16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// The block size must be 1 to 255: the length is stored in one byte, and a step of 0 would never
// advance. 600 bytes at 255 give blocks of 255, 255 and 90.
void PutBlocks(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& data, std::size_t blockSize) {
  for (std::size_t at = 0; at < data.size(); at += blockSize) {
    const std::size_t n = std::min(blockSize, data.size() - at);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
}

}  // namespace

std::vector<std::uint8_t> PackCodes(const std::vector<Code>& codes) {
  std::vector<std::uint8_t> out;
  std::uint32_t bits = 0;
  unsigned count = 0;
  for (const Code& code : codes) {
    // A value must fit its width, or its high bits mix with the next code. Codes 4, 1, 2 at 3 bits
    // give 4 + 8 + 128 = 0x8C, then 0x00 for the ninth bit.
    bits |= code.value << count;
    count += code.bits;
    while (count >= 8) {
      out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
      bits >>= 8;
      count -= 8;
    }
  }
  if (count > 0) out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
  return out;
}

std::vector<std::uint8_t> MakeStream(const StreamLayout& layout, const std::vector<std::uint8_t>& data) {
  // The header stores the table size as an exponent: 4 entries give 1, 256 give 7.
  int sizeBits = 0;
  while ((2 << sizeBits) < layout.tableEntries) ++sizeBits;
  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  PutLe16(out, layout.width);
  PutLe16(out, layout.height);
  out.push_back(static_cast<std::uint8_t>(0x80 | sizeBits));
  out.push_back(0);
  out.push_back(0);
  for (int i = 0; i < (2 << sizeBits); ++i) {
    out.insert(out.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(2 * i), static_cast<std::uint8_t>(3 * i)});
  }
  out.push_back(0x2C);
  PutLe16(out, 0);
  PutLe16(out, 0);
  PutLe16(out, layout.width);
  PutLe16(out, layout.height);
  out.push_back(0);
  out.push_back(static_cast<std::uint8_t>(layout.minimumCodeSize));
  PutBlocks(out, data, layout.blockSize);
  if (layout.terminator) out.insert(out.end(), {0x00, 0x3B});
  return out;
}

std::vector<std::uint8_t> Reblock(const std::vector<std::uint8_t>& gif, std::size_t blockSize) {
  const std::size_t tableEnd = 13 + 3 * (std::size_t{2} << (gif.at(10) & 7));
  std::size_t at = tableEnd + 11;  // descriptor and code size byte
  std::vector<std::uint8_t> out(gif.begin(), gif.begin() + static_cast<std::ptrdiff_t>(at));
  std::vector<std::uint8_t> data;
  while (at < gif.size() && gif[at] != 0) {
    const std::size_t n = gif[at];
    data.insert(data.end(), gif.begin() + static_cast<std::ptrdiff_t>(at + 1), gif.begin() + static_cast<std::ptrdiff_t>(at + 1 + n));
    at += 1 + n;
  }
  if (at >= gif.size()) throw std::invalid_argument("no terminating block");
  PutBlocks(out, data, blockSize);
  // Copying resumes at the zero-length block itself, so the terminator and trailer are kept.
  out.insert(out.end(), gif.begin() + static_cast<std::ptrdiff_t>(at), gif.end());
  return out;
}

}  // namespace gif_streams
