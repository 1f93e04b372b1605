// WAVE images for the effect-sample tests: the plain 44-byte header of 8-bit mono
// 11025 Hz PCM, then the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "support/wave_builder.h"

namespace korvane::testing {

// `storedLength` is what the header says the data holds (the bytes' count unless given);
// the bytes follow unpadded, as the sample loader reads them.
inline std::vector<std::uint8_t> WaveImage(const std::vector<std::uint8_t>& samples,
                                           std::optional<std::uint32_t> storedLength = std::nullopt) {
  const std::uint32_t length = storedLength.value_or(std::uint32_t(samples.size()));
  return handheld::testing::WaveBuilder().Format(1, 11025, 8).Chunk("data", samples, length, false).Build(36 + length);
}

}  // namespace korvane::testing
