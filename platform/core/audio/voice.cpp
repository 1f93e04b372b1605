#include "core/audio/voice.h"

namespace handheld {

class Voice::Feed {
 public:
  explicit Feed(Voice& voice) : voice_(voice) {}
  // The sound's frames, then one frame of silence so that the interpolation, which runs a
  // frame behind, plays the last one too.
  bool Next(StereoFrame& frame) {
    const WaveImage& image = voice_.sound_->image;
    if (voice_.frame_ > image.frames) return false;
    frame = voice_.frame_ < image.frames
                ? ReadFrame(image.samples + voice_.frame_ * image.format.FrameBytes(), image.format)
                : StereoFrame{};
    ++voice_.frame_;
    return true;
  }

 private:
  Voice& voice_;
};

void Voice::Start(std::shared_ptr<const VoiceSound> sound, std::uint64_t nowMs) {
  sound_ = std::move(sound);
  frame_ = 0;
  endMs_ = nowMs + sound_->image.format.DurationMs(sound_->image.frames);
  resampler_.Restart();
}

void Voice::Cut(CutTails& fading) {
  if (sound_ == nullptr) return;
  // Only a sound already heard needs easing out: one cut before its first frame was mixed
  // (always so in virtual time) just goes.
  if (!resampler_.Fresh()) {
    const WaveImage& image = sound_->image;
    std::vector<StereoFrame> next;
    const std::size_t wanted = CutTail::FramesNeeded(image.format.rate);
    for (std::size_t f = frame_; f < image.frames && next.size() < wanted; ++f) {
      next.push_back(ReadFrame(image.samples + f * image.format.FrameBytes(), image.format));
    }
    if (next.size() < wanted) next.push_back(StereoFrame{});  // the closing silence, as the voice plays it
    fading.Add(CutTail(resampler_, image.format.rate, std::move(next)));
  }
  Release();
}

void Voice::Release() { sound_.reset(); }

bool Voice::Playing(std::uint64_t nowMs) const { return sound_ != nullptr && nowMs < endMs_; }

std::string Voice::Label() const { return sound_ == nullptr ? std::string() : sound_->label; }

std::size_t Voice::MixInto(std::int32_t* acc, std::size_t frames, std::uint32_t outputRate, int channels) {
  if (sound_ == nullptr) return 0;
  resampler_.SetRates(sound_->image.format.rate, outputRate);
  Feed feed(*this);
  const std::size_t mixed = resampler_.MixInto(feed, acc, frames, channels);
  // Played to its end, closing silence and all: nothing is left to ease out.
  if (mixed < frames) Release();
  return mixed;
}

}  // namespace handheld
