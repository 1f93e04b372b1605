#include "core/audio/wave_out_stream.h"

namespace handheld {

class WaveOutStream::Feed {
 public:
  Feed(WaveOutStream& stream, std::vector<WAVEHDR*>& finished) : stream_(stream), finished_(finished) {}

  bool Next(StereoFrame& frame) {
    const std::size_t frameBytes = stream_.format_.FrameBytes();
    while (!stream_.queue_.empty()) {
      Buffer& head = stream_.queue_.front();
      if (head.bytes - stream_.headOffset_ >= frameBytes) {
        frame = ReadFrame(head.data + stream_.headOffset_, stream_.format_);
        stream_.headOffset_ += frameBytes;
        // A buffer is done as soon as its last whole frame is read.
        if (head.bytes - stream_.headOffset_ < frameBytes) FinishHead();
        return true;
      }
      FinishHead();  // empty, or only part of a frame
    }
    return false;
  }

 private:
  void FinishHead() {
    finished_.push_back(stream_.queue_.front().header);
    stream_.queue_.pop_front();
    stream_.headOffset_ = 0;
  }

  WaveOutStream& stream_;
  std::vector<WAVEHDR*>& finished_;
};

WaveOutStream::WaveOutStream(std::uint32_t id, const PcmFormat& format, WAVEOUTPROC callback, DWORD_PTR instance)
    : id_(id), format_(format), callback_(callback), instance_(instance) {}

void WaveOutStream::Queue(WAVEHDR* header, std::uint64_t nowMs) {
  if (queue_.empty()) {
    // A new run starts now, or where the last one ended if that is still ahead.
    const std::uint64_t lastEnd = runStartMs_ + format_.DurationMs(runFrames_);
    runStartMs_ = nowMs > lastEnd ? nowMs : lastEnd;
    runFrames_ = 0;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(header->lpData);
  const std::size_t bytes = data == nullptr ? 0 : header->dwBufferLength;
  runFrames_ += format_.FramesIn(bytes);
  queue_.push_back(Buffer{header, data, bytes, runFrames_});
}

std::vector<StereoFrame> WaveOutStream::PeekFrames(std::size_t count) const {
  std::vector<StereoFrame> frames;
  const std::size_t frameBytes = format_.FrameBytes();
  std::size_t offset = headOffset_;
  for (const Buffer& buffer : queue_) {
    for (; offset + frameBytes <= buffer.bytes && frames.size() < count; offset += frameBytes) {
      frames.push_back(ReadFrame(buffer.data + offset, format_));
    }
    offset = 0;
  }
  return frames;
}

std::vector<WAVEHDR*> WaveOutStream::TakeAll(CutTails& fading) {
  // Only a stream being heard needs easing out: not one that ran dry, nor one in virtual
  // time, where nothing is mixed.
  if (!queue_.empty() && !resampler_.Fresh()) {
    const std::size_t wanted = CutTail::FramesNeeded(format_.rate);
    std::vector<StereoFrame> next = PeekFrames(wanted);
    // Ran dry: the stream would have fallen silent there.
    if (next.size() < wanted) next.push_back(StereoFrame{});
    fading.Add(CutTail(resampler_, format_.rate, std::move(next)));
  }
  std::vector<WAVEHDR*> taken;
  taken.reserve(queue_.size());
  for (const Buffer& buffer : queue_) taken.push_back(buffer.header);
  queue_.clear();
  headOffset_ = 0;
  resampler_.Restart();
  runFrames_ = 0;
  return taken;
}

void WaveOutStream::MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t outputRate, int channels,
                            std::vector<WAVEHDR*>& finished) {
  if (queue_.empty()) return;
  resampler_.SetRates(format_.rate, outputRate);
  Feed feed(*this, finished);
  resampler_.MixInto(feed, acc, frames, channels);
}

std::optional<std::uint64_t> WaveOutStream::HeadEndMs() const {
  if (queue_.empty()) return std::nullopt;
  return runStartMs_ + format_.DurationMs(queue_.front().endFrame);
}

WAVEHDR* WaveOutStream::PopHead() {
  WAVEHDR* header = queue_.front().header;
  queue_.pop_front();
  return header;
}

}  // namespace handheld
