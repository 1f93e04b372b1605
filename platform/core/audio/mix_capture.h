// Virtual time: a recording of what a device would play, mixed as the clock moves, for a run
// that keeps its sound (--sound-file) and for the tests that listen to it. In virtual time
// the voice and the wave outputs only keep time and nothing is mixed; the capture keeps its
// own voice and its own copy of every wave output, is given the same sounds and buffers at
// the same moments, and mixes them as the real-time output does (the same resampling, the
// same easing out of cut sounds). A run therefore goes exactly as it goes without it.
// The recording starts when the run does (the run log's 1000000).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/audio/audio_output.h"
#include "core/audio/cut_tail.h"
#include "core/audio/voice.h"
#include "core/audio/wave_out_stream.h"
#include "handheld/mmsystem.h"

namespace handheld {

class MixCapture {
 public:
  // Receives the mix as it is made, `frames` interleaved frames at a time.
  using Sink = std::function<void(const std::int16_t* samples, std::size_t frames)>;

  MixCapture(OutputFormat format, Sink sink);

  // Mixes everything up to virtual time `ms`; a time already passed changes nothing.
  void AdvanceTo(std::uint64_t ms);

  // What happened at the time last advanced to.
  void VoiceStarted(std::shared_ptr<const VoiceSound> sound);
  void VoiceCut();
  void StreamOpened(std::uint32_t id, const PcmFormat& format);
  // Copies the buffer's samples: the program may reuse its memory once the buffer is done.
  void StreamWritten(std::uint32_t id, const WAVEHDR& header);
  void StreamReset(std::uint32_t id);
  void StreamClosed(std::uint32_t id);

 private:
  // A buffer as it was written, held until the mix has used it up.
  struct Held {
    WAVEHDR header{};
    std::vector<char> samples;
  };
  struct Stream {
    Stream(std::uint32_t id, const PcmFormat& format) : queue(id, format, nullptr, 0) {}
    WaveOutStream queue;
    std::deque<std::unique_ptr<Held>> held;  // in the queue's order
  };

  OutputFormat format_;
  Sink sink_;
  std::uint64_t framesDone_ = 0;
  Voice voice_;
  std::map<std::uint32_t, Stream> streams_;
  CutTails fading_;
  std::vector<std::int32_t> mix_;
  std::vector<std::int16_t> out_;
  std::vector<WAVEHDR*> finished_;
};

}  // namespace handheld
