// One open wave output: its format, its callback and the buffers written to it, which play
// in order. The Audio component keeps every stream under its lock; this class only keeps
// the queue and knows how to play it, in real time (pulled by the output device) or in
// virtual time (each buffer ends at a fixed time on the virtual clock).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/audio/cut_tail.h"
#include "core/audio/pcm_format.h"
#include "core/audio/resampler.h"
#include "handheld/mmsystem.h"

namespace handheld {

class WaveOutStream {
 public:
  WaveOutStream(std::uint32_t id, const PcmFormat& format, WAVEOUTPROC callback, DWORD_PTR instance);

  std::uint32_t id() const { return id_; }
  const PcmFormat& format() const { return format_; }
  WAVEOUTPROC callback() const { return callback_; }
  DWORD_PTR instance() const { return instance_; }

  // Adds a buffer at the end of the queue. `nowMs` is the virtual time of the write: a
  // buffer written to an empty queue starts playing then, otherwise when the one before ends.
  void Queue(WAVEHDR* header, std::uint64_t nowMs);
  bool Empty() const { return queue_.empty(); }
  std::size_t QueuedCount() const { return queue_.size(); }
  // Takes every queued buffer off, in order, and starts again from silence. What was being
  // heard goes on for a moment under a falling ramp, in `fading` (copied: the buffers go
  // back to the program), so that the output does not step to silence.
  std::vector<WAVEHDR*> TakeAll(CutTails& fading);

  // Real time: adds up to `frames` output frames into `acc`; every buffer used up is
  // appended to `finished`, in order.
  void MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t outputRate, int channels,
               std::vector<WAVEHDR*>& finished);

  // Virtual time: when the first queued buffer ends (nothing when the queue is empty), and
  // taking it off once it has.
  std::optional<std::uint64_t> HeadEndMs() const;
  WAVEHDR* PopHead();

  // Delivery bookkeeping, kept by the Audio component under its lock: completions taken off
  // the queue but not yet delivered, callbacks running now, and a reset in progress.
  int pendingCompletions = 0;
  int runningCallbacks = 0;
  bool resetting = false;

 private:
  struct Buffer {
    WAVEHDR* header;
    const std::uint8_t* data;  // taken when written, so later changes to the header don't matter
    std::size_t bytes;
    std::uint64_t endFrame;  // virtual time: frames from the start of the run to this buffer's end
  };

  // Reads the queue frame by frame for the resampler.
  class Feed;
  // The next `count` frames of the queue, or fewer if it holds fewer, left in place.
  std::vector<StereoFrame> PeekFrames(std::size_t count) const;

  std::uint32_t id_;
  PcmFormat format_;
  WAVEOUTPROC callback_;
  DWORD_PTR instance_;
  std::deque<Buffer> queue_;
  std::size_t headOffset_ = 0;  // bytes of the first buffer already played
  Resampler resampler_;
  // Virtual time of the current run of buffers (played back to back since the queue was
  // last empty): when it started and how many frames it holds so far.
  std::uint64_t runStartMs_ = 0;
  std::uint64_t runFrames_ = 0;
};

}  // namespace handheld
