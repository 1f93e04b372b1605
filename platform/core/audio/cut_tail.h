// What is left of a sound cut off while it plays. Stopping a source between two samples
// drops the output from wherever its waveform stands to silence at once, and that step is
// heard as a pop. Instead, the frames the source would have played next go on for a moment
// under a falling ramp: the cut comes at the same time, but eases to silence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/audio/pcm_format.h"
#include "core/audio/resampler.h"

namespace handheld {

class CutTail {
 public:
  // How long the ramp down lasts.
  static constexpr std::uint32_t kRampMicroseconds = 1500;
  // Source frames at `sourceRate` that a tail plays out, whatever the output rate.
  static std::size_t FramesNeeded(std::uint32_t sourceRate);

  // `resampler`: the source's, as it stood when cut (what it is between and how far);
  // `next`: the frames it would have read next (fewer if it was about to end anyway).
  CutTail(const Resampler& resampler, std::uint32_t sourceRate, std::vector<StereoFrame> next);

  // Adds up to `frames` output frames of the tail into `acc`; false once it is over.
  bool MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t outputRate, int channels);

 private:
  class Feed;

  Resampler resampler_;
  std::uint32_t sourceRate_;
  std::vector<StereoFrame> next_;
  std::size_t read_ = 0;      // frames of next_ taken by the resampler
  std::size_t rampDone_ = 0;  // output frames of the ramp already played
  std::vector<std::int32_t> scratch_;
};

// The tails fading out now; each is mixed until it is over.
class CutTails {
 public:
  void Add(CutTail tail) { tails_.push_back(std::move(tail)); }
  // Moves every tail of `other` here.
  void TakeFrom(CutTails& other) {
    for (CutTail& tail : other.tails_) tails_.push_back(std::move(tail));
    other.tails_.clear();
  }
  void MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t outputRate, int channels);
  bool Empty() const { return tails_.empty(); }

 private:
  std::vector<CutTail> tails_;
};

}  // namespace handheld
