// A checksum of exact pixels, for tests whose behaviour is the pixels themselves (drawing
// primitives, a renderer's output on a fixed scene): FNV-1a over the values' bytes.
#pragma once

#include <cstdint>
#include <span>

namespace handheld::testing {

template <typename Pixel>
std::uint64_t ImageChecksum(std::span<const Pixel> pixels) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const Pixel p : pixels) {
    auto value = static_cast<std::uint64_t>(p);
    for (std::size_t i = 0; i < sizeof(Pixel); ++i) {
      hash = (hash ^ (value & 0xFF)) * 0x100000001B3ull;
      value >>= 8;
    }
  }
  return hash;
}

}  // namespace handheld::testing
