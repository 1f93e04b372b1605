/*
 * Mixes a recording in step with a virtual clock. Whatever is reported between two advances is
 * heard from the frame where the last advance stopped, so the caller advances to an event's time
 * before reporting it. Streams, voice and cut tails add into one 32-bit sum, which is clipped once
 * and handed to the sink.
 */
#include "core/audio/mix_capture.h"

#include <algorithm>

namespace handheld {

namespace {

// Mixed in slices of this many frames, as a device asks for its buffers.
constexpr std::size_t kSliceFrames = 512;

}  // namespace

MixCapture::MixCapture(OutputFormat format, Sink sink) : format_(format), sink_(std::move(sink)) {}

void MixCapture::AdvanceTo(std::uint64_t ms) {
  // Counted from the start rather than per call, so that rounding does not add up: at 44100 Hz, 10
  // ms ends at frame 441 and 15 ms at 661 (661.5 cut down).
  const std::uint64_t target = ms * format_.rate / 1000;
  const auto width = static_cast<std::size_t>(format_.channels);
  while (framesDone_ < target) {
    const auto frames = static_cast<std::size_t>(std::min<std::uint64_t>(target - framesDone_, kSliceFrames));
    mix_.assign(frames * width, 0);
    for (auto& [id, stream] : streams_) {
      finished_.clear();
      stream.queue.MixInto(mix_.data(), frames, format_.rate, format_.channels, finished_);
      // Buffers finish in the order they were written.
      for (std::size_t i = 0; i < finished_.size() && !stream.held.empty(); ++i) stream.held.pop_front();
    }
    voice_.MixInto(mix_.data(), frames, format_.rate, format_.channels);
    fading_.MixInto(mix_.data(), frames, format_.rate, format_.channels);
    out_.resize(mix_.size());
    ClipToPcm16(mix_.data(), out_.data(), mix_.size());
    sink_(out_.data(), frames);
    framesDone_ += frames;
  }
}

void MixCapture::VoiceStarted(std::shared_ptr<const VoiceSound> sound) {
  voice_.Cut(fading_);
  voice_.Start(std::move(sound), 0);
}

void MixCapture::VoiceCut() { voice_.Cut(fading_); }

void MixCapture::StreamOpened(std::uint32_t id, const PcmFormat& format) { streams_.try_emplace(id, id, format); }

void MixCapture::StreamWritten(std::uint32_t id, const WAVEHDR& header) {
  auto it = streams_.find(id);
  if (it == streams_.end()) return;
  auto held = std::make_unique<Held>();
  if (header.lpData != nullptr) held->samples.assign(header.lpData, header.lpData + header.dwBufferLength);
  // Points at the copy, not the caller's memory. Held lives on the heap, so the header's address
  // stays the same when its pointer moves into the deque.
  held->header.lpData = held->samples.data();
  held->header.dwBufferLength = static_cast<DWORD>(held->samples.size());
  it->second.queue.Queue(&held->header, 0);
  it->second.held.push_back(std::move(held));
}

void MixCapture::StreamReset(std::uint32_t id) {
  auto it = streams_.find(id);
  if (it == streams_.end()) return;
  // The queue lets go of its buffers first, since clearing `held` frees the memory behind them.
  it->second.queue.TakeAll(fading_);
  it->second.held.clear();
}

void MixCapture::StreamClosed(std::uint32_t id) { streams_.erase(id); }

}  // namespace handheld
