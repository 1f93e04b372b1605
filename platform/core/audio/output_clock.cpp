#include "core/audio/output_clock.h"

#include <algorithm>

namespace handheld {

std::int64_t OutputClock::Position() const {
  if (rate_ == 0) return baseNs_;
  return baseNs_ + static_cast<std::int64_t>(framesSinceBase_ * kSecond / rate_);
}

void OutputClock::Restart(std::int64_t nowNs, const OutputFormat& format) {
  const auto firstBuffer = static_cast<std::int64_t>(format.bufferFrames * kSecond / std::max<std::uint32_t>(format.rate, 1));
  offsetNs_ = nowNs - Position() - firstBuffer;
  lastPullNs_ = nowNs;
  linked_ = true;
}

void OutputClock::BeginPull(std::int64_t nowNs, std::uint32_t rate, std::size_t frames) {
  if (rate != rate_) {
    baseNs_ = Position();
    framesSinceBase_ = 0;
    rate_ = rate;
  }
  // Whole seconds move into the base, exactly, so that the products below stay small.
  const std::uint64_t seconds = framesSinceBase_ / std::max<std::uint32_t>(rate_, 1);
  baseNs_ += static_cast<std::int64_t>(seconds) * kSecond;
  framesSinceBase_ -= seconds * rate_;
  pullFrames_ = frames;

  // A pull asks for frames up to its end by now: where the output stands at the latest.
  const std::int64_t end = Position() + static_cast<std::int64_t>(frames * kSecond / std::max<std::uint32_t>(rate_, 1));
  const std::int64_t shown = nowNs - end;
  if (!linked_) {
    offsetNs_ = shown;
    linked_ = true;
  } else {
    const std::int64_t drift = std::max<std::int64_t>(0, nowNs - lastPullNs_) / kLateFollowShare;
    offsetNs_ = std::min(shown, offsetNs_ + drift);
  }
  lastPullNs_ = nowNs;
}

void OutputClock::EndPull() {
  framesSinceBase_ += pullFrames_;
  pullFrames_ = 0;
}

std::size_t OutputClock::FrameOf(std::int64_t positionNs) const {
  const std::int64_t start = Position();
  if (positionNs <= start || rate_ == 0) return 0;
  const auto fromBase = static_cast<std::uint64_t>(positionNs - baseNs_);
  // Beyond this pull: no need to know by how much (and no product to overflow).
  if (positionNs - start > kSecond * 60) return pullFrames_ + 1;
  const std::uint64_t frame = (fromBase * rate_ + kSecond - 1) / kSecond;
  return static_cast<std::size_t>(frame - framesSinceBase_);
}

}  // namespace handheld
