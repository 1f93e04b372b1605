// Builds WAVE images for the sound tests, chunk by chunk, so that each test shows the one
// thing that is wrong with its image.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace handheld::testing {

class WaveBuilder {
 public:
  // A "fmt " chunk of 16 bytes (block align and byte rate follow from the rest).
  WaveBuilder& Format(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::uint16_t tag = 1) {
    std::vector<std::uint8_t> body;
    const auto align = static_cast<std::uint16_t>(channels * bits / 8);
    Put16(body, tag);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * align);
    Put16(body, align);
    Put16(body, bits);
    return Chunk("fmt ", body);
  }
  WaveBuilder& Data(const std::vector<std::uint8_t>& samples) { return Chunk("data", samples); }
  // Any chunk; `declaredSize` overrides the size field, `pad` adds the byte after odd sizes.
  WaveBuilder& Chunk(const char* id, const std::vector<std::uint8_t>& body,
                     std::optional<std::uint32_t> declaredSize = std::nullopt, bool pad = true) {
    bytes_.insert(bytes_.end(), id, id + 4);
    Put32(bytes_, declaredSize.value_or(static_cast<std::uint32_t>(body.size())));
    bytes_.insert(bytes_.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) bytes_.push_back(0);
    return *this;
  }
  // The image: "RIFF", its size (the real one unless given), "WAVE", the chunks.
  std::vector<std::uint8_t> Build(std::optional<std::uint32_t> riffSize = std::nullopt) const {
    std::vector<std::uint8_t> image = {'R', 'I', 'F', 'F'};
    Put32(image, riffSize.value_or(static_cast<std::uint32_t>(bytes_.size() + 4)));
    image.insert(image.end(), {'W', 'A', 'V', 'E'});
    image.insert(image.end(), bytes_.begin(), bytes_.end());
    return image;
  }

  static void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  static void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A sine tone as unsigned 8-bit mono samples.
inline std::vector<std::uint8_t> Tone8(std::uint32_t rate, std::uint32_t frames, double hz = 440.0, int amplitude = 60) {
  std::vector<std::uint8_t> samples(frames);
  for (std::uint32_t i = 0; i < frames; ++i) {
    samples[i] = static_cast<std::uint8_t>(128 + std::lround(amplitude * std::sin(2.0 * 3.14159265358979 * hz * i / rate)));
  }
  return samples;
}

// A whole 8-bit mono WAVE image of a tone lasting `ms`.
inline std::vector<std::uint8_t> ToneImage(std::uint32_t rate, std::uint32_t ms) {
  return WaveBuilder().Format(1, rate, 8).Data(Tone8(rate, rate * ms / 1000)).Build();
}

}  // namespace handheld::testing
