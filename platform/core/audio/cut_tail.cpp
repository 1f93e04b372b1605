#include "core/audio/cut_tail.h"

#include <algorithm>

namespace handheld {

class CutTail::Feed {
 public:
  explicit Feed(CutTail& tail) : tail_(tail) {}
  bool Next(StereoFrame& frame) {
    if (tail_.read_ >= tail_.next_.size()) return false;
    frame = tail_.next_[tail_.read_++];
    return true;
  }

 private:
  CutTail& tail_;
};

std::size_t CutTail::FramesNeeded(std::uint32_t sourceRate) {
  // The ramp's length in source frames, rounded up, and one more for the interpolation,
  // which runs a frame behind.
  return static_cast<std::size_t>((std::uint64_t{sourceRate} * kRampMicroseconds + 999999) / 1000000) + 1;
}

CutTail::CutTail(const Resampler& resampler, std::uint32_t sourceRate, std::vector<StereoFrame> next)
    : resampler_(resampler), sourceRate_(sourceRate), next_(std::move(next)) {}

bool CutTail::MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t outputRate, int channels) {
  const std::size_t ramp = std::max<std::size_t>(1, std::uint64_t{outputRate} * kRampMicroseconds / 1000000);
  if (rampDone_ >= ramp) return false;
  const std::size_t wanted = std::min(frames, ramp - rampDone_);
  const auto width = static_cast<std::size_t>(channels);
  scratch_.assign(wanted * width, 0);
  resampler_.SetRates(sourceRate_, outputRate);
  Feed feed(*this);
  const std::size_t got = resampler_.MixInto(feed, scratch_.data(), wanted, channels);
  // Linear from just under full level down to just over silence.
  for (std::size_t n = 0; n < got; ++n) {
    const auto left = static_cast<std::int64_t>(ramp - (rampDone_ + n));
    for (std::size_t c = 0; c < width; ++c) {
      acc[n * width + c] += static_cast<std::int32_t>(scratch_[n * width + c] * left / static_cast<std::int64_t>(ramp + 1));
    }
  }
  // A source that ran out ends the tail there.
  rampDone_ = got < wanted ? ramp : rampDone_ + got;
  return rampDone_ < ramp;
}

void CutTails::MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t outputRate, int channels) {
  std::erase_if(tails_, [&](CutTail& tail) { return !tail.MixInto(acc, frames, outputRate, channels); });
}

}  // namespace handheld
