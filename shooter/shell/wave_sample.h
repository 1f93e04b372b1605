// An effect sound from a "WAVE" resource: 8-bit unsigned mono at 11025 Hz in a RIFF file
// with the plain 44-byte header, stored stretched to the mix rate so the mixer plays one
// stored byte per output sample.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "handheld/types.h"
#include "shooter/shell/sound_engine.h"

namespace korvane {

class WaveSample {
 public:
  // 1 when the resource was found and is a WAVE image; otherwise the sample keeps what
  // it had.
  int LoadWaveResource(HINSTANCE instance, int id, int mixRate);
  // The same from the bytes of a WAVE image.
  bool LoadWaveImage(std::span<const std::uint8_t> image, int mixRate);

  // The 18-byte wave format block of the image, kept as it was read.
  const std::array<std::uint8_t, 18>& format() const { return format_; }
  // Null while the sample has no data. Shared so that an engine still mixing the old
  // bytes keeps them after the sample is loaded again.
  const std::shared_ptr<const EffectSound>& data() const { return data_; }
  std::int32_t length() const { return data_ ? std::int32_t(data_->size()) : 0; }

 private:
  std::array<std::uint8_t, 18> format_{};
  std::shared_ptr<const EffectSound> data_;
};

}  // namespace korvane
