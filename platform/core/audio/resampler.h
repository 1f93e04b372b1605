// Converts one source to the output rate by linear interpolation and adds it into the
// mixing accumulator. The source is read one frame at a time, so a stream's buffers join
// seamlessly and the interpolation carries across them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/audio/pcm_format.h"

namespace handheld {

class Resampler {
 public:
  // Takes effect from the next frame; the position in the source is kept.
  void SetRates(std::uint32_t sourceRate, std::uint32_t outputRate) {
    if (sourceRate == sourceRate_ && outputRate == outputRate_) return;
    sourceRate_ = sourceRate;
    outputRate_ = outputRate;
    step_ = outputRate == 0 ? kOne : (static_cast<std::uint64_t>(sourceRate) << kFractionBits) / outputRate;
    if (step_ == 0) step_ = 1;
  }

  // Forgets the frames seen so far: the next source starts from silence.
  void Restart() {
    phase_ = kOne;
    previous_ = {};
    current_ = {};
    fresh_ = true;
  }

  // Whether nothing was read since the last restart: the source has not been heard yet.
  bool Fresh() const { return fresh_; }

  // Adds up to `frames` output frames into `acc` (interleaved, `channels` 1 or 2), reading
  // the source through `feed.Next(StereoFrame&)`, which returns false when it has nothing
  // more for now. Returns the frames produced; fewer than asked means the feed ran dry.
  template <class Feed>
  std::size_t MixInto(Feed& feed, std::int32_t* acc, std::size_t frames, int channels) {
    for (std::size_t n = 0; n < frames; ++n) {
      while (phase_ >= kOne) {
        StereoFrame next;
        if (!feed.Next(next)) return n;
        previous_ = current_;
        current_ = next;
        phase_ -= kOne;
        fresh_ = false;
      }
      const std::int64_t t = static_cast<std::int64_t>(phase_ >> (kFractionBits - 16));
      const std::int32_t left =
          previous_.left + static_cast<std::int32_t>(((current_.left - previous_.left) * t) >> 16);
      const std::int32_t right =
          previous_.right + static_cast<std::int32_t>(((current_.right - previous_.right) * t) >> 16);
      if (channels == 2) {
        acc[2 * n] += left;
        acc[2 * n + 1] += right;
      } else {
        acc[n] += (left + right) / 2;
      }
      phase_ += step_;
    }
    return frames;
  }

 private:
  static constexpr int kFractionBits = 32;
  static constexpr std::uint64_t kOne = std::uint64_t{1} << kFractionBits;

  std::uint32_t sourceRate_ = 0;
  std::uint32_t outputRate_ = 0;
  std::uint64_t step_ = kOne;   // source frames per output frame, 32.32 fixed point
  std::uint64_t phase_ = kOne;  // position between previous_ and current_; >= kOne: read on
  StereoFrame previous_;
  StereoFrame current_;
  bool fresh_ = true;
};

}  // namespace handheld
