// The sample formats the layer plays: linear PCM, 8-bit unsigned or 16-bit signed little-endian,
// one or two channels, any rate. Both the wave output and WAVE images come down to this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace handheld {

struct PcmFormat {
  std::uint32_t rate = 0;      // frames per second
  std::uint16_t channels = 0;  // 1 or 2
  std::uint16_t bits = 0;      // 8 or 16

  // Bytes of one frame (one sample of every channel).
  std::uint32_t FrameBytes() const { return static_cast<std::uint32_t>(channels) * bits / 8; }
  std::size_t FramesIn(std::size_t bytes) const { return FrameBytes() == 0 ? 0 : bytes / FrameBytes(); }
  // Milliseconds that `frames` last, rounded up so that a sound is over when the clock says so.
  std::uint64_t DurationMs(std::uint64_t frames) const {
    return rate == 0 ? 0 : (frames * 1000 + rate - 1) / rate;
  }
  // "22050 Hz 8-bit mono", for the run log.
  std::string Describe() const;
};

// The limits of what the layer accepts; anything else is refused as a bad format.
inline constexpr std::uint32_t kMinRate = 1;
inline constexpr std::uint32_t kMaxRate = 768000;
bool IsPlayable(const PcmFormat& format);

// One frame as two channels at 16-bit scale (mono is the same on both sides).
struct StereoFrame {
  std::int32_t left = 0;
  std::int32_t right = 0;
};

// Reads the frame starting at `p`, which must hold FrameBytes() bytes. 16-bit samples are
// read byte by byte: resource data need not be aligned.
inline StereoFrame ReadFrame(const std::uint8_t* p, const PcmFormat& format) {
  auto sample = [&](int channel) -> std::int32_t {
    if (format.bits == 8) return (static_cast<std::int32_t>(p[channel]) - 128) * 256;
    const std::uint8_t* s = p + 2 * channel;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(s[0] | (s[1] << 8)));
  };
  StereoFrame frame;
  frame.left = sample(0);
  frame.right = format.channels == 2 ? sample(1) : frame.left;
  return frame;
}

// The mix as 16-bit output: sums beyond the range clip at its ends rather than wrap.
inline void ClipToPcm16(const std::int32_t* mix, std::int16_t* out, std::size_t samples) {
  for (std::size_t i = 0; i < samples; ++i) {
    const std::int32_t v = mix[i];
    out[i] = static_cast<std::int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
  }
}

}  // namespace handheld
