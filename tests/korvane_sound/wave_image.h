// WAVE images for the effect-sample tests: the plain 44-byte header of 8-bit mono
// 11025 Hz PCM, then the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane::testing {

inline std::vector<std::uint8_t> WaveImage(const std::vector<std::uint8_t>& samples,
                                           std::optional<std::uint32_t> storedLength = std::nullopt) {
  std::vector<std::uint8_t> image(44, 0);
  const auto put = [&image](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) image[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
  };
  const auto text = [&image](std::size_t at, const char (&t)[5]) {
    for (std::size_t i = 0; i < 4; ++i) image[at + i] = std::uint8_t(t[i]);
  };
  const std::uint32_t length = storedLength.value_or(std::uint32_t(samples.size()));
  text(0, "RIFF");
  put(4, 36 + length, 4);
  text(8, "WAVE");
  text(12, "fmt ");
  put(16, 16, 4);
  put(20, 1, 2);      // PCM
  put(22, 1, 2);      // mono
  put(24, 11025, 4);  // rate
  put(28, 11025, 4);  // bytes a second
  put(32, 1, 2);      // block align
  put(34, 8, 2);      // bits
  text(36, "data");
  put(40, length, 4);
  for (std::uint8_t sample : samples) image.push_back(sample);
  return image;
}

}  // namespace korvane::testing
