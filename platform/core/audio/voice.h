// The one voice of PlaySoundW and sndPlaySoundW: at most one sound plays at a time, and a new
// one cuts it. The Audio component keeps the voice under its lock. In real time the output
// device plays it frame by frame (placed by a VoiceTimeline); in virtual time it simply
// lasts its length on the clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/cut_tail.h"
#include "core/audio/resampler.h"
#include "core/audio/wave_image.h"

namespace handheld {

// A sound ready to play: its samples and how the log names it. Shared, so that a recording
// of the mix (MixCapture) can play the same sound beside the voice.
struct VoiceSound {
  std::string label;              // "resource 7", "memory 4410 bytes"
  WaveImage image;                // points into the program's resources or into `copy`
  std::vector<std::uint8_t> copy; // an image from unknown memory, held while it plays
};

class Voice {
 public:
  // Starts `sound` at virtual time `nowMs` (ignored in real time). Call Cut first when
  // another sound is playing.
  void Start(std::shared_ptr<const VoiceSound> sound, std::uint64_t nowMs);
  // Stops the sound at once. Whatever of it was already heard goes on for a moment under a
  // falling ramp, in `fading`, so that the output does not step to silence.
  void Cut(CutTails& fading);

  // Virtual time: whether a sound is playing, until the clock reaches its end.
  bool Playing(std::uint64_t nowMs) const;
  std::string Label() const;

  // Real time: adds up to `frames` output frames of the sound into `acc`. Returns the frames
  // added: fewer than asked when the sound ended here (the voice is then free).
  std::size_t MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t outputRate, int channels);

 private:
  class Feed;
  void Release();

  std::shared_ptr<const VoiceSound> sound_;
  std::size_t frame_ = 0;   // next frame to read
  std::uint64_t endMs_ = 0; // virtual time
  Resampler resampler_;
};

}  // namespace handheld
