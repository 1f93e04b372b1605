// Where a moment of the game's clock falls in the real-time output. The output is pulled a
// buffer at a time, ahead of being heard and not always on the beat, at a rate and a buffer
// size the desktop chooses. Sounds placed "at the next buffer" would start on that buffer's
// grid: late by up to a buffer, and by a different amount each time. Instead, every sound
// asked for at game time t is placed at t plus a fixed latency on the output's own timeline,
// so that two sounds asked for 220 ms apart are heard 220 ms apart, whatever the device.
//
// Positions are nanoseconds of output, counted from the first frame ever pulled (exact for
// any rate: frame n of a stretch at one rate lies at n * 1e9 / rate from its start). The
// link between the game's clock and that timeline is learnt from the pulls themselves: a
// pull that comes early shows at once where the output stands; pulls that come late (a busy
// machine) move the link only slowly, so that one late pull does not shift every sound after it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/audio/audio_output.h"

namespace handheld {

class OutputClock {
 public:
  // How long after its request a sound starts, beyond what the output had already pulled:
  // also how late a game's tick may come and still have its sound follow the one before it
  // without a gap (the latest frames of that one are not yet out).
  static constexpr std::int64_t kLatencyNs = 40'000'000;

  // The output starts, or wakes after a rest, at game time `nowNs`: until its first pull,
  // it is taken to ask for its first buffer of `format` now.
  void Restart(std::int64_t nowNs, const OutputFormat& format);
  // A pull of `frames` frames at `rate` at game time `nowNs`. Between Begin and End, FrameOf
  // places positions in the frames of this pull.
  void BeginPull(std::int64_t nowNs, std::uint32_t rate, std::size_t frames);
  void EndPull();

  // The position of the next frame to be pulled: what lies before it is already mixed.
  std::int64_t Position() const;
  // Where a sound asked for at game time `requestNs` starts (it may lie in the past).
  std::int64_t PositionFor(std::int64_t requestNs) const { return requestNs + kLatencyNs - offsetNs_; }
  // During a pull: the first of its frames at or after `positionNs` (0 for a position already
  // passed, the pull's length or more for one beyond it).
  std::size_t FrameOf(std::int64_t positionNs) const;

 private:
  static constexpr std::int64_t kSecond = 1'000'000'000;
  // How fast the link may move towards pulls that come late: 1/1024 of the time passed,
  // beyond any device's drift, slow enough that sounds a moment apart keep their spacing.
  static constexpr std::int64_t kLateFollowShare = 1024;

  std::uint32_t rate_ = 0;
  std::int64_t baseNs_ = 0;            // where the frames at this rate began (whole seconds are moved into it)
  std::uint64_t framesSinceBase_ = 0;  // frames pulled since then
  std::size_t pullFrames_ = 0;         // the pull in progress
  // The game's time minus the output's position at the end of a pull that comes on time.
  std::int64_t offsetNs_ = 0;
  std::int64_t lastPullNs_ = 0;
  bool linked_ = false;
};

}  // namespace handheld
