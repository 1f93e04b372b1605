// Reading WAVE images (RIFF files of PCM samples) as the program's resources and SND_MEMORY
// hold them. The image is outside input: nothing is ever read past its end, and anything but
// RIFF PCM of 8 or 16 bits, mono or stereo, is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/audio/pcm_format.h"

namespace handheld {

struct WaveImage {
  PcmFormat format;
  const std::uint8_t* samples = nullptr;  // inside the image
  std::size_t frames = 0;                 // whole frames only

  std::size_t Bytes() const { return frames * format.FrameBytes(); }
};

// Parses an image of image.size() bytes. Chunks are walked by their sizes (with the pad byte
// after odd-sized ones); the first "fmt " and the first "data" chunk count, in either order,
// and a chunk that reaches past the end of the image (or past the length the RIFF header
// declares) ends the walk, which fails if "fmt " or "data" is not complete by then.
// On failure `whyNot` (when given) says why, for the log.
std::optional<WaveImage> ParseWaveImage(std::span<const std::uint8_t> image, std::string* whyNot = nullptr);

// Bytes the RIFF header in the first 8 bytes says the image has (8 + its size field); 0 when
// it does not start with "RIFF". For an image in memory whose real size nobody knows.
std::size_t DeclaredRiffLength(const std::uint8_t* header);

}  // namespace handheld
