// A checksum of exact pixels, for tests whose behaviour is the pixels themselves (drawing
// primitives, a renderer's output on a fixed scene): FNV-1a over the values' bytes, so
// that float buffers (depth values) count bit for bit too.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace handheld::testing {

template <typename Pixel>
std::uint64_t ImageChecksum(std::span<const Pixel> pixels) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const Pixel& p : pixels) {
    unsigned char bytes[sizeof(Pixel)];
    std::memcpy(bytes, &p, sizeof(Pixel));
    for (unsigned char b : bytes) hash = (hash ^ b) * 0x100000001B3ull;
  }
  return hash;
}

}  // namespace handheld::testing
